// Written by cmake/declared_classes.py from src/app/hosysconst.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class HOSYSCONSTWINDOW;

namespace names {

// HOSYSCONSTWINDOW: its members, its controls.
struct HOSYSCONSTWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SYSTEMPARAMOK() { return "SYSTEMPARAMOK"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& OCCTXT1() { return "OCCTXT1"_sym; }
        static const ::rt::Symbol& ODCMLASTYEARCOIS() { return "ODCMLASTYEARCOIS"_sym; }
        static const ::rt::Symbol& OCCTXT2() { return "OCCTXT2"_sym; }
        static const ::rt::Symbol& ODCMROUND_AC() { return "ODCMROUND_AC"_sym; }
        static const ::rt::Symbol& ODCMROUND_ACNAME() { return "ODCMROUND_ACNAME"_sym; }
        static const ::rt::Symbol& OCCTXT3() { return "OCCTXT3"_sym; }
        static const ::rt::Symbol& ODCMOTH_AC() { return "ODCMOTH_AC"_sym; }
        static const ::rt::Symbol& ODCMOTHAC_NAME() { return "ODCMOTHAC_NAME"_sym; }
        static const ::rt::Symbol& OCCTXT4() { return "OCCTXT4"_sym; }
        static const ::rt::Symbol& ODCMFREIGHT_AC() { return "ODCMFREIGHT_AC"_sym; }
        static const ::rt::Symbol& ODCMFREIGHT_ACNAME() { return "ODCMFREIGHT_ACNAME"_sym; }
        static const ::rt::Symbol& OCCTXT5() { return "OCCTXT5"_sym; }
        static const ::rt::Symbol& ODCMOCT_AC() { return "ODCMOCT_AC"_sym; }
        static const ::rt::Symbol& ODCMOCT_ACNAME() { return "ODCMOCT_ACNAME"_sym; }
        static const ::rt::Symbol& OCCTXT6() { return "OCCTXT6"_sym; }
        static const ::rt::Symbol& ODCMREBATEAC() { return "ODCMREBATEAC"_sym; }
        static const ::rt::Symbol& ODCMREBATEACNAME() { return "ODCMREBATEACNAME"_sym; }
        static const ::rt::Symbol& OCCTXT7() { return "OCCTXT7"_sym; }
        static const ::rt::Symbol& ODCMINTRAC() { return "ODCMINTRAC"_sym; }
        static const ::rt::Symbol& ODCMINTRACNAME() { return "ODCMINTRACNAME"_sym; }
        static const ::rt::Symbol& ODCGENCOMSRNO() { return "ODCGENCOMSRNO"_sym; }
        static const ::rt::Symbol& ODCGENRETCOMSRNO() { return "ODCGENRETCOMSRNO"_sym; }
        static const ::rt::Symbol& ODCSHOWDISCMAST() { return "ODCSHOWDISCMAST"_sym; }
        static const ::rt::Symbol& ODCEDTCDISC() { return "ODCEDTCDISC"_sym; }
        static const ::rt::Symbol& ODCYOMPRINTINVOICE() { return "ODCYOMPRINTINVOICE"_sym; }
        static const ::rt::Symbol& ODCHIDEMODRCPT() { return "ODCHIDEMODRCPT"_sym; }
        static const ::rt::Symbol& ODCLRNOTMODIFICATION() { return "ODCLRNOTMODIFICATION"_sym; }
        static const ::rt::Symbol& ODCINVDATELOCK() { return "ODCINVDATELOCK"_sym; }
        static const ::rt::Symbol& OCCSYSTEMPARAMOK() { return "OCCSYSTEMPARAMOK"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::HOSYSCONSTWINDOW> : ::names::HOSYSCONSTWINDOW {};
