// Written by cmake/declared_classes.py from src/tables/second-edition-stock/smallstock.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Turns the members, columns and orders of the small stock classes into C++ names, so that a wrong
// name is found by the compiler and not at run time. Each class has a struct in namespace names
// whose inner scopes keep messages, fields and orders apart, and the specialisations at the end
// connect that struct to the class of the same name. Forward declarations are enough for this,
// which lets the classes' own header include these names before it defines the classes. Methods
// then pass the symbols to calls such as get, put and FIELDPUT.
class C_SRTSTK;
class C_STOCK1;
class C_FHHDR;
class FHHDR_SUPMST;
class C_OPSTK;
class OPSTK_PDSUP;
class C_SVHDR;
class C_SVDTL1;
class C_SVDTL2;
class CSVHDRDETAIL_SVDTL1;
class CSVDTL1DETAIL_SVDTL2;

namespace names {

// C_SRTSTK: its members, its fields, its orders (Tag).
struct C_SRTSTK {
    // These are names for sending a message, not the methods themselves: nothing here refers to
    // the C++ functions, so a symbol alone does not prove that the class answers to it.
    struct Msg {
        static const ::rt::Symbol& SHORTITEM() { return "SHORTITEM"_sym; }
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // A column is addressed by name and not by position, so the order of these functions has no
    // effect. What must agree is the spelling, with the kFields rows in smallstock.cpp.
    struct Fld {
        static const ::rt::Symbol& SSTSR() { return "SSTSR"_sym; }
        static const ::rt::Symbol& SSTSSR() { return "SSTSSR"_sym; }
        static const ::rt::Symbol& SSTINVNO() { return "SSTINVNO"_sym; }
        static const ::rt::Symbol& SSDATE() { return "SSDATE"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& INVQTY() { return "INVQTY"_sym; }
        static const ::rt::Symbol& STOCKQTY() { return "STOCKQTY"_sym; }
    };

    struct Tag {
        // Orders are returned as string values, made new at each call, whereas messages and fields
        // are references to symbols. Code that takes a symbol cannot simply be given a Tag.
        static ::rt::Value SST_PD() { return ::rt::Value("SST_PD"); }
    };

    // Declared but not defined: this class has no names of these kinds, so an expression such as
    // Ctl::X does not compile. The same device marks the absent scopes of the classes below.
    struct Ctl;
    struct Ids;
    struct Var;
};

// C_STOCK1: its members, its fields, its orders (Tag).
struct C_STOCK1 {
    struct Msg {
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& STSR() { return "STSR"_sym; }
        static const ::rt::Symbol& STSEQSR() { return "STSEQSR"_sym; }
        // STSEQNO and SHINVNO are the two columns listed in C_STOCK1's kNumbers; their values are
        // saved before a table change and restored after it. Renaming either one touches that
        // list, and for STSEQNO the key of ST1_NO as well.
        static const ::rt::Symbol& STSEQNO() { return "STSEQNO"_sym; }
        static const ::rt::Symbol& STISEQNO() { return "STISEQNO"_sym; }
        static const ::rt::Symbol& SHSSR() { return "SHSSR"_sym; }
        static const ::rt::Symbol& SHINVNO() { return "SHINVNO"_sym; }
    };

