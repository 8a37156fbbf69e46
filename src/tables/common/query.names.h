// Written by cmake/declared_classes.py from src/tables/common/query.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/common/query.h"

// QUERYHDR: its fields, its orders (Tag).
struct QUERYHDR::Fld {
    static const ::rt::Symbol& QRYCODE() { return "QRYCODE"_sym; }
    static const ::rt::Symbol& QRYTYPE() { return "QRYTYPE"_sym; }
    static const ::rt::Symbol& QRYNAME() { return "QRYNAME"_sym; }
    static const ::rt::Symbol& QRYFORMAT() { return "QRYFORMAT"_sym; }
    static const ::rt::Symbol& QRYMENUID() { return "QRYMENUID"_sym; }
};

struct QUERYHDR::Tag {
    static ::rt::Value QH_SR() { return ::rt::Value("QH_SR"); }
    static ::rt::Value QH_FM() { return ::rt::Value("QH_FM"); }
    static ::rt::Value QH_TN() { return ::rt::Value("QH_TN"); }
};

// QUERYDTL: its fields, its orders (Tag).
struct QUERYDTL::Fld {
    static const ::rt::Symbol& QRYCODE() { return "QRYCODE"_sym; }
    static const ::rt::Symbol& QRYSUB() { return "QRYSUB"_sym; }
    static const ::rt::Symbol& QRY() { return "QRY"_sym; }
};

struct QUERYDTL::Tag {
    static ::rt::Value QD_SR() { return ::rt::Value("QD_SR"); }
};
