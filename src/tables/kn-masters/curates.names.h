// Written by cmake/declared_classes.py from src/tables/kn-masters/curates.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class CURATES;

namespace names {

// CURATES: its members, its fields, its orders (Tag).
struct CURATES {
    struct Msg {
        static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& CUNAME() { return "CUNAME"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& CUCODE() { return "CUCODE"_sym; }
        static const ::rt::Symbol& PDCODE() { return "PDCODE"_sym; }
        static const ::rt::Symbol& MRP() { return "MRP"_sym; }
        static const ::rt::Symbol& SPRICE() { return "SPRICE"_sym; }
        static const ::rt::Symbol& TPRICE() { return "TPRICE"_sym; }
    };

    struct Tag {
        static ::rt::Value CU_RT() { return ::rt::Value("CU_RT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CURATES> : ::names::CURATES {};
