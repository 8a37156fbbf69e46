// Written by cmake/declared_classes.py from src/admin/curpcompany.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/curpcompany.h"
#include "platform/runtime/symbol.h"

// CURPCOMPANYCLASS: its members.
struct CURPCOMPANYCLASS::Msg {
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
