// Written by cmake/declared_classes.py from src/core/trnlog.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "core/trnlog.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// TRNLOG: its members, its fields, its orders (Tag).
struct TRNLOG::Msg {
    static const ::rt::Symbol& LOGFIELDDESCSTRU() { return "LOGFIELDDESCSTRU"_sym; }
    static const ::rt::Symbol& UPDATELOG() { return "UPDATELOG"_sym; }
    static const ::rt::Symbol& GETLOGSTR() { return "GETLOGSTR"_sym; }
    static const ::rt::Symbol& LOGFIELDGET() { return "LOGFIELDGET"_sym; }
};

struct TRNLOG::Fld {
    static const ::rt::Symbol& TLTRNID() { return "TLTRNID"_sym; }
    static const ::rt::Symbol& TLSEQNO() { return "TLSEQNO"_sym; }
    static const ::rt::Symbol& TLISEQNO() { return "TLISEQNO"_sym; }
    static const ::rt::Symbol& TLDESC1() { return "TLDESC1"_sym; }
    static const ::rt::Symbol& TLDESC2() { return "TLDESC2"_sym; }
    static const ::rt::Symbol& TLDESC3() { return "TLDESC3"_sym; }
    static const ::rt::Symbol& TLURCODE() { return "TLURCODE"_sym; }
    static const ::rt::Symbol& TLDATE() { return "TLDATE"_sym; }
    static const ::rt::Symbol& TLTIME() { return "TLTIME"_sym; }
    static const ::rt::Symbol& TLTOTITEM() { return "TLTOTITEM"_sym; }
    static const ::rt::Symbol& TLTOTQTY() { return "TLTOTQTY"_sym; }
    static const ::rt::Symbol& TLCHKAMT() { return "TLCHKAMT"_sym; }
    static const ::rt::Symbol& TLVERIFIED() { return "TLVERIFIED"_sym; }
    static const ::rt::Symbol& TLFLAG() { return "TLFLAG"_sym; }
};

struct TRNLOG::Tag {
    static ::rt::Value TL_SR() { return ::rt::Value("TL_SR"); }
};
