// Written by cmake/declared_classes.py from src/app/principals.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class PCOMPANYBROWSER;
class PCOMPANYSELECTIONBROWSER;

namespace names {

// PCOMPANYBROWSER: its members.
struct PCOMPANYBROWSER {
    struct Msg {
        static const ::rt::Symbol& PREVPCOMP() { return "PREVPCOMP"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& TBSELECT() { return "TBSELECT"_sym; }
        static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
        static const ::rt::Symbol& SVERIFY() { return "SVERIFY"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PCOMPANYSELECTIONBROWSER: its members.
struct PCOMPANYSELECTIONBROWSER {
    struct Msg {
        static const ::rt::Symbol& PREVPCOMP() { return "PREVPCOMP"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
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
struct rt::ClassNames<::PCOMPANYBROWSER> : ::names::PCOMPANYBROWSER {};
template <>
struct rt::ClassNames<::PCOMPANYSELECTIONBROWSER> : ::names::PCOMPANYSELECTIONBROWSER {};