    struct Tag {
        static ::rt::Value ST1_NO() { return ::rt::Value("ST1_NO"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// C_FHHDR: its members, its fields, its orders (Tag).
struct C_FHHDR {
    struct Msg {
        // One name serves both directions: reading goes to PARTYCD() and assigning to SET_PARTYCD,
        // which is registered under this same name and so has no entry of its own.
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
        static const ::rt::Symbol& PURCHORDERBROWSERCOLS() { return "PURCHORDERBROWSERCOLS"_sym; }
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& FHSR() { return "FHSR"_sym; }
        static const ::rt::Symbol& FHSSR() { return "FHSSR"_sym; }
        static const ::rt::Symbol& FHSEQNO() { return "FHSEQNO"_sym; }
        static const ::rt::Symbol& DOCNAME() { return "DOCNAME"_sym; }
        static const ::rt::Symbol& FHDATE() { return "FHDATE"_sym; }
        static const ::rt::Symbol& REFNO() { return "REFNO"_sym; }
        static const ::rt::Symbol& REFDATE() { return "REFDATE"_sym; }
        // The column behind PARTYCD. It is also part of the keys of FH_SUP, FH_DT and FH_SR, so
        // writing to it, under either name, moves the row in those three orders.
        static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
        static const ::rt::Symbol& ADDR1() { return "ADDR1"_sym; }
        static const ::rt::Symbol& ADDR2() { return "ADDR2"_sym; }
        static const ::rt::Symbol& RATEFLAG() { return "RATEFLAG"_sym; }
        static const ::rt::Symbol& AL1TYPE() { return "AL1TYPE"_sym; }
        static const ::rt::Symbol& AL1DESC() { return "AL1DESC"_sym; }
        static const ::rt::Symbol& AL1AMT() { return "AL1AMT"_sym; }
        static const ::rt::Symbol& AL1RSPER() { return "AL1RSPER"_sym; }
        static const ::rt::Symbol& AL2TYPE() { return "AL2TYPE"_sym; }
        static const ::rt::Symbol& AL2DESC() { return "AL2DESC"_sym; }
        static const ::rt::Symbol& AL2AMT() { return "AL2AMT"_sym; }
        static const ::rt::Symbol& AL2RSPER() { return "AL2RSPER"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
        // The three stamps from here on are filled by POSTCHANGE: this one from the clock,
        // FHMODIFYDT from FHDATE, and FHMODIFYTM from this column with ":00" added, which is why
        // this one is filled first.
        static const ::rt::Symbol& FHTIME() { return "FHTIME"_sym; }
        static const ::rt::Symbol& FHMODIFYDT() { return "FHMODIFYDT"_sym; }
        static const ::rt::Symbol& FHMODIFYTM() { return "FHMODIFYTM"_sym; }
    };

    struct Tag {
        // The key is the series, the entry series and the number in six digits: series E, entry
        // series A and number 42 are sought as "EA000042".
        static ::rt::Value FH_NO() { return ::rt::Value("FH_NO"); }
        static ::rt::Value FH_SUP() { return ::rt::Value("FH_SUP"); }
        static ::rt::Value FH_DT() { return ::rt::Value("FH_DT"); }
        static ::rt::Value FH_SR() { return ::rt::Value("FH_SR"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// FHHDR_SUPMST: its members.
struct FHHDR_SUPMST {
    struct Msg {
        // An instance variable, listed among the messages because it too is reached by name from
        // outside. The other view classes list theirs in the same way.
        static const ::rt::Symbol& SUPMSTTBL() { return "SUPMSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& SUPNAME() { return "SUPNAME"_sym; }
    };

    // The view has no field names of its own. Its columns are those of the table it reads, and
    // code names them through names::C_FHHDR::Fld.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// C_OPSTK: its fields, its orders (Tag).
struct C_OPSTK {
    struct Fld {
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
        static const ::rt::Symbol& PHSEQNO() { return "PHSEQNO"_sym; }
        static const ::rt::Symbol& PHDATE() { return "PHDATE"_sym; }
        static const ::rt::Symbol& TOTQTY() { return "TOTQTY"_sym; }
        static const ::rt::Symbol& OPQTY() { return "OPQTY"_sym; }
        static const ::rt::Symbol& PURRT() { return "PURRT"_sym; }
        // A percentage, while STPERQTY below is an amount per unit. Only the latter enters
        // STAXAMT, so the two must not be exchanged.
        static const ::rt::Symbol& STRATE() { return "STRATE"_sym; }
        static const ::rt::Symbol& STPERQTY() { return "STPERQTY"_sym; }
        static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
    };

    struct Tag {
        static ::rt::Value OP_PB() { return ::rt::Value("OP_PB"); }
    };

    // The class lists no members in its header, so even Msg is left undefined here; C_SVHDR is the
    // same.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// OPSTK_PDSUP: its members.
struct OPSTK_PDSUP {
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& SUPMSTTBL() { return "SUPMSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& OPQTYVAL() { return "OPQTYVAL"_sym; }
        static const ::rt::Symbol& STAXAMT() { return "STAXAMT"_sym; }
        static const ::rt::Symbol& PHDATE99() { return "PHDATE99"_sym; }
        static const ::rt::Symbol& GETSTAXPERQTY() { return "GETSTAXPERQTY"_sym; }
        // The view's own CLOSE, which also closes the two masters. The masters are sent
        // dbf::msg::CLOSE, which comes from the platform's message header and not from this scope.
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
        static const ::rt::Symbol& SUPNAME() { return "SUPNAME"_sym; }
        static const ::rt::Symbol& STATION() { return "STATION"_sym; }
        static const ::rt::Symbol& STREGNO() { return "STREGNO"_sym; }
    };

    // Left undefined, so methods of this view write names::C_OPSTK::Fld::OPQTY and the like,
    // naming the table that holds the column.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// C_SVHDR: its fields, its orders (Tag).
struct C_SVHDR {
    struct Fld {
        static const ::rt::Symbol& SHSEQNO() { return "SHSEQNO"_sym; }
        static const ::rt::Symbol& SHDATE() { return "SHDATE"_sym; }
        static const ::rt::Symbol& GPCD() { return "GPCD"_sym; }
        static const ::rt::Symbol& PURVAL() { return "PURVAL"_sym; }
        static const ::rt::Symbol& DISCVAL() { return "DISCVAL"_sym; }
        static const ::rt::Symbol& TAXVAL() { return "TAXVAL"_sym; }
        static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
        // A column of the valuation header. CSVDTL1DETAIL_SVDTL2 has an instance variable of the
        // same spelling, which its user sets; the name alone does not tell which of the two is
        // meant.
        static const ::rt::Symbol& VALRATE() { return "VALRATE"_sym; }
    };

    struct Tag {
        // This order is keyed on the number itself, so entry 42 is sought as the number 42 and not
        // as "000042".
        static ::rt::Value SH_NO() { return ::rt::Value("SH_NO"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// C_SVDTL1: its members, its fields, its orders (Tag).
struct C_SVDTL1 {
    struct Msg {
        static const ::rt::Symbol& SV1SCHEME() { return "SV1SCHEME"_sym; }
        static const ::rt::Symbol& SV1STATUS() { return "SV1STATUS"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& SV1SEQNO() { return "SV1SEQNO"_sym; }
        static const ::rt::Symbol& SV1ISEQNO() { return "SV1ISEQNO"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& CONVFACTOR() { return "CONVFACTOR"_sym; }
        static const ::rt::Symbol& QTY() { return "QTY"_sym; }
        // The helper behind SV1SCHEME and SV2SCHEME uses this symbol and FREEQTY for both detail
        // tables. Renaming the column in one table only would break the scheme text of the other
        // or of both.
        static const ::rt::Symbol& BASEQTY() { return "BASEQTY"_sym; }
        static const ::rt::Symbol& FREEQTY() { return "FREEQTY"_sym; }
        static const ::rt::Symbol& NPRICE() { return "NPRICE"_sym; }
        static const ::rt::Symbol& PURVAL() { return "PURVAL"_sym; }
        static const ::rt::Symbol& DISCVAL() { return "DISCVAL"_sym; }
        static const ::rt::Symbol& TAXVAL() { return "TAXVAL"_sym; }
        static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
        // Holds the one-character check code that SV1STATUS turns into text: "#" for the scheme,
        // "$" for the amount and "*" for both.
        static const ::rt::Symbol& FLAG() { return "FLAG"_sym; }
    };

    struct Tag {
        static ::rt::Value SV1_NO() { return ::rt::Value("SV1_NO"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// C_SVDTL2: its members, its fields, its orders (Tag).
struct C_SVDTL2 {
    struct Msg {
        // INVSSR and INVSEQNO are messages, not columns: they stand for PHSSR and PHSEQNO in Fld
        // below. Key expressions and field lists need the column names.
        static const ::rt::Symbol& INVSSR() { return "INVSSR"_sym; }
        static const ::rt::Symbol& INVSEQNO() { return "INVSEQNO"_sym; }
        static const ::rt::Symbol& SV2SCHEME() { return "SV2SCHEME"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& SV2SEQNO() { return "SV2SEQNO"_sym; }
        static const ::rt::Symbol& SV2ISEQNO() { return "SV2ISEQNO"_sym; }
        static const ::rt::Symbol& SV2SR() { return "SV2SR"_sym; }
        static const ::rt::Symbol& PHSSR() { return "PHSSR"_sym; }
        static const ::rt::Symbol& PHSEQNO() { return "PHSEQNO"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& QTY() { return "QTY"_sym; }
        static const ::rt::Symbol& BASEQTY() { return "BASEQTY"_sym; }
        static const ::rt::Symbol& FREEQTY() { return "FREEQTY"_sym; }
        static const ::rt::Symbol& PPRICE() { return "PPRICE"_sym; }
        static const ::rt::Symbol& NPRICE() { return "NPRICE"_sym; }
        static const ::rt::Symbol& DISC() { return "DISC"_sym; }
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
        static const ::rt::Symbol& PURVAL() { return "PURVAL"_sym; }
        static const ::rt::Symbol& DISCVAL() { return "DISCVAL"_sym; }
        static const ::rt::Symbol& TAXVAL() { return "TAXVAL"_sym; }
        static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
    };

    struct Tag {
        // Has the same key form as SV1_NO, built from this table's own entry and line numbers, so
        // a key made for one order has the right shape for the other.
        static ::rt::Value SV2_NO() { return ::rt::Value("SV2_NO"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// CSVHDRDETAIL_SVDTL1: its members.
struct CSVHDRDETAIL_SVDTL1 {
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& SV1PDNAME() { return "SV1PDNAME"_sym; }
        static const ::rt::Symbol& SV1PACKING() { return "SV1PACKING"_sym; }
        static const ::rt::Symbol& SV1PRNQTY() { return "SV1PRNQTY"_sym; }
    };

    // Columns of the lines are named through names::C_SVDTL1::Fld, the table that PREINIT opens
    // for this view.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CSVDTL1DETAIL_SVDTL2: its members.
struct CSVDTL1DETAIL_SVDTL2 {
    struct Msg {
        // The basis that SV2ENTRYNO consults for a line without a purchase number; comparing it
        // with "C" decides between "OpStk" and "CurSt".
        static const ::rt::Symbol& VALRATE() { return "VALRATE"_sym; }
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& SV2ENTRYNO() { return "SV2ENTRYNO"_sym; }
        static const ::rt::Symbol& SV2PRNQTY() { return "SV2PRNQTY"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::C_SRTSTK> : ::names::C_SRTSTK {};
// A class that is only declared can be a template argument, so no class body is needed here. A
// specialisation must come before the first use that would instantiate the general template, so
// this header has to be included ahead of the class definitions.
template <>
struct rt::ClassNames<::C_STOCK1> : ::names::C_STOCK1 {};
template <>
struct rt::ClassNames<::C_FHHDR> : ::names::C_FHHDR {};
template <>
struct rt::ClassNames<::FHHDR_SUPMST> : ::names::FHHDR_SUPMST {};
template <>
struct rt::ClassNames<::C_OPSTK> : ::names::C_OPSTK {};
// The view inherits the scopes of names::OPSTK_PDSUP alone and not those of C_OPSTK, although the
// class itself derives from C_OPSTK. Its undefined Fld therefore stays undefined.
template <>
struct rt::ClassNames<::OPSTK_PDSUP> : ::names::OPSTK_PDSUP {};
template <>
struct rt::ClassNames<::C_SVHDR> : ::names::C_SVHDR {};
template <>
struct rt::ClassNames<::C_SVDTL1> : ::names::C_SVDTL1 {};
template <>
struct rt::ClassNames<::C_SVDTL2> : ::names::C_SVDTL2 {};
template <>
struct rt::ClassNames<::CSVHDRDETAIL_SVDTL1> : ::names::CSVHDRDETAIL_SVDTL1 {};
// A class added to the group needs all three parts: a forward declaration, a struct in namespace
// names and a specialisation like this one. They come from the class declarations when the build
// writes this header.
template <>
struct rt::ClassNames<::CSVDTL1DETAIL_SVDTL2> : ::names::CSVDTL1DETAIL_SVDTL2 {};
