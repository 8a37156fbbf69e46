// Written by cmake/declared_classes.py from src/tables/common/medicine.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class GENMAST;
class SHDMAS;
class BRAND;
class UPC;

namespace names {

// GENMAST: its members, its fields, its orders (Tag).
struct GENMAST {
    struct Msg {
        static const ::rt::Symbol& SHDTBL() { return "SHDTBL"_sym; }
        static const ::rt::Symbol& CATTBL() { return "CATTBL"_sym; }
        static const ::rt::Symbol& GENSHDNAME() { return "GENSHDNAME"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& GENCODE() { return "GENCODE"_sym; }
        static const ::rt::Symbol& GENNAME() { return "GENNAME"_sym; }
        static const ::rt::Symbol& GENSHDCD() { return "GENSHDCD"_sym; }
        static const ::rt::Symbol& CTRLPRICE() { return "CTRLPRICE"_sym; }
        static const ::rt::Symbol& UNITCODE() { return "UNITCODE"_sym; }
    };

    struct Tag {
        static ::rt::Value GEN_CD() { return ::rt::Value("GEN_CD"); }
        static ::rt::Value GEN_NM() { return ::rt::Value("GEN_NM"); }
        static ::rt::Value GEN_SHD() { return ::rt::Value("GEN_SHD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// SHDMAS: its members, its fields, its orders (Tag).
struct SHDMAS {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGENEWDBF() { return "POSTCHANGENEWDBF"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& SHDCODE() { return "SHDCODE"_sym; }
        static const ::rt::Symbol& SHDDESC() { return "SHDDESC"_sym; }
    };

    struct Tag {
        static ::rt::Value SHD_CD() { return ::rt::Value("SHD_CD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// BRAND: its members, its fields, its orders (Tag).
struct BRAND {
    struct Msg {
        static const ::rt::Symbol& APPENDINBRAND() { return "APPENDINBRAND"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& GENERIC() { return "GENERIC"_sym; }
        static const ::rt::Symbol& BRAND() { return "BRAND"_sym; }
        static const ::rt::Symbol& COMPANY() { return "COMPANY"_sym; }
        static const ::rt::Symbol& TYPE() { return "TYPE"_sym; }
    };

    struct Tag {
        static ::rt::Value BD_CD() { return ::rt::Value("BD_CD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// UPC: its fields, its orders (Tag).
struct UPC {
    struct Fld {
        static const ::rt::Symbol& SKU() { return "SKU"_sym; }
        static const ::rt::Symbol& MFGNAME() { return "MFGNAME"_sym; }
        static const ::rt::Symbol& UPC() { return "UPC"_sym; }
        static const ::rt::Symbol& CPU() { return "CPU"_sym; }
        static const ::rt::Symbol& CPB() { return "CPB"_sym; }
        static const ::rt::Symbol& DPCO() { return "DPCO"_sym; }
        static const ::rt::Symbol& GENCODE() { return "GENCODE"_sym; }
    };

    struct Tag {
        static ::rt::Value UPC_CD() { return ::rt::Value("UPC_CD"); }
        static ::rt::Value UPC_SKU() { return ::rt::Value("UPC_SKU"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::GENMAST> : ::names::GENMAST {};
template <>
struct rt::ClassNames<::SHDMAS> : ::names::SHDMAS {};
template <>
struct rt::ClassNames<::BRAND> : ::names::BRAND {};
template <>
struct rt::ClassNames<::UPC> : ::names::UPC {};
