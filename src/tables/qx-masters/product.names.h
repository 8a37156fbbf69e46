// Written by cmake/declared_classes.py from src/tables/qx-masters/product.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Forward declarations are enough for the specializations at the end, which use the classes only
// as template arguments. That keeps this header free of product.h, which includes it.
class C_PD1MST;
class C_PDDTL;
class PRODREL;
class PRODCONV;
class REODATA;

namespace names {

// C_PD1MST: its members, its fields, its orders (Tag).
struct C_PD1MST {
    // Symbols for sending messages by name. A misspelt member fails to compile here, where a
    // misspelt string would show up only at run time.
    struct Msg {
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& CHKDISCONTINUED() { return "CHKDISCONTINUED"_sym; }
        // The formatted text of both current quantities, not a column; the numbers themselves are
        // Fld::CURQTY1 and Fld::CURQTY2.
        static const ::rt::Symbol& CURQTY() { return "CURQTY"_sym; }
        static const ::rt::Symbol& OPQTY() { return "OPQTY"_sym; }
    };

    // Column names as code uses them, in the order of the table declaration. The last two are the
    // exception: they are stored names that are accepted as well.
    struct Fld {
        // Stored as PDCODE, the name that index expressions use.
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
        static const ::rt::Symbol& PDCASELOT() { return "PDCASELOT"_sym; }
        // First half of the OPQTY text; the stored column is PDOPQTY, without the digit.
        static const ::rt::Symbol& OPQTY1() { return "OPQTY1"_sym; }
        static const ::rt::Symbol& PDOPFRQTY() { return "PDOPFRQTY"_sym; }
        static const ::rt::Symbol& PDTRANSFER() { return "PDTRANSFER"_sym; }
        static const ::rt::Symbol& PDFRTRANS() { return "PDFRTRANS"_sym; }
        // Stored as PDCURQTY, without the digit, while CURQTY2 is stored as PDCURQTY2.
        static const ::rt::Symbol& CURQTY1() { return "CURQTY1"_sym; }
        static const ::rt::Symbol& PDCURFRQTY() { return "PDCURFRQTY"_sym; }
        // Stored as PDGPCODE, which leads the key of the PD_GP order.
        static const ::rt::Symbol& GPCD() { return "GPCD"_sym; }
        static const ::rt::Symbol& PDPRINTORD() { return "PDPRINTORD"_sym; }
        static const ::rt::Symbol& MINLEVEL() { return "MINLEVEL"_sym; }
        static const ::rt::Symbol& MAXLEVEL() { return "MAXLEVEL"_sym; }
        // Read by CHKDISCONTINUED; an empty date means no discontinuation.
        static const ::rt::Symbol& DISDATE() { return "DISDATE"_sym; }
        static const ::rt::Symbol& PDWT() { return "PDWT"_sym; }
        static const ::rt::Symbol& PDOCTROI() { return "PDOCTROI"_sym; }
        static const ::rt::Symbol& PDOCTROIRT() { return "PDOCTROIRT"_sym; }
        // Stored as PDSTXSEQNO. The purchase counterpart TXPCD is stored as PDPTXSEQNO, so the two
        // differ by a single letter under either name.
        static const ::rt::Symbol& TXSCD() { return "TXSCD"_sym; }
        static const ::rt::Symbol& TXPCD() { return "TXPCD"_sym; }
        static const ::rt::Symbol& PDKTSCODE() { return "PDKTSCODE"_sym; }
        static const ::rt::Symbol& PDKTSRATE() { return "PDKTSRATE"_sym; }
        // Stored as PDLOWUNIT and captioned as the strip size.
        static const ::rt::Symbol& CONVFACTOR() { return "CONVFACTOR"_sym; }
        static const ::rt::Symbol& PDBOXSIZE() { return "PDBOXSIZE"_sym; }
        static const ::rt::Symbol& PDPDISC() { return "PDPDISC"_sym; }
        static const ::rt::Symbol& SHID() { return "SHID"_sym; }
        static const ::rt::Symbol& GENCD() { return "GENCD"_sym; }
        // A logical column. LT has the same caption, "Local Tax", but is a one-character text, so
        // the two cannot stand in for each other.
        static const ::rt::Symbol& PDLTI() { return "PDLTI"_sym; }
        static const ::rt::Symbol& OPQTY2() { return "OPQTY2"_sym; }
        static const ::rt::Symbol& CURQTY2() { return "CURQTY2"_sym; }
        static const ::rt::Symbol& PDCATCD() { return "PDCATCD"_sym; }
        static const ::rt::Symbol& UDF1() { return "UDF1"_sym; }
        static const ::rt::Symbol& UDF2() { return "UDF2"_sym; }
        static const ::rt::Symbol& LT() { return "LT"_sym; }
        static const ::rt::Symbol& ADJQTY1() { return "ADJQTY1"_sym; }
        static const ::rt::Symbol& ADJQTY2() { return "ADJQTY2"_sym; }
        static const ::rt::Symbol& UNITCD() { return "UNITCD"_sym; }
        static const ::rt::Symbol& UNITPUR() { return "UNITPUR"_sym; }
        static const ::rt::Symbol& SCHEDULE() { return "SCHEDULE"_sym; }
        // Numeric and captioned as the bar code; PD1_LN is the order on it.
        static const ::rt::Symbol& LOTNO() { return "LOTNO"_sym; }
        static const ::rt::Symbol& RECONDATE() { return "RECONDATE"_sym; }
        static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
        // Second name for PDCD, for code that serves the product master of either edition.
        static const ::rt::Symbol& PDCODE() { return "PDCODE"_sym; }
        // Second name for SHID, for the same use as PDCODE.
        static const ::rt::Symbol& PDSHELFID() { return "PDSHELFID"_sym; }
    };

