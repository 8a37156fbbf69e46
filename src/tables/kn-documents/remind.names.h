// Written by cmake/declared_classes.py from src/tables/kn-documents/remind.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class REMIND;

namespace names {

// REMIND: its members, its fields, its orders (Tag).
struct REMIND {
    struct Msg {
        static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
        static const ::rt::Symbol& SUPTBL() { return "SUPTBL"_sym; }
        static const ::rt::Symbol& RECUSTNAME() { return "RECUSTNAME"_sym; }
        static const ::rt::Symbol& RESUPNAME() { return "RESUPNAME"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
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

    struct Tag {
        static ::rt::Value RM_DT() { return ::rt::Value("RM_DT"); }
        static ::rt::Value RM_CU() { return ::rt::Value("RM_CU"); }
        static ::rt::Value RM_SU() { return ::rt::Value("RM_SU"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::REMIND> : ::names::REMIND {};
