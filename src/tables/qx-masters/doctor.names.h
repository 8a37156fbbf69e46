// Written by cmake/declared_classes.py from src/tables/qx-masters/doctor.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/qx-masters/doctor.h"

// C_DOCTOR: its members, its fields, its orders (Tag).
struct C_DOCTOR::Msg {
    static const ::rt::Symbol& PAIMPORT() { return "PAIMPORT"_sym; }
    static const ::rt::Symbol& SDOCTORNAME() { return "SDOCTORNAME"_sym; }
};

struct C_DOCTOR::Fld {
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

struct C_DOCTOR::Tag {
    static ::rt::Value DT_CD() { return ::rt::Value("DT_CD"); }
    static ::rt::Value DT_NM() { return ::rt::Value("DT_NM"); }
};
