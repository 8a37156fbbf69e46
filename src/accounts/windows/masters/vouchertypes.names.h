// Written by cmake/declared_classes.py from src/accounts/windows/masters/vouchertypes.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class VNTYPEWINDOW;

namespace names {

// VNTYPEWINDOW: its members, its controls.
struct VNTYPEWINDOW {
    struct Msg {
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& TBVALID_MVTNAME() { return "TBVALID_MVTNAME"_sym; }
        static const ::rt::Symbol& TBVALID_MVTSERIES() { return "TBVALID_MVTSERIES"_sym; }
        static const ::rt::Symbol& TBVALID_MVTWBLOCK() { return "TBVALID_MVTWBLOCK"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MVTACISNO() { return "TBSLEVALID_MVTACISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MVTACNAME() { return "TBSLEVALID_MVTACNAME"_sym; }
        static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
        static const ::rt::Symbol& CHECKVHTRANS() { return "CHECKVHTRANS"_sym; }
        static const ::rt::Symbol& VTTRANSEXIST() { return "VTTRANSEXIST"_sym; }
        static const ::rt::Symbol& GLOBALSRSR() { return "GLOBALSRSR"_sym; }
        static const ::rt::Symbol& GLOBALSRNM() { return "GLOBALSRNM"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCTXTLINE() { return "ODCTXTLINE"_sym; }
        static const ::rt::Symbol& ODCMVTNAME() { return "ODCMVTNAME"_sym; }
        static const ::rt::Symbol& ODCMVTSERIES() { return "ODCMVTSERIES"_sym; }
        static const ::rt::Symbol& ODCMVTACISNO() { return "ODCMVTACISNO"_sym; }
        static const ::rt::Symbol& ODCMVTACNAME() { return "ODCMVTACNAME"_sym; }
        static const ::rt::Symbol& ODCMVTSTDPART() { return "ODCMVTSTDPART"_sym; }
        static const ::rt::Symbol& ODCMVTSTDEPART() { return "ODCMVTSTDEPART"_sym; }
        static const ::rt::Symbol& ODCGPMASTERAC() { return "ODCGPMASTERAC"_sym; }
        static const ::rt::Symbol& ODCMVTACDRCRFL() { return "ODCMVTACDRCRFL"_sym; }
        static const ::rt::Symbol& ODCMVTACEDITFL() { return "ODCMVTACEDITFL"_sym; }
        static const ::rt::Symbol& ODCMVTPARTCONT() { return "ODCMVTPARTCONT"_sym; }
        static const ::rt::Symbol& ODCMVTCREDITDY() { return "ODCMVTCREDITDY"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCMVTPRNPART() { return "ODCMVTPRNPART"_sym; }
        static const ::rt::Symbol& ODCMVTPRNEPART() { return "ODCMVTPRNEPART"_sym; }
        static const ::rt::Symbol& ODCMVTWBLOCK() { return "ODCMVTWBLOCK"_sym; }
        static const ::rt::Symbol& ODCMVTRVPROMPT() { return "ODCMVTRVPROMPT"_sym; }
        static const ::rt::Symbol& OCCMVTRVTYPEC() { return "OCCMVTRVTYPEC"_sym; }
        static const ::rt::Symbol& OCCMVTRVTYPEN() { return "OCCMVTRVTYPEN"_sym; }
        static const ::rt::Symbol& ODCMVTRVDEC() { return "ODCMVTRVDEC"_sym; }
        static const ::rt::Symbol& ODCSC_VTNAME() { return "ODCSC_VTNAME"_sym; }
        static const ::rt::Symbol& ODCSC_VTSERIES() { return "ODCSC_VTSERIES"_sym; }
        static const ::rt::Symbol& ODCSC_VTSTDPART() { return "ODCSC_VTSTDPART"_sym; }
        static const ::rt::Symbol& ODCSC_VTSTDEPART() { return "ODCSC_VTSTDEPART"_sym; }
        static const ::rt::Symbol& ODCSC_VTACISNO() { return "ODCSC_VTACISNO"_sym; }
        static const ::rt::Symbol& ODCSC_VTCREDITDY() { return "ODCSC_VTCREDITDY"_sym; }
        static const ::rt::Symbol& ODCSC_VTBLOCK() { return "ODCSC_VTBLOCK"_sym; }
        static const ::rt::Symbol& ODCSC_VTRVPROMPT() { return "ODCSC_VTRVPROMPT"_sym; }
        static const ::rt::Symbol& ODCSC_VTRVDEC() { return "ODCSC_VTRVDEC"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX2() { return "ODCGROUPBOX2"_sym; }
        static const ::rt::Symbol& ODCMVTRVTYPE() { return "ODCMVTRVTYPE"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::VNTYPEWINDOW> : ::names::VNTYPEWINDOW {};
