// Written by cmake/declared_classes.py from src/tables/common/category.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class CATMST;
class C_UNIT;
class PDLINK;

namespace names {

// CATMST: its members, its fields, its orders (Tag).
struct CATMST {
    struct Msg {
        static const ::rt::Symbol& PDCATCOLORBACKGROUND() { return "PDCATCOLORBACKGROUND"_sym; }
        static const ::rt::Symbol& PDCATCOLORCONDITION() { return "PDCATCOLORCONDITION"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PDCATCD() { return "PDCATCD"_sym; }
        static const ::rt::Symbol& PDCATNAME() { return "PDCATNAME"_sym; }
        static const ::rt::Symbol& TXSCD() { return "TXSCD"_sym; }
        static const ::rt::Symbol& TXPCD() { return "TXPCD"_sym; }
        static const ::rt::Symbol& PDCATCOLOR() { return "PDCATCOLOR"_sym; }
        static const ::rt::Symbol& ALLOWCSALE() { return "ALLOWCSALE"_sym; }
        static const ::rt::Symbol& DISCOUNT() { return "DISCOUNT"_sym; }
        static const ::rt::Symbol& SMARGIN() { return "SMARGIN"_sym; }
        static const ::rt::Symbol& TMARGIN() { return "TMARGIN"_sym; }
        static const ::rt::Symbol& IMARGIN() { return "IMARGIN"_sym; }
        static const ::rt::Symbol& MINSM_SAL() { return "MINSM_SAL"_sym; }
        static const ::rt::Symbol& MINSM_PUR() { return "MINSM_PUR"_sym; }
    };

    struct Tag {
        static ::rt::Value CT_CD() { return ::rt::Value("CT_CD"); }
        static ::rt::Value CT_NM() { return ::rt::Value("CT_NM"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// C_UNIT: its members, its fields, its orders (Tag).
struct C_UNIT {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGENEWDBF() { return "POSTCHANGENEWDBF"_sym; }
        static const ::rt::Symbol& QZPOSTCHANGENEWDBF() { return "QZPOSTCHANGENEWDBF"_sym; }
        static const ::rt::Symbol& NEWUNITCD() { return "NEWUNITCD"_sym; }
        static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& UNITCD() { return "UNITCD"_sym; }
        static const ::rt::Symbol& UNIT1() { return "UNIT1"_sym; }
        static const ::rt::Symbol& UNIT2() { return "UNIT2"_sym; }
        static const ::rt::Symbol& CONVFACTOR() { return "CONVFACTOR"_sym; }
        static const ::rt::Symbol& SELL_LOOSE() { return "SELL_LOOSE"_sym; }
        static const ::rt::Symbol& OLDCD() { return "OLDCD"_sym; }
    };

    struct Tag {
        static ::rt::Value UN_CD() { return ::rt::Value("UN_CD"); }
        static ::rt::Value UN_NM() { return ::rt::Value("UN_NM"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// PDLINK: its members, its fields, its orders (Tag).
struct PDLINK {
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& MSTPDNAME() { return "MSTPDNAME"_sym; }
        static const ::rt::Symbol& MSTPDPACKING() { return "MSTPDPACKING"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PDLSUPCODE() { return "PDLSUPCODE"_sym; }
        static const ::rt::Symbol& PDLSPDCODE() { return "PDLSPDCODE"_sym; }
        static const ::rt::Symbol& PDLMPDCODE() { return "PDLMPDCODE"_sym; }
        static const ::rt::Symbol& SUPPDNAME() { return "SUPPDNAME"_sym; }
        static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
        static const ::rt::Symbol& SUPPDCD() { return "SUPPDCD"_sym; }
        static const ::rt::Symbol& MSTPDCD() { return "MSTPDCD"_sym; }
    };

    struct Tag {
        static ::rt::Value PDL_SP() { return ::rt::Value("PDL_SP"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CATMST> : ::names::CATMST {};
template <>
struct rt::ClassNames<::C_UNIT> : ::names::C_UNIT {};
template <>
struct rt::ClassNames<::PDLINK> : ::names::PDLINK {};
