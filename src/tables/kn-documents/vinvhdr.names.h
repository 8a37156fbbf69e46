// Written by cmake/declared_classes.py from src/tables/kn-documents/vinvhdr.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-documents/vinvhdr.h"

// VINVHDR: its members, its fields, its orders (Tag).
struct VINVHDR::Msg {
    static const ::rt::Symbol& VOUCHERNO() { return "VOUCHERNO"_sym; }
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct VINVHDR::Fld {
    static const ::rt::Symbol& VIHVTSR() { return "VIHVTSR"_sym; }
    static const ::rt::Symbol& VIHVTSSR() { return "VIHVTSSR"_sym; }
    static const ::rt::Symbol& VIHVHNO() { return "VIHVHNO"_sym; }
    static const ::rt::Symbol& VIHVATNO() { return "VIHVATNO"_sym; }
    static const ::rt::Symbol& VIHVATAMT() { return "VIHVATAMT"_sym; }
    static const ::rt::Symbol& VIHMRPNO() { return "VIHMRPNO"_sym; }
    static const ::rt::Symbol& VIHMRPAMT() { return "VIHMRPAMT"_sym; }
    static const ::rt::Symbol& VIHTXSEQNO() { return "VIHTXSEQNO"_sym; }
};

struct VINVHDR::Tag {
    static ::rt::Value VIH_NO() { return ::rt::Value("VIH_NO"); }
    static ::rt::Value VIH_VNO() { return ::rt::Value("VIH_VNO"); }
    static ::rt::Value VIH_MNO() { return ::rt::Value("VIH_MNO"); }
};
