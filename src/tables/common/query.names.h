// Written by cmake/declared_classes.py from src/tables/common/query.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "tables/common/query.h"

// QUERYHDR: its fields.
struct QUERYHDR::Fld {
    static const ::rt::Symbol& QRYCODE() { return "QRYCODE"_sym; }
    static const ::rt::Symbol& QRYTYPE() { return "QRYTYPE"_sym; }
    static const ::rt::Symbol& QRYNAME() { return "QRYNAME"_sym; }
    static const ::rt::Symbol& QRYFORMAT() { return "QRYFORMAT"_sym; }
    static const ::rt::Symbol& QRYMENUID() { return "QRYMENUID"_sym; }
};

// QUERYDTL: its fields.
struct QUERYDTL::Fld {
    static const ::rt::Symbol& QRYCODE() { return "QRYCODE"_sym; }
    static const ::rt::Symbol& QRYSUB() { return "QRYSUB"_sym; }
    static const ::rt::Symbol& QRY() { return "QRY"_sym; }
};
