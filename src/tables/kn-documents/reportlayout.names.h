// Written by cmake/declared_classes.py from src/tables/kn-documents/reportlayout.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class REPOHDR;
class REPODTL;

namespace names {

// REPOHDR: its fields, its orders (Tag).
struct REPOHDR {
    struct Fld {
        static const ::rt::Symbol& RPHSEQNO() { return "RPHSEQNO"_sym; }
        static const ::rt::Symbol& RPHREPONM() { return "RPHREPONM"_sym; }
        static const ::rt::Symbol& RPHBASIS() { return "RPHBASIS"_sym; }
        static const ::rt::Symbol& RPHPRNGPNM() { return "RPHPRNGPNM"_sym; }
        static const ::rt::Symbol& RPHPGSKIP() { return "RPHPGSKIP"_sym; }
        static const ::rt::Symbol& RPHCOMPFL() { return "RPHCOMPFL"_sym; }
        static const ::rt::Symbol& RPHRTBASIS() { return "RPHRTBASIS"_sym; }
        static const ::rt::Symbol& RPHBHSPCOL() { return "RPHBHSPCOL"_sym; }
        static const ::rt::Symbol& RPHBOXTYPE() { return "RPHBOXTYPE"_sym; }
        static const ::rt::Symbol& RPHBLNKLN() { return "RPHBLNKLN"_sym; }
        static const ::rt::Symbol& RPHLINE() { return "RPHLINE"_sym; }
        static const ::rt::Symbol& RPHQTYSUM() { return "RPHQTYSUM"_sym; }
        static const ::rt::Symbol& RPHPDQTSUM() { return "RPHPDQTSUM"_sym; }
        static const ::rt::Symbol& RPHAMTSUM() { return "RPHAMTSUM"_sym; }
        static const ::rt::Symbol& RPHTOPLINE() { return "RPHTOPLINE"_sym; }
        static const ::rt::Symbol& RPHHDLINE1() { return "RPHHDLINE1"_sym; }
        static const ::rt::Symbol& RPHHDLINE2() { return "RPHHDLINE2"_sym; }
        static const ::rt::Symbol& RPHMIDLINE() { return "RPHMIDLINE"_sym; }
        static const ::rt::Symbol& RPHULINE() { return "RPHULINE"_sym; }
        static const ::rt::Symbol& RPHBLKLINE() { return "RPHBLKLINE"_sym; }
        static const ::rt::Symbol& RPHTOTLINE() { return "RPHTOTLINE"_sym; }
        static const ::rt::Symbol& RPHTWOCOL() { return "RPHTWOCOL"_sym; }
        static const ::rt::Symbol& RPHNILSTK() { return "RPHNILSTK"_sym; }
    };

    struct Tag {
        static ::rt::Value RPH_CD() { return ::rt::Value("RPH_CD"); }
        static ::rt::Value RPH_NM() { return ::rt::Value("RPH_NM"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// REPODTL: its fields, its orders (Tag).
struct REPODTL {
    struct Fld {
        static const ::rt::Symbol& RPDSEQNO() { return "RPDSEQNO"_sym; }
        static const ::rt::Symbol& RPDSNO() { return "RPDSNO"_sym; }
        static const ::rt::Symbol& RPDCODE() { return "RPDCODE"_sym; }
        static const ::rt::Symbol& RPDDESC() { return "RPDDESC"_sym; }
        static const ::rt::Symbol& RPDDESC1() { return "RPDDESC1"_sym; }
        static const ::rt::Symbol& RPDLEN() { return "RPDLEN"_sym; }
        static const ::rt::Symbol& RPDPRNFLAG() { return "RPDPRNFLAG"_sym; }
        static const ::rt::Symbol& RPDBLK() { return "RPDBLK"_sym; }
        static const ::rt::Symbol& RPDWBLK() { return "RPDWBLK"_sym; }
    };

    struct Tag {
        static ::rt::Value Repod_cd() { return ::rt::Value("Repod_cd"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::REPOHDR> : ::names::REPOHDR {};
template <>
struct rt::ClassNames<::REPODTL> : ::names::REPODTL {};
