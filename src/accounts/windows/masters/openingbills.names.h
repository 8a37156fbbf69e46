// Written by cmake/declared_classes.py from src/accounts/windows/masters/openingbills.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class BILLBYBILLOPBALBROWSER;

namespace names {

// BILLBYBILLOPBALBROWSER: its members.
struct BILLBYBILLOPBALBROWSER {
    struct Msg {
        static const ::rt::Symbol& ODCTXTACNAME() { return "ODCTXTACNAME"_sym; }
        static const ::rt::Symbol& ODCMACISNO() { return "ODCMACISNO"_sym; }
        static const ::rt::Symbol& ODCMACNAME() { return "ODCMACNAME"_sym; }
        static const ::rt::Symbol& ODCTXTACCREDITDY() { return "ODCTXTACCREDITDY"_sym; }
        static const ::rt::Symbol& ODCMACCREDITDY() { return "ODCMACCREDITDY"_sym; }
        static const ::rt::Symbol& ODCTXTACOPBAL() { return "ODCTXTACOPBAL"_sym; }
        static const ::rt::Symbol& ODCMACOPBAL() { return "ODCMACOPBAL"_sym; }
        static const ::rt::Symbol& MACISNO() { return "MACISNO"_sym; }
        static const ::rt::Symbol& OACCOUNTBROWSER() { return "OACCOUNTBROWSER"_sym; }
        static const ::rt::Symbol& DRAMTCOL() { return "DRAMTCOL"_sym; }
        static const ::rt::Symbol& CRAMTCOL() { return "CRAMTCOL"_sym; }
        static const ::rt::Symbol& TOTAMTCOL() { return "TOTAMTCOL"_sym; }
        static const ::rt::Symbol& MDRAMT() { return "MDRAMT"_sym; }
        static const ::rt::Symbol& MCRAMT() { return "MCRAMT"_sym; }
        static const ::rt::Symbol& PACISNO() { return "PACISNO"_sym; }
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& ADDOTHERCONTROLS() { return "ADDOTHERCONTROLS"_sym; }
        static const ::rt::Symbol& CALCTOTAL() { return "CALCTOTAL"_sym; }
        static const ::rt::Symbol& UPDATEFOOTER() { return "UPDATEFOOTER"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MACISNO() { return "TBSLEVALID_MACISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MACNAME() { return "TBSLEVALID_MACNAME"_sym; }
        static const ::rt::Symbol& PBSHOWDTL() { return "PBSHOWDTL"_sym; }
        static const ::rt::Symbol& PBCHANGEAC() { return "PBCHANGEAC"_sym; }
        static const ::rt::Symbol& UPDATEACOPBAL() { return "UPDATEACOPBAL"_sym; }
        static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
        static const ::rt::Symbol& SETSCOPE() { return "SETSCOPE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::BILLBYBILLOPBALBROWSER> : ::names::BILLBYBILLOPBALBROWSER {};
