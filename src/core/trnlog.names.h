// Written by cmake/declared_classes.py from src/core/trnlog.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class TRNLOG;

namespace names {

// TRNLOG: its members, its fields, its orders (Tag).
struct TRNLOG {
    struct Msg {
        static const ::rt::Symbol& LOGFIELDDESCSTRU() { return "LOGFIELDDESCSTRU"_sym; }
        static const ::rt::Symbol& UPDATELOG() { return "UPDATELOG"_sym; }
        static const ::rt::Symbol& GETLOGSTR() { return "GETLOGSTR"_sym; }
        static const ::rt::Symbol& LOGFIELDGET() { return "LOGFIELDGET"_sym; }
    };

    struct Fld {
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

    struct Tag {
        static ::rt::Value TL_SR() { return ::rt::Value("TL_SR"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::TRNLOG> : ::names::TRNLOG {};
