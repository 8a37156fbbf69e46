// Written by cmake/declared_classes.py from src/tables/kn-documents/salesperson.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-documents/salesperson.h"

// SPMAS: its fields, its orders (Tag).
struct SPMAS::Fld {
    static const ::rt::Symbol& SPCODE() { return "SPCODE"_sym; }
    static const ::rt::Symbol& SPNAME() { return "SPNAME"_sym; }
    static const ::rt::Symbol& SPACISNO() { return "SPACISNO"_sym; }
    static const ::rt::Symbol& SPADDRESS1() { return "SPADDRESS1"_sym; }
    static const ::rt::Symbol& SPADDRESS2() { return "SPADDRESS2"_sym; }
    static const ::rt::Symbol& SPADDRESS3() { return "SPADDRESS3"_sym; }
    static const ::rt::Symbol& SPCREDITDY() { return "SPCREDITDY"_sym; }
    static const ::rt::Symbol& SPCRLIMIT() { return "SPCRLIMIT"_sym; }
    static const ::rt::Symbol& SPCOMBASIS() { return "SPCOMBASIS"_sym; }
    static const ::rt::Symbol& SPDTBASIS() { return "SPDTBASIS"_sym; }
    static const ::rt::Symbol& SPVALBASIS() { return "SPVALBASIS"_sym; }
    static const ::rt::Symbol& SPDAYS1() { return "SPDAYS1"_sym; }
    static const ::rt::Symbol& SPCOMRT1() { return "SPCOMRT1"_sym; }
    static const ::rt::Symbol& SPDAYS2() { return "SPDAYS2"_sym; }
    static const ::rt::Symbol& SPCOMRT2() { return "SPCOMRT2"_sym; }
    static const ::rt::Symbol& SPDAYS3() { return "SPDAYS3"_sym; }
    static const ::rt::Symbol& SPCOMRT3() { return "SPCOMRT3"_sym; }
    static const ::rt::Symbol& SPDAYS4() { return "SPDAYS4"_sym; }
    static const ::rt::Symbol& SPCOMRT4() { return "SPCOMRT4"_sym; }
    static const ::rt::Symbol& SPCOMRTN() { return "SPCOMRTN"_sym; }
    static const ::rt::Symbol& SPCRLOCKDY() { return "SPCRLOCKDY"_sym; }
    static const ::rt::Symbol& SPEMAIL() { return "SPEMAIL"_sym; }
    static const ::rt::Symbol& SPMOBILE() { return "SPMOBILE"_sym; }
};

struct SPMAS::Tag {
    static ::rt::Value Sp_cd() { return ::rt::Value("Sp_cd"); }
    static ::rt::Value SP_nm() { return ::rt::Value("SP_nm"); }
};

// SPOSDTL: its members, its fields, its orders (Tag).
struct SPOSDTL::Msg {
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct SPOSDTL::Fld {
    static const ::rt::Symbol& SPNO() { return "SPNO"_sym; }
    static const ::rt::Symbol& SPSPCODE() { return "SPSPCODE"_sym; }
    static const ::rt::Symbol& SPSTOCKIST() { return "SPSTOCKIST"_sym; }
    static const ::rt::Symbol& SPSR() { return "SPSR"_sym; }
    static const ::rt::Symbol& SPINVNO() { return "SPINVNO"_sym; }
    static const ::rt::Symbol& SPDATE() { return "SPDATE"_sym; }
    static const ::rt::Symbol& SPNETAMT() { return "SPNETAMT"_sym; }
    static const ::rt::Symbol& SPCASHAMT() { return "SPCASHAMT"_sym; }
    static const ::rt::Symbol& SPOTHADJ() { return "SPOTHADJ"_sym; }
    static const ::rt::Symbol& SPCASHDT() { return "SPCASHDT"_sym; }
    static const ::rt::Symbol& SPINVSR() { return "SPINVSR"_sym; }
};

struct SPOSDTL::Tag {
    static ::rt::Value SPOS_NO() { return ::rt::Value("SPOS_NO"); }
    static ::rt::Value SPOS_DT() { return ::rt::Value("SPOS_DT"); }
    static ::rt::Value SPOS_CD() { return ::rt::Value("SPOS_CD"); }
};
