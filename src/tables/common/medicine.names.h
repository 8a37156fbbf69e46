// Written by cmake/declared_classes.py from src/tables/common/medicine.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/common/medicine.h"

// GENMAST: its members, its fields, its orders (Tag).
struct GENMAST::Msg {
    static const ::rt::Symbol& SHDTBL() { return "SHDTBL"_sym; }
    static const ::rt::Symbol& CATTBL() { return "CATTBL"_sym; }
    static const ::rt::Symbol& GENSHDNAME() { return "GENSHDNAME"_sym; }
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct GENMAST::Fld {
    static const ::rt::Symbol& GENCODE() { return "GENCODE"_sym; }
    static const ::rt::Symbol& GENNAME() { return "GENNAME"_sym; }
    static const ::rt::Symbol& GENSHDCD() { return "GENSHDCD"_sym; }
    static const ::rt::Symbol& CTRLPRICE() { return "CTRLPRICE"_sym; }
    static const ::rt::Symbol& UNITCODE() { return "UNITCODE"_sym; }
};

struct GENMAST::Tag {
    static ::rt::Value GEN_CD() { return ::rt::Value("GEN_CD"); }
    static ::rt::Value GEN_NM() { return ::rt::Value("GEN_NM"); }
    static ::rt::Value GEN_SHD() { return ::rt::Value("GEN_SHD"); }
};

// SHDMAS: its members, its fields, its orders (Tag).
struct SHDMAS::Msg {
    static const ::rt::Symbol& POSTCHANGENEWDBF() { return "POSTCHANGENEWDBF"_sym; }
};

struct SHDMAS::Fld {
    static const ::rt::Symbol& SHDCODE() { return "SHDCODE"_sym; }
    static const ::rt::Symbol& SHDDESC() { return "SHDDESC"_sym; }
};

struct SHDMAS::Tag {
    static ::rt::Value SHD_CD() { return ::rt::Value("SHD_CD"); }
};

// BRAND: its members, its fields, its orders (Tag).
struct BRAND::Msg {
    static const ::rt::Symbol& APPENDINBRAND() { return "APPENDINBRAND"_sym; }
};

struct BRAND::Fld {
    static const ::rt::Symbol& GENERIC() { return "GENERIC"_sym; }
    static const ::rt::Symbol& BRAND() { return "BRAND"_sym; }
    static const ::rt::Symbol& COMPANY() { return "COMPANY"_sym; }
    static const ::rt::Symbol& TYPE() { return "TYPE"_sym; }
};

struct BRAND::Tag {
    static ::rt::Value BD_CD() { return ::rt::Value("BD_CD"); }
};

// UPC: its fields, its orders (Tag).
struct UPC::Fld {
    static const ::rt::Symbol& SKU() { return "SKU"_sym; }
    static const ::rt::Symbol& MFGNAME() { return "MFGNAME"_sym; }
    static const ::rt::Symbol& UPC() { return "UPC"_sym; }
    static const ::rt::Symbol& CPU() { return "CPU"_sym; }
    static const ::rt::Symbol& CPB() { return "CPB"_sym; }
    static const ::rt::Symbol& DPCO() { return "DPCO"_sym; }
    static const ::rt::Symbol& GENCODE() { return "GENCODE"_sym; }
};

struct UPC::Tag {
    static ::rt::Value UPC_CD() { return ::rt::Value("UPC_CD"); }
    static ::rt::Value UPC_SKU() { return ::rt::Value("UPC_SKU"); }
};
