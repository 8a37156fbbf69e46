// Written by cmake/declared_classes.py from src/trade/windows/productmasters/schedulemaster.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class SCH1BROWSER;
class SCH1WIN;

namespace names {

// SCH1BROWSER: its members.
struct SCH1BROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SCH1WIN: its members, its controls.
struct SCH1WIN {
    struct Msg {
        static const ::rt::Symbol& GLOBALSRE() { return "GLOBALSRE"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMSCCODE() { return "ODCMSCCODE"_sym; }
        static const ::rt::Symbol& ODCMDESC() { return "ODCMDESC"_sym; }
        static const ::rt::Symbol& ODCSC_DESCRIPTION() { return "ODCSC_DESCRIPTION"_sym; }
        static const ::rt::Symbol& ODCSC_CODE() { return "ODCSC_CODE"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SCH1BROWSER> : ::names::SCH1BROWSER {};
template <>
struct rt::ClassNames<::SCH1WIN> : ::names::SCH1WIN {};
