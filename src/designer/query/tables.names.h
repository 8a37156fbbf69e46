// Written by cmake/declared_classes.py from src/designer/query/tables.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "designer/query/tables.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// QRYMAST: its fields, its orders (Tag).
struct QRYMAST::Fld {
    static const ::rt::Symbol& QRYCODE() { return "QRYCODE"_sym; }
    static const ::rt::Symbol& QRYNAME() { return "QRYNAME"_sym; }
};

struct QRYMAST::Tag {
    static ::rt::Value Qry_CD() { return ::rt::Value("Qry_CD"); }
};

// QRYFILES: its fields, its orders (Tag).
struct QRYFILES::Fld {
    static const ::rt::Symbol& QRYCODE() { return "QRYCODE"_sym; }
    static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
    static const ::rt::Symbol& INDEXORDER() { return "INDEXORDER"_sym; }
    static const ::rt::Symbol& LOOPLEVEL() { return "LOOPLEVEL"_sym; }
    static const ::rt::Symbol& RELATION() { return "RELATION"_sym; }
    static const ::rt::Symbol& CBRELATION() { return "CBRELATION"_sym; }
    static const ::rt::Symbol& FILELEVEL() { return "FILELEVEL"_sym; }
};

struct QRYFILES::Tag {
    static ::rt::Value Qry_CD() { return ::rt::Value("Qry_CD"); }
};

// QRYDTL: its fields, its orders (Tag).
struct QRYDTL::Fld {
    static const ::rt::Symbol& QRYCODE() { return "QRYCODE"_sym; }
    static const ::rt::Symbol& COLUMNNO() { return "COLUMNNO"_sym; }
    static const ::rt::Symbol& TYPE() { return "TYPE"_sym; }
    static const ::rt::Symbol& FIELDNAME() { return "FIELDNAME"_sym; }
    static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
    static const ::rt::Symbol& FIELDTYPE() { return "FIELDTYPE"_sym; }
    static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
    static const ::rt::Symbol& DECIMALS() { return "DECIMALS"_sym; }
    static const ::rt::Symbol& CDBLOCK() { return "CDBLOCK"_sym; }
    static const ::rt::Symbol& PRNIT() { return "PRNIT"_sym; }
};

struct QRYDTL::Tag {
    static ::rt::Value Qry_CD() { return ::rt::Value("Qry_CD"); }
};

// QRYPARAM: its fields, its orders (Tag).
struct QRYPARAM::Fld {
    static const ::rt::Symbol& QRYCODE() { return "QRYCODE"_sym; }
    static const ::rt::Symbol& ROW() { return "ROW"_sym; }
    static const ::rt::Symbol& COLUMN() { return "COLUMN"_sym; }
    static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
    static const ::rt::Symbol& CAPWIDTH() { return "CAPWIDTH"_sym; }
    static const ::rt::Symbol& VARNAME() { return "VARNAME"_sym; }
    static const ::rt::Symbol& VARTYPE() { return "VARTYPE"_sym; }
    static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
    static const ::rt::Symbol& FIELDSPC() { return "FIELDSPC"_sym; }
    static const ::rt::Symbol& UEXTRA() { return "UEXTRA"_sym; }
    static const ::rt::Symbol& ACTCLASS() { return "ACTCLASS"_sym; }
    static const ::rt::Symbol& LRETVAL() { return "LRETVAL"_sym; }
    static const ::rt::Symbol& PARAMTYPE() { return "PARAMTYPE"_sym; }
};

struct QRYPARAM::Tag {
    static ::rt::Value Qry_CD() { return ::rt::Value("Qry_CD"); }
};

// QRYNOTE: its members, its fields, its orders (Tag).
struct QRYNOTE::Msg {
    static const ::rt::Symbol& GETNOTE() { return "GETNOTE"_sym; }
    static const ::rt::Symbol& UPDATENOTE() { return "UPDATENOTE"_sym; }
};

struct QRYNOTE::Fld {
    static const ::rt::Symbol& QRYCODE() { return "QRYCODE"_sym; }
    static const ::rt::Symbol& QRYBLOCK() { return "QRYBLOCK"_sym; }
    static const ::rt::Symbol& LEVEL() { return "LEVEL"_sym; }
    static const ::rt::Symbol& NOTE() { return "NOTE"_sym; }
};

struct QRYNOTE::Tag {
    static ::rt::Value Qry_No() { return ::rt::Value("Qry_No"); }
};
