// Written by cmake/declared_classes.py from src/tables/kn-masters/msgroup.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class MSGROUP;
class MSGINFO;
class ZVSPMAS;

namespace names {

// MSGROUP: its members, its fields, its orders (Tag).
struct MSGROUP {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGENEWDBF() { return "POSTCHANGENEWDBF"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& MGCODE() { return "MGCODE"_sym; }
        static const ::rt::Symbol& MGNAME() { return "MGNAME"_sym; }
    };

    struct Tag {
        static ::rt::Value MG_CD() { return ::rt::Value("MG_CD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// MSGINFO: its fields, its orders (Tag).
struct MSGINFO {
    struct Fld {
        static const ::rt::Symbol& MSGSR() { return "MSGSR"_sym; }
        static const ::rt::Symbol& MSGISNO() { return "MSGISNO"_sym; }
        static const ::rt::Symbol& MESSAGE() { return "MESSAGE"_sym; }
    };

    struct Tag {
        static ::rt::Value MSG_SR() { return ::rt::Value("MSG_SR"); }
        static ::rt::Value MSG_MSG() { return ::rt::Value("MSG_MSG"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// ZVSPMAS: its fields, its orders (Tag).
struct ZVSPMAS {
    struct Fld {
        static const ::rt::Symbol& ZVSPCODE() { return "ZVSPCODE"_sym; }
        static const ::rt::Symbol& ZVSPNAME() { return "ZVSPNAME"_sym; }
        static const ::rt::Symbol& ZVDATE() { return "ZVDATE"_sym; }
        static const ::rt::Symbol& ZVCLMADE() { return "ZVCLMADE"_sym; }
        static const ::rt::Symbol& ZVCLPROD() { return "ZVCLPROD"_sym; }
        static const ::rt::Symbol& ZVLINESD() { return "ZVLINESD"_sym; }
        static const ::rt::Symbol& ZVBEAT() { return "ZVBEAT"_sym; }
        static const ::rt::Symbol& ZVSVALUE() { return "ZVSVALUE"_sym; }
    };

    struct Tag {
        static ::rt::Value ZVSP_CD() { return ::rt::Value("ZVSP_CD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::MSGROUP> : ::names::MSGROUP {};
template <>
struct rt::ClassNames<::MSGINFO> : ::names::MSGINFO {};
template <>
struct rt::ClassNames<::ZVSPMAS> : ::names::ZVSPMAS {};
