// Written by cmake/declared_classes.py from src/tables/exchange/exchange.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Spells the names of the exchange tables' members, fields and orders once, as functions that code
// calls in place of string literals, so a misspelt name stops the build. The global classes are
// only declared here, because the rest needs them as template arguments and nothing more.
// Namespace names then holds a struct of the same name for each class, split into scopes by kind
// of name. At the end a specialisation of rt::ClassNames ties each global class to its struct by
// inheritance. The specialisations must be seen before RT_CLASS looks them up, which is why the
// classes' header includes this one ahead of its classes.
class EXPIHDR;
class EXSTOCK;
class EXPDMST;
class LPEXPO;
class COLLINK;
class EXINVHDR;
class EXINVDTL;
class PIHDRLP;
class STOCKLP;
class CNDTLLP;

namespace names {

// EXPIHDR: its members, its fields.
struct EXPIHDR {
    // Holds the names the class lists in RT_ACCESS and RT_METHOD, here three accessors and two
    // methods. Being static functions defined inside a struct, they are implicitly inline, so the
    // header can be included by many source files without duplicate definitions.
    struct Msg {
        // One symbol serves both directions of an accessor: the class declares PARTYCD() and
        // SET_PARTYCD(), yet the SET_ form has no entry of its own. The same holds for INVSSR and
        // INVSEQNO.
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
        static const ::rt::Symbol& INVSSR() { return "INVSSR"_sym; }
        static const ::rt::Symbol& INVSEQNO() { return "INVSEQNO"_sym; }
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // The return type is a reference, so each function relies on the _sym literal yielding a
    // Symbol that outlives the call. Each of these eleven field names also occurs in PIHDRLP, so
    // code that uses just these names can address either header table.
    struct Fld {
        static const ::rt::Symbol& PHSSR() { return "PHSSR"_sym; }
        static const ::rt::Symbol& PHSEQNO() { return "PHSEQNO"_sym; }
        // PARTYCD is a member of this class and not one of the fields listed here, so
        // Fld::PARTYCD() does not compile. Code that works on the field itself uses SUPCD, and
        // code shared between kinds of header uses the accessor.
        static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
        static const ::rt::Symbol& BILLNO() { return "BILLNO"_sym; }
        static const ::rt::Symbol& BILLDT() { return "BILLDT"_sym; }
        static const ::rt::Symbol& PYMTMODE() { return "PYMTMODE"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
        static const ::rt::Symbol& DISCRT() { return "DISCRT"_sym; }
        static const ::rt::Symbol& OTHADJ() { return "OTHADJ"_sym; }
        static const ::rt::Symbol& DUEDT() { return "DUEDT"_sym; }
        static const ::rt::Symbol& DISCAMT() { return "DISCAMT"_sym; }
    };

