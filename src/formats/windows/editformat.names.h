// Written by cmake/declared_classes.py from src/formats/windows/editformat.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class EDITFORMAT;

namespace names {

// EDITFORMAT: its members, its controls.
struct EDITFORMAT {
    struct Msg {
        static const ::rt::Symbol& FMTARRAY() { return "FMTARRAY"_sym; }
        static const ::rt::Symbol& OWNERBROWSER() { return "OWNERBROWSER"_sym; }
        static const ::rt::Symbol& OCALLINGWINDOW() { return "OCALLINGWINDOW"_sym; }
        static const ::rt::Symbol& UPDDATAARRAY() { return "UPDDATAARRAY"_sym; }
        static const ::rt::Symbol& KEYF2() { return "KEYF2"_sym; }
        static const ::rt::Symbol& UPDATELINE() { return "UPDATELINE"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMEDITFORMATBROWSER() { return "ODCMEDITFORMATBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::EDITFORMAT> : ::names::EDITFORMAT {};
