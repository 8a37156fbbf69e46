// Written by cmake/declared_classes.py from src/accounts/windows/bank/balvalid.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class BAL_VALID;
class BALVALIDWINDOW;

namespace names {

// BAL_VALID: its members.
struct BAL_VALID {
    struct Msg {
        static const ::rt::Symbol& UPDATEBAL() { return "UPDATEBAL"_sym; }
        static const ::rt::Symbol& UPDATELINK() { return "UPDATELINK"_sym; }
        static const ::rt::Symbol& OSBWINDOW() { return "OSBWINDOW"_sym; }
        static const ::rt::Symbol& LDIRECTUPDATELINK() { return "LDIRECTUPDATELINK"_sym; }
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
        static const ::rt::Symbol& RUNBALVALIDATION() { return "RUNBALVALIDATION"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// BALVALIDWINDOW: its members, its controls.
struct BALVALIDWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCDETAILLIST() { return "ODCDETAILLIST"_sym; }
        static const ::rt::Symbol& ODCTXTINFO() { return "ODCTXTINFO"_sym; }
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
struct rt::ClassNames<::BAL_VALID> : ::names::BAL_VALID {};
template <>
struct rt::ClassNames<::BALVALIDWINDOW> : ::names::BALVALIDWINDOW {};
