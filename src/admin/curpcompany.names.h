// Written by cmake/declared_classes.py from src/admin/curpcompany.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class CURPCOMPANYCLASS;

namespace names {

// CURPCOMPANYCLASS: its members.
struct CURPCOMPANYCLASS {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& UPDATE() { return "UPDATE"_sym; }
        static const ::rt::Symbol& SETASCURRENT() { return "SETASCURRENT"_sym; }
        static const ::rt::Symbol& NAME() { return "NAME"_sym; }
        static const ::rt::Symbol& PCCODE() { return "PCCODE"_sym; }
        static const ::rt::Symbol& ADDR1() { return "ADDR1"_sym; }
        static const ::rt::Symbol& ADDR2() { return "ADDR2"_sym; }
        static const ::rt::Symbol& DIR() { return "DIR"_sym; }
        static const ::rt::Symbol& REMARKS() { return "REMARKS"_sym; }
        static const ::rt::Symbol& ALIAS() { return "ALIAS"_sym; }
        static const ::rt::Symbol& DCFLAG() { return "DCFLAG"_sym; }
        static const ::rt::Symbol& OLDPCCODE() { return "OLDPCCODE"_sym; }
        static const ::rt::Symbol& OLDCOISNO() { return "OLDCOISNO"_sym; }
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
struct rt::ClassNames<::CURPCOMPANYCLASS> : ::names::CURPCOMPANYCLASS {};
