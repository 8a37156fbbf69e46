// Written by cmake/declared_classes.py from src/tables/kn-stock/location.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class LOCATION;
class STKLOC;
class STTFHDR;
class STTFDTL;

namespace names {

// LOCATION: its fields, its orders (Tag).
struct LOCATION {
    struct Fld {
        static const ::rt::Symbol& LOCCODE() { return "LOCCODE"_sym; }
        static const ::rt::Symbol& LOCNAME() { return "LOCNAME"_sym; }
        static const ::rt::Symbol& LOCREMARK() { return "LOCREMARK"_sym; }
    };

    struct Tag {
        static ::rt::Value LC_CD() { return ::rt::Value("LC_CD"); }
        static ::rt::Value LC_NM() { return ::rt::Value("LC_NM"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// STKLOC: its fields, its orders (Tag).
struct STKLOC {
    struct Fld {
        static const ::rt::Symbol& LCPDCODE() { return "LCPDCODE"_sym; }
        static const ::rt::Symbol& LCBHNO() { return "LCBHNO"_sym; }
        static const ::rt::Symbol& LCLOCCODE() { return "LCLOCCODE"_sym; }
        static const ::rt::Symbol& OPQTY() { return "OPQTY"_sym; }
        static const ::rt::Symbol& OPFRQTY() { return "OPFRQTY"_sym; }
        static const ::rt::Symbol& OPQTY2() { return "OPQTY2"_sym; }
        static const ::rt::Symbol& CURQTY() { return "CURQTY"_sym; }
        static const ::rt::Symbol& CURFRQTY() { return "CURFRQTY"_sym; }
        static const ::rt::Symbol& CURQTY2() { return "CURQTY2"_sym; }
        static const ::rt::Symbol& LCBHMRP() { return "LCBHMRP"_sym; }
        static const ::rt::Symbol& LCBBOXSIZE() { return "LCBBOXSIZE"_sym; }
        static const ::rt::Symbol& LCBHEXPIRY() { return "LCBHEXPIRY"_sym; }
    };

    struct Tag {
        static ::rt::Value STK_PD() { return ::rt::Value("STK_PD"); }
        static ::rt::Value STK_LC() { return ::rt::Value("STK_LC"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// STTFHDR: its members, its fields, its orders (Tag).
struct STTFHDR {
    struct Msg {
        static const ::rt::Symbol& OLOCATION() { return "OLOCATION"_sym; }
        static const ::rt::Symbol& LOCNAME() { return "LOCNAME"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& TOSERIES() { return "TOSERIES"_sym; }
        static const ::rt::Symbol& TOSEQNO() { return "TOSEQNO"_sym; }
        static const ::rt::Symbol& TODATE() { return "TODATE"_sym; }
        static const ::rt::Symbol& TOLOCCODE() { return "TOLOCCODE"_sym; }
        static const ::rt::Symbol& TOREMARK() { return "TOREMARK"_sym; }
    };

    struct Tag {
        static ::rt::Value STKTO_NO() { return ::rt::Value("STKTO_NO"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// STTFDTL: its members, its fields, its orders (Tag).
struct STTFDTL {
    struct Msg {
        static const ::rt::Symbol& OLOCATION() { return "OLOCATION"_sym; }
        static const ::rt::Symbol& OPRODUCT() { return "OPRODUCT"_sym; }
        static const ::rt::Symbol& LOCNAME() { return "LOCNAME"_sym; }
        static const ::rt::Symbol& STKPRODNAME() { return "STKPRODNAME"_sym; }
        static const ::rt::Symbol& STKPACKING() { return "STKPACKING"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& STKSERIES() { return "STKSERIES"_sym; }
        static const ::rt::Symbol& STKSEQNO() { return "STKSEQNO"_sym; }
        static const ::rt::Symbol& STKDATE() { return "STKDATE"_sym; }
        static const ::rt::Symbol& STKLOCCODE() { return "STKLOCCODE"_sym; }
        static const ::rt::Symbol& STKPDCODE() { return "STKPDCODE"_sym; }
        static const ::rt::Symbol& STKBHNO() { return "STKBHNO"_sym; }
        static const ::rt::Symbol& STKTRNQTY() { return "STKTRNQTY"_sym; }
        static const ::rt::Symbol& STKTRNQTY2() { return "STKTRNQTY2"_sym; }
        static const ::rt::Symbol& STKBHMRP() { return "STKBHMRP"_sym; }
        static const ::rt::Symbol& STKBOXSIZE() { return "STKBOXSIZE"_sym; }
        static const ::rt::Symbol& CONVFACTOR() { return "CONVFACTOR"_sym; }
        static const ::rt::Symbol& STKREMARK() { return "STKREMARK"_sym; }
        static const ::rt::Symbol& STKFRLOCCD() { return "STKFRLOCCD"_sym; }
    };

    struct Tag {
        static ::rt::Value STK_NO() { return ::rt::Value("STK_NO"); }
        static ::rt::Value STK_PB() { return ::rt::Value("STK_PB"); }
        static ::rt::Value STK_LC() { return ::rt::Value("STK_LC"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::LOCATION> : ::names::LOCATION {};
template <>
struct rt::ClassNames<::STKLOC> : ::names::STKLOC {};
template <>
struct rt::ClassNames<::STTFHDR> : ::names::STTFHDR {};
template <>
struct rt::ClassNames<::STTFDTL> : ::names::STTFDTL {};
