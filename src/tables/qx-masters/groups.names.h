// Written by cmake/declared_classes.py from src/tables/qx-masters/groups.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class C_GROUP;
class C_GENMST;
class C_LOC;
class C_SPMAS;
class FILEMAP;

namespace names {

// C_GROUP: its fields, its orders (Tag).
struct C_GROUP {
    struct Fld {
        static const ::rt::Symbol& GPCD() { return "GPCD"_sym; }
        static const ::rt::Symbol& GPNAME() { return "GPNAME"_sym; }
        static const ::rt::Symbol& GPPMNAME() { return "GPPMNAME"_sym; }
        static const ::rt::Symbol& GPADDVAL() { return "GPADDVAL"_sym; }
        static const ::rt::Symbol& GPMGPCODE() { return "GPMGPCODE"_sym; }
        static const ::rt::Symbol& GPLILESSBY() { return "GPLILESSBY"_sym; }
        static const ::rt::Symbol& GPLELESSBY() { return "GPLELESSBY"_sym; }
        static const ::rt::Symbol& GPLIBLESS() { return "GPLIBLESS"_sym; }
        static const ::rt::Symbol& GPLEBLESS() { return "GPLEBLESS"_sym; }
        static const ::rt::Symbol& GPLIRLESS() { return "GPLIRLESS"_sym; }
        static const ::rt::Symbol& GPLERLESS() { return "GPLERLESS"_sym; }
        static const ::rt::Symbol& SHORTNAME() { return "SHORTNAME"_sym; }
        static const ::rt::Symbol& ADRESS1() { return "ADRESS1"_sym; }
        static const ::rt::Symbol& ADRESS2() { return "ADRESS2"_sym; }
        static const ::rt::Symbol& STATE() { return "STATE"_sym; }
        static const ::rt::Symbol& TXSCD() { return "TXSCD"_sym; }
        static const ::rt::Symbol& TXPCD() { return "TXPCD"_sym; }
        static const ::rt::Symbol& LT() { return "LT"_sym; }
        static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
        static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
        static const ::rt::Symbol& LTILESSBY() { return "LTILESSBY"_sym; }
        static const ::rt::Symbol& LTELESSBY() { return "LTELESSBY"_sym; }
        static const ::rt::Symbol& MARGIN() { return "MARGIN"_sym; }
    };

    struct Tag {
        static ::rt::Value GP_CD() { return ::rt::Value("GP_CD"); }
        static ::rt::Value GP_GP() { return ::rt::Value("GP_GP"); }
        static ::rt::Value GP_NM() { return ::rt::Value("GP_NM"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// C_GENMST: its fields, its orders (Tag).
struct C_GENMST {
    struct Fld {
        static const ::rt::Symbol& GENCD() { return "GENCD"_sym; }
        static const ::rt::Symbol& GENNAME() { return "GENNAME"_sym; }
    };

    struct Tag {
        static ::rt::Value GEN_CD() { return ::rt::Value("GEN_CD"); }
        static ::rt::Value GEN_NM() { return ::rt::Value("GEN_NM"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// C_LOC: its fields, its orders (Tag).
struct C_LOC {
    struct Fld {
        static const ::rt::Symbol& LOCATION() { return "LOCATION"_sym; }
        static const ::rt::Symbol& SEQNO() { return "SEQNO"_sym; }
        static const ::rt::Symbol& PREFIX() { return "PREFIX"_sym; }
        static const ::rt::Symbol& ABBRV() { return "ABBRV"_sym; }
        static const ::rt::Symbol& SALESCODE() { return "SALESCODE"_sym; }
        static const ::rt::Symbol& BANKCODE() { return "BANKCODE"_sym; }
        static const ::rt::Symbol& SECD() { return "SECD"_sym; }
        static const ::rt::Symbol& ZNCD() { return "ZNCD"_sym; }
        static const ::rt::Symbol& BANKNAME() { return "BANKNAME"_sym; }
        static const ::rt::Symbol& DATADIR() { return "DATADIR"_sym; }
    };

    struct Tag {
        static ::rt::Value LOC_PF() { return ::rt::Value("LOC_PF"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// C_SPMAS: its fields, its orders (Tag).
struct C_SPMAS {
    struct Fld {
        static const ::rt::Symbol& SPCD() { return "SPCD"_sym; }
        static const ::rt::Symbol& SPNAME() { return "SPNAME"_sym; }
        static const ::rt::Symbol& ADDRESS1() { return "ADDRESS1"_sym; }
        static const ::rt::Symbol& ADDRESS2() { return "ADDRESS2"_sym; }
        static const ::rt::Symbol& ADDRESS3() { return "ADDRESS3"_sym; }
        static const ::rt::Symbol& MOBILENO() { return "MOBILENO"_sym; }
        static const ::rt::Symbol& EMAIL() { return "EMAIL"_sym; }
        static const ::rt::Symbol& SPSTATION() { return "SPSTATION"_sym; }
    };

    struct Tag {
        static ::rt::Value SP_CD() { return ::rt::Value("SP_CD"); }
        static ::rt::Value SP_NM() { return ::rt::Value("SP_NM"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// FILEMAP: its fields, its orders (Tag).
struct FILEMAP {
    struct Fld {
        static const ::rt::Symbol& PACKID() { return "PACKID"_sym; }
        static const ::rt::Symbol& IMPFILE() { return "IMPFILE"_sym; }
        static const ::rt::Symbol& IMPFIELD() { return "IMPFIELD"_sym; }
        static const ::rt::Symbol& EXPFILE() { return "EXPFILE"_sym; }
        static const ::rt::Symbol& EXPFIELD() { return "EXPFIELD"_sym; }
        static const ::rt::Symbol& EXPBLOCK() { return "EXPBLOCK"_sym; }
    };

    struct Tag {
        static ::rt::Value MAP_NO() { return ::rt::Value("MAP_NO"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::C_GROUP> : ::names::C_GROUP {};
template <>
struct rt::ClassNames<::C_GENMST> : ::names::C_GENMST {};
template <>
struct rt::ClassNames<::C_LOC> : ::names::C_LOC {};
template <>
struct rt::ClassNames<::C_SPMAS> : ::names::C_SPMAS {};
template <>
struct rt::ClassNames<::FILEMAP> : ::names::FILEMAP {};
