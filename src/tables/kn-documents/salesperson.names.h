// Written by cmake/declared_classes.py from src/tables/kn-documents/salesperson.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class SPMAS;
class SPOSDTL;

namespace names {

// SPMAS: its fields, its orders (Tag).
struct SPMAS {
    struct Fld {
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

    struct Tag {
        static ::rt::Value Sp_cd() { return ::rt::Value("Sp_cd"); }
        static ::rt::Value SP_nm() { return ::rt::Value("SP_nm"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// SPOSDTL: its members, its fields, its orders (Tag).
struct SPOSDTL {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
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

    struct Tag {
        static ::rt::Value SPOS_NO() { return ::rt::Value("SPOS_NO"); }
        static ::rt::Value SPOS_DT() { return ::rt::Value("SPOS_DT"); }
        static ::rt::Value SPOS_CD() { return ::rt::Value("SPOS_CD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SPMAS> : ::names::SPMAS {};
template <>
struct rt::ClassNames<::SPOSDTL> : ::names::SPOSDTL {};