    // Declared but left incomplete, as this class has no names of these kinds. The name can still
    // be looked up and passed on as a type, but reaching for a member, such as Ctl::X(), is a
    // compile error at the place of use. Lookup also stops here and does not go on to a scope of
    // the same name further out.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// EXSTOCK: its members, its fields.
struct EXSTOCK {
    // Only the two change hooks are listed, since EXSTOCK declares no accessors. EXPIHDR has hooks
    // with the same texts, so a symbol alone does not tell which table's method is meant; the
    // object that receives it does.
    struct Msg {
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // Keeping fields in a scope apart from members lets one word be both without a clash. These 41
    // names include all 32 fields of STOCKLP, though in another order, so match the two tables by
    // name and never by position.
    struct Fld {
        static const ::rt::Symbol& STSR() { return "STSR"_sym; }
        static const ::rt::Symbol& STSEQSR() { return "STSEQSR"_sym; }
        static const ::rt::Symbol& STSEQNO() { return "STSEQNO"_sym; }
        static const ::rt::Symbol& STDATE() { return "STDATE"_sym; }
        static const ::rt::Symbol& STOSEQNO() { return "STOSEQNO"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& RATE() { return "RATE"_sym; }
        static const ::rt::Symbol& STEXTDON() { return "STEXTDON"_sym; }
        static const ::rt::Symbol& STQTYOUT() { return "STQTYOUT"_sym; }
        static const ::rt::Symbol& TOTQTY1() { return "TOTQTY1"_sym; }
        static const ::rt::Symbol& STFREEQTY() { return "STFREEQTY"_sym; }
        static const ::rt::Symbol& SCHBASEQTY() { return "SCHBASEQTY"_sym; }
        static const ::rt::Symbol& SCHFREEQTY() { return "SCHFREEQTY"_sym; }
        static const ::rt::Symbol& STREPLQTY() { return "STREPLQTY"_sym; }
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
        // One of nine names that STOCKLP does not have; the others are STEXTDON, STQTYOUT,
        // STFREEQTY, STREPLQTY, STCARGO, STSTOCKIST, STMRP and STLOCCODE. Code that handles both
        // line tables must not expect them in STOCKLP.
        static const ::rt::Symbol& STBOXSIZE() { return "STBOXSIZE"_sym; }
        static const ::rt::Symbol& DISCRT() { return "DISCRT"_sym; }
        static const ::rt::Symbol& NETDISCRT() { return "NETDISCRT"_sym; }
        static const ::rt::Symbol& DISCTYPE() { return "DISCTYPE"_sym; }
        static const ::rt::Symbol& SDISCTYPE() { return "SDISCTYPE"_sym; }
        static const ::rt::Symbol& SDISCRT() { return "SDISCRT"_sym; }
        static const ::rt::Symbol& LOTDISC() { return "LOTDISC"_sym; }
        static const ::rt::Symbol& PART() { return "PART"_sym; }
        static const ::rt::Symbol& STCARGO() { return "STCARGO"_sym; }
        static const ::rt::Symbol& STSTOCKIST() { return "STSTOCKIST"_sym; }
        static const ::rt::Symbol& STMRP() { return "STMRP"_sym; }
        static const ::rt::Symbol& STLOCCODE() { return "STLOCCODE"_sym; }
        static const ::rt::Symbol& TOTQTY2() { return "TOTQTY2"_sym; }
        static const ::rt::Symbol& CONVFACTOR() { return "CONVFACTOR"_sym; }
        // Easily confused with STSEQNO and STOSEQNO above, as STISEQSR below is with STSEQSR. Each
        // is a valid name with the same return type, so the compiler does not notice when one is
        // used for another.
        static const ::rt::Symbol& STISEQNO() { return "STISEQNO"_sym; }
        static const ::rt::Symbol& STISEQSR() { return "STISEQSR"_sym; }
        static const ::rt::Symbol& EXPIRY() { return "EXPIRY"_sym; }
        static const ::rt::Symbol& TPR() { return "TPR"_sym; }
        static const ::rt::Symbol& NETRT() { return "NETRT"_sym; }
        static const ::rt::Symbol& NETRTINCTX() { return "NETRTINCTX"_sym; }
        static const ::rt::Symbol& LT() { return "LT"_sym; }
        static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
        static const ::rt::Symbol& CDISCBASIS() { return "CDISCBASIS"_sym; }
        static const ::rt::Symbol& NDISCBASIS() { return "NDISCBASIS"_sym; }
        static const ::rt::Symbol& LOTNO() { return "LOTNO"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// EXPDMST: its members, its orders (Tag).
struct EXPDMST {
    struct Msg {
        // Stands for the accessor only. The lower-case fielddesc() override in the class is an
        // ordinary C++ virtual that calls FIELDDESC() and passes the result through rows_of; it
        // has no symbol here.
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // Orders are named by an rt::Value built from the text at each call and returned by value,
    // unlike members and fields, which are symbols returned by reference. A caller that needs the
    // name more than once can keep its own copy.
    struct Tag {
        static ::rt::Value EXPD_CD() { return ::rt::Value("EXPD_CD"); }
    };

    // No field names are given for this table, so names::EXPDMST::Fld::PDCD(), for example, does
    // not compile, although PDCD is a field name in EXSTOCK.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
};

// LPEXPO: its fields, its orders (Tag).
struct LPEXPO {
    // With one row per value, COLUMNID and FIELDID say what the content of VALUE is, and the DOC
    // names say which document it belongs to. A document is therefore put together from several
    // rows and not read from one.
    struct Fld {
        static const ::rt::Symbol& DOCSR() { return "DOCSR"_sym; }
        static const ::rt::Symbol& DOCSEQNO() { return "DOCSEQNO"_sym; }
        static const ::rt::Symbol& DOCISEQNO() { return "DOCISEQNO"_sym; }
        static const ::rt::Symbol& TRNTYPE() { return "TRNTYPE"_sym; }
        static const ::rt::Symbol& COLUMNID() { return "COLUMNID"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
        static const ::rt::Symbol& FIELDID() { return "FIELDID"_sym; }
    };

    struct Tag {
        static ::rt::Value LP_NO() { return ::rt::Value("LP_NO"); }
        static ::rt::Value LP_FIELD() { return ::rt::Value("LP_FIELD"); }
    };

    // LPEXPO lists no accessors or methods of its own, so even Msg stays incomplete. Adding an
    // RT_ACCESS or RT_METHOD to the class is what gives it a body when the names are written
    // again.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// COLLINK: its fields, its orders (Tag).
struct COLLINK {
    // COLUMNID and FIELDID have the same texts as in LPEXPO, but here they are paired under a
    // SUPCD, so the same column id can be linked differently for different suppliers. A lookup by
    // column id alone would not tell them apart.
    struct Fld {
        static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
        static const ::rt::Symbol& COLUMNID() { return "COLUMNID"_sym; }
        static const ::rt::Symbol& FIELDID() { return "FIELDID"_sym; }
    };

    struct Tag {
        static ::rt::Value COL_CD() { return ::rt::Value("COL_CD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// EXINVHDR: its fields, its orders (Tag).
struct EXINVHDR {
    // EXINVSEQNO and EXINVDATE occur again in EXINVDTL and are the two field names the header and
    // detail tables share for identifying an invoice. The other shared names are DISCOUNT and
    // CARGO.
    struct Fld {
        static const ::rt::Symbol& EXINVSEQNO() { return "EXINVSEQNO"_sym; }
        static const ::rt::Symbol& EXINVDATE() { return "EXINVDATE"_sym; }
        static const ::rt::Symbol& CUCD() { return "CUCD"_sym; }
        static const ::rt::Symbol& CUNAME() { return "CUNAME"_sym; }
        static const ::rt::Symbol& PYMTMODE() { return "PYMTMODE"_sym; }
        static const ::rt::Symbol& ORDNO() { return "ORDNO"_sym; }
        static const ::rt::Symbol& ORDATE() { return "ORDATE"_sym; }
        static const ::rt::Symbol& BANKNM() { return "BANKNM"_sym; }
        static const ::rt::Symbol& CHLNNO() { return "CHLNNO"_sym; }
        static const ::rt::Symbol& CHLNDT() { return "CHLNDT"_sym; }
        static const ::rt::Symbol& PERMITNO() { return "PERMITNO"_sym; }
        static const ::rt::Symbol& TRANS() { return "TRANS"_sym; }
        static const ::rt::Symbol& LRNO() { return "LRNO"_sym; }
        static const ::rt::Symbol& LRDATE() { return "LRDATE"_sym; }
        static const ::rt::Symbol& CASES() { return "CASES"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
        static const ::rt::Symbol& FREIGHT() { return "FREIGHT"_sym; }
        static const ::rt::Symbol& OCTROI() { return "OCTROI"_sym; }
        static const ::rt::Symbol& DISCOUNT() { return "DISCOUNT"_sym; }
        // Spelled DUEDATE here but DUEDT in EXPIHDR and PIHDRLP. A copy between sale and purchase
        // headers that pairs fields by equal names would pass over it, so it needs an explicit
        // pairing.
        static const ::rt::Symbol& DUEDATE() { return "DUEDATE"_sym; }
        static const ::rt::Symbol& OTHADJ() { return "OTHADJ"_sym; }
        static const ::rt::Symbol& CARGO() { return "CARGO"_sym; }
    };

    // The order names belong to this table alone: EXINVDTL has EXDTL_NO and EXDTL_DT instead. Take
    // the tag from the scope of the table being ordered, since the plain text carries no check of
    // its own.
    struct Tag {
        static ::rt::Value EXINV_NO() { return ::rt::Value("EXINV_NO"); }
        static ::rt::Value EXINV_DT() { return ::rt::Value("EXINV_DT"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// EXINVDTL: its fields, its orders (Tag).
struct EXINVDTL {
    struct Fld {
        static const ::rt::Symbol& EXINVSEQNO() { return "EXINVSEQNO"_sym; }
        static const ::rt::Symbol& EXINVDATE() { return "EXINVDATE"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& TOTQTY1() { return "TOTQTY1"_sym; }
        static const ::rt::Symbol& TOTQTY2() { return "TOTQTY2"_sym; }
        static const ::rt::Symbol& SCHBASEQTY() { return "SCHBASEQTY"_sym; }
        static const ::rt::Symbol& SCHFREEQTY() { return "SCHFREEQTY"_sym; }
        // REPLQTY, BOXSIZE and CARGO lack the ST prefix that EXSTOCK gives to STREPLQTY, STBOXSIZE
        // and STCARGO, while RATE, EXPIRY and TPR are spelled alike in both. Moving a line between
        // the two tables therefore takes a map of names for some fields.
        static const ::rt::Symbol& REPLQTY() { return "REPLQTY"_sym; }
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
        static const ::rt::Symbol& LT() { return "LT"_sym; }
        static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
        static const ::rt::Symbol& BOXSIZE() { return "BOXSIZE"_sym; }
        static const ::rt::Symbol& RATE() { return "RATE"_sym; }
        static const ::rt::Symbol& EXPIRY() { return "EXPIRY"_sym; }
        static const ::rt::Symbol& DISCOUNT() { return "DISCOUNT"_sym; }
        static const ::rt::Symbol& DISCTPR() { return "DISCTPR"_sym; }
        static const ::rt::Symbol& DISCTYPE() { return "DISCTYPE"_sym; }
        static const ::rt::Symbol& SDISCRT() { return "SDISCRT"_sym; }
        static const ::rt::Symbol& SDISCTYPE() { return "SDISCTYPE"_sym; }
        static const ::rt::Symbol& LOTDISC() { return "LOTDISC"_sym; }
        static const ::rt::Symbol& TPR() { return "TPR"_sym; }
        static const ::rt::Symbol& CARGO() { return "CARGO"_sym; }
    };

    struct Tag {
        static ::rt::Value EXDTL_NO() { return ::rt::Value("EXDTL_NO"); }
        static ::rt::Value EXDTL_PB() { return ::rt::Value("EXDTL_PB"); }
        static ::rt::Value EXDTL_DT() { return ::rt::Value("EXDTL_DT"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// PIHDRLP: its fields, its orders (Tag).
struct PIHDRLP {
    // Holds the eleven names of EXPIHDR and fifteen more, among them PHDATE and the CHEQUE and CN
    // groups. It has no PARTYCD, INVSSR or INVSEQNO accessors, so code written against those
    // members cannot be used on this class as it stands.
    struct Fld {
        static const ::rt::Symbol& PHSSR() { return "PHSSR"_sym; }
        static const ::rt::Symbol& PHSEQNO() { return "PHSEQNO"_sym; }
        static const ::rt::Symbol& PHDATE() { return "PHDATE"_sym; }
        static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
        static const ::rt::Symbol& BILLNO() { return "BILLNO"_sym; }
        static const ::rt::Symbol& BILLDT() { return "BILLDT"_sym; }
        static const ::rt::Symbol& CDISCBASIS() { return "CDISCBASIS"_sym; }
        static const ::rt::Symbol& PYMTMODE() { return "PYMTMODE"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
        static const ::rt::Symbol& DISCRT() { return "DISCRT"_sym; }
        static const ::rt::Symbol& OTHADJ() { return "OTHADJ"_sym; }
        static const ::rt::Symbol& DUEDT() { return "DUEDT"_sym; }
        static const ::rt::Symbol& CHEQUENO() { return "CHEQUENO"_sym; }
        static const ::rt::Symbol& CHEQUEDT() { return "CHEQUEDT"_sym; }
        static const ::rt::Symbol& BANKNM() { return "BANKNM"_sym; }
        static const ::rt::Symbol& CHEQUEAMT() { return "CHEQUEAMT"_sym; }
        static const ::rt::Symbol& CRDRAMT() { return "CRDRAMT"_sym; }
        static const ::rt::Symbol& DISCAMT() { return "DISCAMT"_sym; }
        static const ::rt::Symbol& TAXAMT() { return "TAXAMT"_sym; }
        static const ::rt::Symbol& PURRTINCTX() { return "PURRTINCTX"_sym; }
        static const ::rt::Symbol& TAXAC() { return "TAXAC"_sym; }
        static const ::rt::Symbol& CNSR() { return "CNSR"_sym; }
        static const ::rt::Symbol& CNSSR() { return "CNSSR"_sym; }
        static const ::rt::Symbol& CNSEQNO() { return "CNSEQNO"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
    };

    struct Tag {
        static ::rt::Value PH_NO() { return ::rt::Value("PH_NO"); }
        static ::rt::Value PH_DT() { return ::rt::Value("PH_DT"); }
        static ::rt::Value PH_SD() { return ::rt::Value("PH_SD"); }
        static ::rt::Value PH_SUP() { return ::rt::Value("PH_SUP"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// STOCKLP: its members, its fields, its orders (Tag).
struct STOCKLP {
    struct Msg {
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
    };

    // A name here is no proof that the running table has the column: the class builds its layout
    // in FIELDDESC and includes some columns only under certain settings. The function still
    // compiles and returns its symbol when the column is absent, so code that touches an optional
    // column must check the same condition first.
    struct Fld {
        static const ::rt::Symbol& STSR() { return "STSR"_sym; }
        static const ::rt::Symbol& STSEQSR() { return "STSEQSR"_sym; }
        static const ::rt::Symbol& STSEQNO() { return "STSEQNO"_sym; }
        static const ::rt::Symbol& STISEQNO() { return "STISEQNO"_sym; }
        static const ::rt::Symbol& STISEQSR() { return "STISEQSR"_sym; }
        static const ::rt::Symbol& STOSEQNO() { return "STOSEQNO"_sym; }
        static const ::rt::Symbol& STDATE() { return "STDATE"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& TOTQTY1() { return "TOTQTY1"_sym; }
        static const ::rt::Symbol& TOTQTY2() { return "TOTQTY2"_sym; }
        static const ::rt::Symbol& SCHBASEQTY() { return "SCHBASEQTY"_sym; }
        static const ::rt::Symbol& SCHFREEQTY() { return "SCHFREEQTY"_sym; }
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
        static const ::rt::Symbol& CONVFACTOR() { return "CONVFACTOR"_sym; }
        static const ::rt::Symbol& EXPIRY() { return "EXPIRY"_sym; }
        static const ::rt::Symbol& RATE() { return "RATE"_sym; }
        static const ::rt::Symbol& TPR() { return "TPR"_sym; }
        static const ::rt::Symbol& NETRT() { return "NETRT"_sym; }
        static const ::rt::Symbol& NETRTINCTX() { return "NETRTINCTX"_sym; }
        static const ::rt::Symbol& LT() { return "LT"_sym; }
        static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
        static const ::rt::Symbol& DISCRT() { return "DISCRT"_sym; }
        static const ::rt::Symbol& CDISCBASIS() { return "CDISCBASIS"_sym; }
        static const ::rt::Symbol& NDISCBASIS() { return "NDISCBASIS"_sym; }
        static const ::rt::Symbol& DISCTYPE() { return "DISCTYPE"_sym; }
        static const ::rt::Symbol& NETDISCRT() { return "NETDISCRT"_sym; }
        static const ::rt::Symbol& SDISCRT() { return "SDISCRT"_sym; }
        static const ::rt::Symbol& SDISCTYPE() { return "SDISCTYPE"_sym; }
        static const ::rt::Symbol& LOTDISC() { return "LOTDISC"_sym; }
        static const ::rt::Symbol& PART() { return "PART"_sym; }
        static const ::rt::Symbol& LOTNO() { return "LOTNO"_sym; }
    };

    // Only the order names are fixed here; the key expressions behind them are not part of these
    // scopes. Renaming a tag means changing both the text and the function, and each caller that
    // uses it.
    struct Tag {
        static ::rt::Value ST_NO() { return ::rt::Value("ST_NO"); }
        static ::rt::Value ST_PB() { return ::rt::Value("ST_PB"); }
        static ::rt::Value ST_DT() { return ::rt::Value("ST_DT"); }
        static ::rt::Value ST_IS() { return ::rt::Value("ST_IS"); }
        static ::rt::Value ST_TX() { return ::rt::Value("ST_TX"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// CNDTLLP: its fields, its orders (Tag).
struct CNDTLLP {
    // Words such as TYPE, AMOUNT and REMARKS are general enough to clash with macros or other
    // identifiers. Scoping them under Fld keeps them clear of other identifiers, but a macro of
    // the same name would still replace them, because the preprocessor ignores scopes.
    struct Fld {
        static const ::rt::Symbol& CNSERIES() { return "CNSERIES"_sym; }
        static const ::rt::Symbol& CDSSR() { return "CDSSR"_sym; }
        static const ::rt::Symbol& CDSEQNO() { return "CDSEQNO"_sym; }
        static const ::rt::Symbol& CDISEQNO() { return "CDISEQNO"_sym; }
        static const ::rt::Symbol& CDDATE() { return "CDDATE"_sym; }
        static const ::rt::Symbol& TYPE() { return "TYPE"_sym; }
        static const ::rt::Symbol& BASEQTY() { return "BASEQTY"_sym; }
        static const ::rt::Symbol& LOWUNIT() { return "LOWUNIT"_sym; }
        static const ::rt::Symbol& FREEQTY() { return "FREEQTY"_sym; }
        static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
        static const ::rt::Symbol& LESSBY() { return "LESSBY"_sym; }
        static const ::rt::Symbol& POSTAC() { return "POSTAC"_sym; }
        static const ::rt::Symbol& TAXAC() { return "TAXAC"_sym; }
        // Spelled without a prefix, whereas the stock lines of EXSTOCK use STMRP. TPR, by
        // contrast, has the same text in both tables.
        static const ::rt::Symbol& MRP() { return "MRP"_sym; }
        static const ::rt::Symbol& TPR() { return "TPR"_sym; }
        static const ::rt::Symbol& REMARKS() { return "REMARKS"_sym; }
        static const ::rt::Symbol& CDRTTYPE() { return "CDRTTYPE"_sym; }
        static const ::rt::Symbol& CDINVSTSR() { return "CDINVSTSR"_sym; }
        static const ::rt::Symbol& CDINVSSR() { return "CDINVSSR"_sym; }
        static const ::rt::Symbol& CDINVNO() { return "CDINVNO"_sym; }
        static const ::rt::Symbol& CDPARTYCD() { return "CDPARTYCD"_sym; }
    };

    struct Tag {
        static ::rt::Value CD_NO() { return ::rt::Value("CD_NO"); }
        static ::rt::Value CD_SINO() { return ::rt::Value("CD_SINO"); }
        static ::rt::Value CD_ST() { return ::rt::Value("CD_ST"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::EXPIHDR> : ::names::EXPIHDR {};
// The struct in names must be complete by this point because it is a base class here, while the
// table class may still be only declared. The leading :: picks the global class, and struct
// inheritance is public by default, so Msg, Fld and the other scopes can be reached through the
// specialisation.
template <>
struct rt::ClassNames<::EXSTOCK> : ::names::EXSTOCK {};
template <>
struct rt::ClassNames<::EXPDMST> : ::names::EXPDMST {};
// Incomplete scopes are inherited too: ClassNames<::LPEXPO>::Msg names a type but has no members,
// just as names::LPEXPO::Msg does.
template <>
struct rt::ClassNames<::LPEXPO> : ::names::LPEXPO {};
template <>
struct rt::ClassNames<::COLLINK> : ::names::COLLINK {};
template <>
struct rt::ClassNames<::EXINVHDR> : ::names::EXINVHDR {};
template <>
struct rt::ClassNames<::EXINVDTL> : ::names::EXINVDTL {};
template <>
struct rt::ClassNames<::PIHDRLP> : ::names::PIHDRLP {};
template <>
struct rt::ClassNames<::STOCKLP> : ::names::STOCKLP {};
// A table added to the header needs all three parts: the global declaration, the struct in names
// and a specialisation like this one. Without the last, RT_CLASS would get whatever the general
// ClassNames template offers and not the names above.
template <>
struct rt::ClassNames<::CNDTLLP> : ::names::CNDTLLP {};
