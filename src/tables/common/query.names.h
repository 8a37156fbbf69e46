// Written by cmake/declared_classes.py from src/tables/common/query.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class QUERYHDR;
class QUERYDTL;

namespace names {

// QUERYHDR: its fields, its orders (Tag).
struct QUERYHDR {
    struct Fld {
        static const ::rt::Symbol& QRYCODE() { return "QRYCODE"_sym; }
        static const ::rt::Symbol& QRYTYPE() { return "QRYTYPE"_sym; }
        static const ::rt::Symbol& QRYNAME() { return "QRYNAME"_sym; }
        static const ::rt::Symbol& QRYFORMAT() { return "QRYFORMAT"_sym; }
        static const ::rt::Symbol& QRYMENUID() { return "QRYMENUID"_sym; }
    };

    struct Tag {
        static ::rt::Value QH_SR() { return ::rt::Value("QH_SR"); }
        static ::rt::Value QH_FM() { return ::rt::Value("QH_FM"); }
        static ::rt::Value QH_TN() { return ::rt::Value("QH_TN"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// QUERYDTL: its fields, its orders (Tag).
struct QUERYDTL {
    struct Fld {
        static const ::rt::Symbol& QRYCODE() { return "QRYCODE"_sym; }
        static const ::rt::Symbol& QRYSUB() { return "QRYSUB"_sym; }
        static const ::rt::Symbol& QRY() { return "QRY"_sym; }
    };

    struct Tag {
        static ::rt::Value QD_SR() { return ::rt::Value("QD_SR"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::QUERYHDR> : ::names::QUERYHDR {};
template <>
struct rt::ClassNames<::QUERYDTL> : ::names::QUERYDTL {};
