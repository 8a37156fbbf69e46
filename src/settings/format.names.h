// Written by cmake/declared_classes.py from src/settings/format.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class FORMAT;
class EXFORMAT;

namespace names {

// FORMAT: its members, its fields, its orders (Tag).
struct FORMAT {
    struct Msg {
        static const ::rt::Symbol& APPENDRECORD() { return "APPENDRECORD"_sym; }
        static const ::rt::Symbol& ISFORMATEXIST() { return "ISFORMATEXIST"_sym; }
        static const ::rt::Symbol& FMTDESC() { return "FMTDESC"_sym; }
        static const ::rt::Symbol& FMTFILE() { return "FMTFILE"_sym; }
        static const ::rt::Symbol& FMTTYPEDESC() { return "FMTTYPEDESC"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& FMTSR() { return "FMTSR"_sym; }
        static const ::rt::Symbol& FMTID() { return "FMTID"_sym; }
        static const ::rt::Symbol& FMTBLOCK() { return "FMTBLOCK"_sym; }
        static const ::rt::Symbol& FMTLINENO() { return "FMTLINENO"_sym; }
        static const ::rt::Symbol& FMTLINEINO() { return "FMTLINEINO"_sym; }
        static const ::rt::Symbol& FMTLINE() { return "FMTLINE"_sym; }
        static const ::rt::Symbol& FMTACTIVE() { return "FMTACTIVE"_sym; }
    };

    struct Tag {
        static ::rt::Value FMT_ID() { return ::rt::Value("FMT_ID"); }
        static ::rt::Value FMT_CD() { return ::rt::Value("FMT_CD"); }
        static ::rt::Value FMT_MST() { return ::rt::Value("FMT_MST"); }
        static ::rt::Value FMT_DTL() { return ::rt::Value("FMT_DTL"); }
        static ::rt::Value FMT_NM() { return ::rt::Value("FMT_NM"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// EXFORMAT: its orders (Tag).
struct EXFORMAT {
    struct Tag {
        static ::rt::Value FMT_CD() { return ::rt::Value("FMT_CD"); }
    };

    struct Msg;
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::FORMAT> : ::names::FORMAT {};
template <>
struct rt::ClassNames<::EXFORMAT> : ::names::EXFORMAT {};
