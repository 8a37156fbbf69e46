// Written by cmake/declared_classes.py from src/tables/qx-masters/doctor.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class C_DOCTOR;

namespace names {

// C_DOCTOR: its members, its fields, its orders (Tag).
struct C_DOCTOR {
    struct Msg {
        static const ::rt::Symbol& PAIMPORT() { return "PAIMPORT"_sym; }
        static const ::rt::Symbol& SDOCTORNAME() { return "SDOCTORNAME"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& DTCD() { return "DTCD"_sym; }
        static const ::rt::Symbol& DTNAME() { return "DTNAME"_sym; }
        static const ::rt::Symbol& ADDRESS1() { return "ADDRESS1"_sym; }
        static const ::rt::Symbol& ADDRESS2() { return "ADDRESS2"_sym; }
        static const ::rt::Symbol& PHONE() { return "PHONE"_sym; }
        static const ::rt::Symbol& PHONE2() { return "PHONE2"_sym; }
        static const ::rt::Symbol& PHONE3() { return "PHONE3"_sym; }
        static const ::rt::Symbol& DISCPR() { return "DISCPR"_sym; }
        static const ::rt::Symbol& REGNO() { return "REGNO"_sym; }
        static const ::rt::Symbol& DEPT() { return "DEPT"_sym; }
        static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
        static const ::rt::Symbol& DATEOFB() { return "DATEOFB"_sym; }
        static const ::rt::Symbol& DATEOFMA() { return "DATEOFMA"_sym; }
        static const ::rt::Symbol& MOBILENO() { return "MOBILENO"_sym; }
        static const ::rt::Symbol& EMAIL() { return "EMAIL"_sym; }
        static const ::rt::Symbol& DTSTATION() { return "DTSTATION"_sym; }
    };

    struct Tag {
        static ::rt::Value DT_CD() { return ::rt::Value("DT_CD"); }
        static ::rt::Value DT_NM() { return ::rt::Value("DT_NM"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::C_DOCTOR> : ::names::C_DOCTOR {};
