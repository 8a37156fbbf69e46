// Written by cmake/declared_classes.py from src/designer/query/tables.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class QRYMAST;
class QRYFILES;
class QRYDTL;
class QRYPARAM;
class QRYNOTE;

namespace names {

// QRYMAST: its fields, its orders (Tag).
struct QRYMAST {
    struct Fld {
        static const ::rt::Symbol& QRYCODE() { return "QRYCODE"_sym; }
        static const ::rt::Symbol& QRYNAME() { return "QRYNAME"_sym; }
    };

    struct Tag {
        static ::rt::Value Qry_CD() { return ::rt::Value("Qry_CD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// QRYFILES: its fields, its orders (Tag).
struct QRYFILES {
    struct Fld {
        static const ::rt::Symbol& QRYCODE() { return "QRYCODE"_sym; }
        static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
        static const ::rt::Symbol& INDEXORDER() { return "INDEXORDER"_sym; }
        static const ::rt::Symbol& LOOPLEVEL() { return "LOOPLEVEL"_sym; }
        static const ::rt::Symbol& RELATION() { return "RELATION"_sym; }
        static const ::rt::Symbol& CBRELATION() { return "CBRELATION"_sym; }
        static const ::rt::Symbol& FILELEVEL() { return "FILELEVEL"_sym; }
    };

    struct Tag {
        static ::rt::Value Qry_CD() { return ::rt::Value("Qry_CD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// QRYDTL: its fields, its orders (Tag).
struct QRYDTL {
    struct Fld {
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

    struct Tag {
        static ::rt::Value Qry_CD() { return ::rt::Value("Qry_CD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// QRYPARAM: its fields, its orders (Tag).
struct QRYPARAM {
    struct Fld {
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

    struct Tag {
        static ::rt::Value Qry_CD() { return ::rt::Value("Qry_CD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// QRYNOTE: its members, its fields, its orders (Tag).
struct QRYNOTE {
    struct Msg {
        static const ::rt::Symbol& GETNOTE() { return "GETNOTE"_sym; }
        static const ::rt::Symbol& UPDATENOTE() { return "UPDATENOTE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& QRYCODE() { return "QRYCODE"_sym; }
        static const ::rt::Symbol& QRYBLOCK() { return "QRYBLOCK"_sym; }
        static const ::rt::Symbol& LEVEL() { return "LEVEL"_sym; }
        static const ::rt::Symbol& NOTE() { return "NOTE"_sym; }
    };

    struct Tag {
        static ::rt::Value Qry_No() { return ::rt::Value("Qry_No"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::QRYMAST> : ::names::QRYMAST {};
template <>
struct rt::ClassNames<::QRYFILES> : ::names::QRYFILES {};
template <>
struct rt::ClassNames<::QRYDTL> : ::names::QRYDTL {};
template <>
struct rt::ClassNames<::QRYPARAM> : ::names::QRYPARAM {};
template <>
struct rt::ClassNames<::QRYNOTE> : ::names::QRYNOTE {};
