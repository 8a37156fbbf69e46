// Written by cmake/declared_classes.py from src/tables/kn-documents/vinvhdr.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class VINVHDR;

namespace names {

// VINVHDR: its members, its fields, its orders (Tag).
struct VINVHDR {
    struct Msg {
        static const ::rt::Symbol& VOUCHERNO() { return "VOUCHERNO"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& VIHVTSR() { return "VIHVTSR"_sym; }
        static const ::rt::Symbol& VIHVTSSR() { return "VIHVTSSR"_sym; }
        static const ::rt::Symbol& VIHVHNO() { return "VIHVHNO"_sym; }
        static const ::rt::Symbol& VIHVATNO() { return "VIHVATNO"_sym; }
        static const ::rt::Symbol& VIHVATAMT() { return "VIHVATAMT"_sym; }
        static const ::rt::Symbol& VIHMRPNO() { return "VIHMRPNO"_sym; }
        static const ::rt::Symbol& VIHMRPAMT() { return "VIHMRPAMT"_sym; }
        static const ::rt::Symbol& VIHTXSEQNO() { return "VIHTXSEQNO"_sym; }
    };

    struct Tag {
        static ::rt::Value VIH_NO() { return ::rt::Value("VIH_NO"); }
        static ::rt::Value VIH_VNO() { return ::rt::Value("VIH_VNO"); }
        static ::rt::Value VIH_MNO() { return ::rt::Value("VIH_MNO"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::VINVHDR> : ::names::VINVHDR {};
