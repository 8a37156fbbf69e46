// Written by cmake/declared_classes.py from src/settings/format.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "settings/format.h"

// FORMAT: its members, its fields, its orders (Tag).
struct FORMAT::Msg {
    static const ::rt::Symbol& APPENDRECORD() { return "APPENDRECORD"_sym; }
    static const ::rt::Symbol& ISFORMATEXIST() { return "ISFORMATEXIST"_sym; }
    static const ::rt::Symbol& FMTDESC() { return "FMTDESC"_sym; }
    static const ::rt::Symbol& FMTFILE() { return "FMTFILE"_sym; }
    static const ::rt::Symbol& FMTTYPEDESC() { return "FMTTYPEDESC"_sym; }
};

struct FORMAT::Fld {
    static const ::rt::Symbol& FMTSR() { return "FMTSR"_sym; }
    static const ::rt::Symbol& FMTID() { return "FMTID"_sym; }
    static const ::rt::Symbol& FMTBLOCK() { return "FMTBLOCK"_sym; }
    static const ::rt::Symbol& FMTLINENO() { return "FMTLINENO"_sym; }
    static const ::rt::Symbol& FMTLINEINO() { return "FMTLINEINO"_sym; }
    static const ::rt::Symbol& FMTLINE() { return "FMTLINE"_sym; }
    static const ::rt::Symbol& FMTACTIVE() { return "FMTACTIVE"_sym; }
};

struct FORMAT::Tag {
    static ::rt::Value FMT_ID() { return ::rt::Value("FMT_ID"); }
    static ::rt::Value FMT_CD() { return ::rt::Value("FMT_CD"); }
    static ::rt::Value FMT_MST() { return ::rt::Value("FMT_MST"); }
    static ::rt::Value FMT_DTL() { return ::rt::Value("FMT_DTL"); }
    static ::rt::Value FMT_NM() { return ::rt::Value("FMT_NM"); }
};

// EXFORMAT: its orders (Tag).
struct EXFORMAT::Tag {
    static ::rt::Value FMT_CD() { return ::rt::Value("FMT_CD"); }
};
