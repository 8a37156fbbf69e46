// Written by cmake/declared_classes.py from src/tables/kn-documents/remind.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-documents/remind.h"

// REMIND: its members, its fields, its orders (Tag).
struct REMIND::Msg {
    static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
    static const ::rt::Symbol& SUPTBL() { return "SUPTBL"_sym; }
    static const ::rt::Symbol& RECUSTNAME() { return "RECUSTNAME"_sym; }
    static const ::rt::Symbol& RESUPNAME() { return "RESUPNAME"_sym; }
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct REMIND::Fld {
    static const ::rt::Symbol& CUCODE() { return "CUCODE"_sym; }
    static const ::rt::Symbol& SUCODE() { return "SUCODE"_sym; }
    static const ::rt::Symbol& TIMEOFR() { return "TIMEOFR"_sym; }
    static const ::rt::Symbol& CTCD() { return "CTCD"_sym; }
    static const ::rt::Symbol& INVNO() { return "INVNO"_sym; }
    static const ::rt::Symbol& REMARKS() { return "REMARKS"_sym; }
    static const ::rt::Symbol& EFLAG() { return "EFLAG"_sym; }
    static const ::rt::Symbol& RDAY() { return "RDAY"_sym; }
    static const ::rt::Symbol& RMONTH() { return "RMONTH"_sym; }
    static const ::rt::Symbol& RYEAR() { return "RYEAR"_sym; }
};

struct REMIND::Tag {
    static ::rt::Value RM_DT() { return ::rt::Value("RM_DT"); }
    static ::rt::Value RM_CU() { return ::rt::Value("RM_CU"); }
    static ::rt::Value RM_SU() { return ::rt::Value("RM_SU"); }
};