    // Order names come as values and not as symbols, since SETORDER takes a Value.
    struct Tag {
        static ::rt::Value PD_CD() { return ::rt::Value("PD_CD"); }
        // Name and packing in capitals; a search value must be in capitals as well.
        static ::rt::Value PD_NM() { return ::rt::Value("PD_NM"); }
        // Within a group, products follow their print order and then their name.
        static ::rt::Value PD_GP() { return ::rt::Value("PD_GP"); }
        static ::rt::Value PD_SH() { return ::rt::Value("PD_SH"); }
        static ::rt::Value PD_GN() { return ::rt::Value("PD_GN"); }
        static ::rt::Value PD1_LN() { return ::rt::Value("PD1_LN"); }
        static ::rt::Value PD1_CT() { return ::rt::Value("PD1_CT"); }
        // Leaves out products whose code starts with two CHR(128) characters, so a search in this
        // order does not find them; PD_NM does.
        static ::rt::Value PD1_NM1() { return ::rt::Value("PD1_NM1"); }
    };

    // Declared but never defined, because the class has nothing for these scopes. The names exist,
    // yet using a member of one is a compile error.
    struct Ctl;
    struct Ids;
    struct Var;
};

// C_PDDTL: its members, its fields, its orders (Tag).
struct C_PDDTL {
    struct Msg {
        static const ::rt::Symbol& GETITEMDESC() { return "GETITEMDESC"_sym; }
        static const ::rt::Symbol& UPDATEITEMDESC() { return "UPDATEITEMDESC"_sym; }
    };

    struct Fld {
        // Here the column is stored as PDCD too, unlike in C_PD1MST, where the same symbol leads
        // to PDCODE.
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        // Line number as two-character text, "01" for the first line.
        static const ::rt::Symbol& PLCD() { return "PLCD"_sym; }
        static const ::rt::Symbol& DESC() { return "DESC"_sym; }
    };

    struct Tag {
        // The order that GETITEMDESC and UPDATEITEMDESC depend on to walk a product's lines in
        // sequence.
        static ::rt::Value PL_CD() { return ::rt::Value("PL_CD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// PRODREL: its fields, its orders (Tag).
struct PRODREL {
    struct Fld {
        static const ::rt::Symbol& HOPDCD() { return "HOPDCD"_sym; }
        static const ::rt::Symbol& BRPDCD() { return "BRPDCD"_sym; }
    };

    struct Tag {
        // Finds the branch's code by the head-office code.
        static ::rt::Value PDREL_CD() { return ::rt::Value("PDREL_CD"); }
    };

    // Even Msg is only declared, since PRODREL has no members of its own; the same holds for
    // PRODCONV and REODATA below.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// PRODCONV: its fields, its orders (Tag).
struct PRODCONV {
    struct Fld {
        static const ::rt::Symbol& CONVDT() { return "CONVDT"_sym; }
        static const ::rt::Symbol& CONVNO() { return "CONVNO"_sym; }
        static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
    };

    struct Tag {
        // Sorts as text, because CONVNO is a character column.
        static ::rt::Value CONV_NO() { return ::rt::Value("CONV_NO"); }
        static ::rt::Value CONV_DT() { return ::rt::Value("CONV_DT"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// REODATA: its fields, its orders (Tag).
struct REODATA {
    struct Fld {
        static const ::rt::Symbol& REODATE() { return "REODATE"_sym; }
        static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& PRNSEQNO() { return "PRNSEQNO"_sym; }
    };

    struct Tag {
        // Keyed by product code alone, not by reorder date.
        static ::rt::Value REOPD_CD() { return ::rt::Value("REOPD_CD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::C_PD1MST> : ::names::C_PD1MST {};
// The nested scopes arrive by inheritance. The leading :: matters, as it tells the global table
// class from the struct of the same name inside names.
template <>
struct rt::ClassNames<::C_PDDTL> : ::names::C_PDDTL {};
template <>
struct rt::ClassNames<::PRODREL> : ::names::PRODREL {};
template <>
struct rt::ClassNames<::PRODCONV> : ::names::PRODCONV {};
template <>
struct rt::ClassNames<::REODATA> : ::names::REODATA {};
