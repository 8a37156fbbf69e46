// Written by cmake/declared_classes.py from src/designer/report/tables.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "designer/report/tables.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// REPMAST: its members, its fields, its orders (Tag).
struct REPMAST::Msg {
    static const ::rt::Symbol& SYMFONTNAME() { return "SYMFONTNAME"_sym; }
};

struct REPMAST::Fld {
    static const ::rt::Symbol& REPCODE() { return "REPCODE"_sym; }
    static const ::rt::Symbol& REPNAME() { return "REPNAME"_sym; }
    static const ::rt::Symbol& REPCLCODE() { return "REPCLCODE"_sym; }
    static const ::rt::Symbol& MODIFYDATE() { return "MODIFYDATE"_sym; }
    static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
    static const ::rt::Symbol& FONTNAME() { return "FONTNAME"_sym; }
    static const ::rt::Symbol& CREATEMENU() { return "CREATEMENU"_sym; }
};

struct REPMAST::Tag {
    static ::rt::Value REP_CD() { return ::rt::Value("REP_CD"); }
};

// REPDTL: its members, its fields, its orders (Tag).
struct REPDTL::Msg {
    static const ::rt::Symbol& NOTETBL() { return "NOTETBL"_sym; }
    static const ::rt::Symbol& COLUMN() { return "COLUMN"_sym; }
    static const ::rt::Symbol& DATAFS() { return "DATAFS"_sym; }
    static const ::rt::Symbol& DWALIGNMENT() { return "DWALIGNMENT"_sym; }
    static const ::rt::Symbol& BLOCK() { return "BLOCK"_sym; }
};

struct REPDTL::Fld {
    static const ::rt::Symbol& REPCODE() { return "REPCODE"_sym; }
    static const ::rt::Symbol& REPCLCODE() { return "REPCLCODE"_sym; }
    static const ::rt::Symbol& COLUMNNO() { return "COLUMNNO"_sym; }
    static const ::rt::Symbol& TYPE() { return "TYPE"_sym; }
    static const ::rt::Symbol& FIELDNAME() { return "FIELDNAME"_sym; }
    static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
    static const ::rt::Symbol& FIELDTYPE() { return "FIELDTYPE"_sym; }
    static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
    static const ::rt::Symbol& DECIMALS() { return "DECIMALS"_sym; }
    static const ::rt::Symbol& EXTRASPACE() { return "EXTRASPACE"_sym; }
    static const ::rt::Symbol& ALIGNMENT() { return "ALIGNMENT"_sym; }
    static const ::rt::Symbol& CDBLOCK() { return "CDBLOCK"_sym; }
    static const ::rt::Symbol& PRINT() { return "PRINT"_sym; }
    static const ::rt::Symbol& PRINTTOTAL() { return "PRINTTOTAL"_sym; }
    static const ::rt::Symbol& DRAWBAR() { return "DRAWBAR"_sym; }
    static const ::rt::Symbol& SYMTBCOL() { return "SYMTBCOL"_sym; }
    static const ::rt::Symbol& PICTBLOCK() { return "PICTBLOCK"_sym; }
    static const ::rt::Symbol& VALBLOCK() { return "VALBLOCK"_sym; }
    static const ::rt::Symbol& SHOWINGR() { return "SHOWINGR"_sym; }
};

struct REPDTL::Tag {
    static ::rt::Value REP_CD() { return ::rt::Value("REP_CD"); }
};

// REPFILES: its members, its fields, its orders (Tag).
struct REPFILES::Msg {
    static const ::rt::Symbol& NOTETBL() { return "NOTETBL"_sym; }
    static const ::rt::Symbol& PERRECCOND() { return "PERRECCOND"_sym; }
    static const ::rt::Symbol& LOOPSKIPCOND() { return "LOOPSKIPCOND"_sym; }
    static const ::rt::Symbol& LOOPCOND() { return "LOOPCOND"_sym; }
};

struct REPFILES::Fld {
    static const ::rt::Symbol& REPCODE() { return "REPCODE"_sym; }
    static const ::rt::Symbol& REPCLCODE() { return "REPCLCODE"_sym; }
    static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
    static const ::rt::Symbol& INDEXORDER() { return "INDEXORDER"_sym; }
    static const ::rt::Symbol& ISLOOP() { return "ISLOOP"_sym; }
    static const ::rt::Symbol& LOOPLEVEL() { return "LOOPLEVEL"_sym; }
};

struct REPFILES::Tag {
    static ::rt::Value REP_CD() { return ::rt::Value("REP_CD"); }
};

// REPPARAM: its fields, its orders (Tag).
struct REPPARAM::Fld {
    static const ::rt::Symbol& REPCODE() { return "REPCODE"_sym; }
    static const ::rt::Symbol& REPCLCODE() { return "REPCLCODE"_sym; }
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
};

struct REPPARAM::Tag {
    static ::rt::Value REP_CD() { return ::rt::Value("REP_CD"); }
};

// REPNOTE: its members, its fields, its orders (Tag).
struct REPNOTE::Msg {
    static const ::rt::Symbol& GETNOTE() { return "GETNOTE"_sym; }
    static const ::rt::Symbol& UPDATENOTE() { return "UPDATENOTE"_sym; }
};

struct REPNOTE::Fld {
    static const ::rt::Symbol& REPCODE() { return "REPCODE"_sym; }
    static const ::rt::Symbol& REPCLCODE() { return "REPCLCODE"_sym; }
    static const ::rt::Symbol& REPBLOCK() { return "REPBLOCK"_sym; }
    static const ::rt::Symbol& LEVEL() { return "LEVEL"_sym; }
    static const ::rt::Symbol& NOTE() { return "NOTE"_sym; }
};

struct REPNOTE::Tag {
    static ::rt::Value Rep_No() { return ::rt::Value("Rep_No"); }
};
