// Written by cmake/declared_classes.py from src/tables/kn-stock/notes.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Turns the member, field and order names of the six note classes into small inline functions, so
// a misspelt name fails to compile where a misspelt string literal would pass. The structs in
// namespace names share their spelling with the classes declared here, and the rt::ClassNames
// specialisations at the end tie each class to its struct. Those use the classes just as template
// arguments, so these forward declarations are enough and notes.h can include the header before it
// defines the classes. Every function builds its result from the literal in its body, so no call
// has to come before another.
class CRDRHDRSERVER;
class CRDRHDR;
class CR2HDR;
class CRDRDTLSERVER;
class CRDRDTL;
class CR2DTL;

namespace names {

// CRDRHDRSERVER: its members, its fields.
struct CRDRHDRSERVER {
    // Msg holds what CRDRHDRSERVER names in its RT_IVAR and RT_ACCESS lists: the attached tables,
    // the flag and the three computed texts. POSTCHANGE is declared in that class but stands in no
    // list there, so its symbol is found in the Msg of CRDRHDR and of CR2HDR instead. The private
    // helper party_field has no symbol either.
    struct Msg {
        static const ::rt::Symbol& SUPTBL() { return "SUPTBL"_sym; }
        static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
        static const ::rt::Symbol& LOCTBL() { return "LOCTBL"_sym; }
        // The flag starts false in CRDRHDRSERVER and is true in the supplier-note table. Both
        // header tables inherit it, so code that holds a table of either kind can ask for this one
        // symbol to tell them apart.
        static const ::rt::Symbol& LCR2HDR() { return "LCR2HDR"_sym; }
        static const ::rt::Symbol& CHCUSTNAME() { return "CHCUSTNAME"_sym; }
        static const ::rt::Symbol& CHSTATION() { return "CHSTATION"_sym; }
        static const ::rt::Symbol& CHLOCATION() { return "CHLOCATION"_sym; }
    };

    // The 32 header fields, kept at the server level so that code written for CRDRHDRSERVER can
    // name a field without knowing which of the two tables it has. CRDRHDR and CR2HDR repeat the
    // same 32 names. No name is longer than ten characters, the limit for a field name in a DBF
    // file, which is why some look cut short, as CHSICMSERI does.
    struct Fld {
        static const ::rt::Symbol& CHSERIES() { return "CHSERIES"_sym; }
        static const ::rt::Symbol& CHSEQNO() { return "CHSEQNO"_sym; }
        static const ::rt::Symbol& CHDATE() { return "CHDATE"_sym; }
        static const ::rt::Symbol& CHREFNO() { return "CHREFNO"_sym; }
        static const ::rt::Symbol& CHPOSTING() { return "CHPOSTING"_sym; }
        static const ::rt::Symbol& CHADJ() { return "CHADJ"_sym; }
        static const ::rt::Symbol& CHREFDATE() { return "CHREFDATE"_sym; }
        static const ::rt::Symbol& CHREPLDATE() { return "CHREPLDATE"_sym; }
        static const ::rt::Symbol& CHSTOCKIST() { return "CHSTOCKIST"_sym; }
        static const ::rt::Symbol& CHSICMSR() { return "CHSICMSR"_sym; }
        static const ::rt::Symbol& CHSICMNO() { return "CHSICMNO"_sym; }
        static const ::rt::Symbol& CHNETAMT() { return "CHNETAMT"_sym; }
        static const ::rt::Symbol& CHREPLBAL() { return "CHREPLBAL"_sym; }
        static const ::rt::Symbol& CHPHSEQNO() { return "CHPHSEQNO"_sym; }
        static const ::rt::Symbol& CHRTTYPE() { return "CHRTTYPE"_sym; }
        static const ::rt::Symbol& CHGRNO() { return "CHGRNO"_sym; }
        static const ::rt::Symbol& CHGRDATE() { return "CHGRDATE"_sym; }
        static const ::rt::Symbol& CHTRANS() { return "CHTRANS"_sym; }
        static const ::rt::Symbol& CHPMNAME() { return "CHPMNAME"_sym; }
        static const ::rt::Symbol& CHURCODE() { return "CHURCODE"_sym; }
        static const ::rt::Symbol& CHTIME() { return "CHTIME"_sym; }
        static const ::rt::Symbol& CHPRINTED() { return "CHPRINTED"_sym; }
        static const ::rt::Symbol& CHTXSEQNO() { return "CHTXSEQNO"_sym; }
        static const ::rt::Symbol& CHLOCCODE() { return "CHLOCCODE"_sym; }
        static const ::rt::Symbol& CHSSR() { return "CHSSR"_sym; }
        static const ::rt::Symbol& CHCASES() { return "CHCASES"_sym; }
        static const ::rt::Symbol& CHLOOSECS() { return "CHLOOSECS"_sym; }
        static const ::rt::Symbol& CHREMARK() { return "CHREMARK"_sym; }
        static const ::rt::Symbol& CHSICMSERI() { return "CHSICMSERI"_sym; }
        static const ::rt::Symbol& CHPHSSR() { return "CHPHSSR"_sym; }
        static const ::rt::Symbol& CHMODIFYDT() { return "CHMODIFYDT"_sym; }
        static const ::rt::Symbol& CHMODIFYTM() { return "CHMODIFYTM"_sym; }
    };

    // These scopes are declared without a body because CRDRHDRSERVER has nothing to put in them.
    // The names still exist, so each of the six structs has the same set of Msg, Fld, Ctl, Ids,
    // Var and Tag. Using a member of an empty one, such as Ctl::X, stops the compiler on an
    // incomplete type. Tag is among them here, as the orders belong to the tables CRDRHDR and
    // CR2HDR.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CRDRHDR: its members, its fields, its orders (Tag).
struct CRDRHDR {
    // Holds just the names that CRDRHDR lists itself. This struct does not derive from
    // names::CRDRHDRSERVER, so CUSTTBL or CHCUSTNAME has to be taken from the server's Msg,
    // although the class CRDRHDR inherits those members.
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        // CRDRHDR lists POSTCHANGE in its RT_METHOD without declaring it again: the body it
        // reaches is the one inherited from CRDRHDRSERVER. CR2HDR does the same, so a change to
        // that body affects both header tables.
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // The same names in the same sequence as in CRDRHDRSERVER. A symbol taken here comes from the
    // same literal as the one taken there: both CHDATE functions evaluate "CHDATE"_sym, so either
    // spelling of the scope asks for the same field name.
    struct Fld {
        static const ::rt::Symbol& CHSERIES() { return "CHSERIES"_sym; }
        static const ::rt::Symbol& CHSEQNO() { return "CHSEQNO"_sym; }
        static const ::rt::Symbol& CHDATE() { return "CHDATE"_sym; }
        static const ::rt::Symbol& CHREFNO() { return "CHREFNO"_sym; }
        static const ::rt::Symbol& CHPOSTING() { return "CHPOSTING"_sym; }
        static const ::rt::Symbol& CHADJ() { return "CHADJ"_sym; }
        static const ::rt::Symbol& CHREFDATE() { return "CHREFDATE"_sym; }
        static const ::rt::Symbol& CHREPLDATE() { return "CHREPLDATE"_sym; }
        static const ::rt::Symbol& CHSTOCKIST() { return "CHSTOCKIST"_sym; }
        static const ::rt::Symbol& CHSICMSR() { return "CHSICMSR"_sym; }
        static const ::rt::Symbol& CHSICMNO() { return "CHSICMNO"_sym; }
        static const ::rt::Symbol& CHNETAMT() { return "CHNETAMT"_sym; }
        static const ::rt::Symbol& CHREPLBAL() { return "CHREPLBAL"_sym; }
        static const ::rt::Symbol& CHPHSEQNO() { return "CHPHSEQNO"_sym; }
        static const ::rt::Symbol& CHRTTYPE() { return "CHRTTYPE"_sym; }
        static const ::rt::Symbol& CHGRNO() { return "CHGRNO"_sym; }
        static const ::rt::Symbol& CHGRDATE() { return "CHGRDATE"_sym; }
        static const ::rt::Symbol& CHTRANS() { return "CHTRANS"_sym; }
        static const ::rt::Symbol& CHPMNAME() { return "CHPMNAME"_sym; }
        static const ::rt::Symbol& CHURCODE() { return "CHURCODE"_sym; }
        static const ::rt::Symbol& CHTIME() { return "CHTIME"_sym; }
        static const ::rt::Symbol& CHPRINTED() { return "CHPRINTED"_sym; }
        static const ::rt::Symbol& CHTXSEQNO() { return "CHTXSEQNO"_sym; }
        static const ::rt::Symbol& CHLOCCODE() { return "CHLOCCODE"_sym; }
        static const ::rt::Symbol& CHSSR() { return "CHSSR"_sym; }
        static const ::rt::Symbol& CHCASES() { return "CHCASES"_sym; }
        static const ::rt::Symbol& CHLOOSECS() { return "CHLOOSECS"_sym; }
        static const ::rt::Symbol& CHREMARK() { return "CHREMARK"_sym; }
        static const ::rt::Symbol& CHSICMSERI() { return "CHSICMSERI"_sym; }
        static const ::rt::Symbol& CHPHSSR() { return "CHPHSSR"_sym; }
        static const ::rt::Symbol& CHMODIFYDT() { return "CHMODIFYDT"_sym; }
        static const ::rt::Symbol& CHMODIFYTM() { return "CHMODIFYTM"_sym; }
    };

    // Orders are handed out as rt::Value and not as symbols, because SETORDER takes its order as a
    // const rt::Value&. The result of Tag::CH_NO() can be passed to it directly. Each call builds
    // a new value and returns it by value, unlike Msg and Fld, which return references.
    struct Tag {
        static ::rt::Value CH_NO() { return ::rt::Value("CH_NO"); }
        static ::rt::Value CH_ST() { return ::rt::Value("CH_ST"); }
        static ::rt::Value CH_DT() { return ::rt::Value("CH_DT"); }
    };

    // Declared without a body: CRDRHDR has members, fields and orders, but no names for these
    // three scopes.
    struct Ctl;
    struct Ids;
    struct Var;
};

// CR2HDR: its members, its fields, its orders (Tag).
struct CR2HDR {
    // Besides the two names it has in common with CRDRHDR, the supplier-note header lists INIT,
    // OPEN and SETORDER, the methods that it declares for itself. A caller that looks for one of
    // these three in names::CRDRHDR::Msg gets a compile error.
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
        // SETORDER is a C++ override as well as a listed method, so a call through the PDBFSERVER
        // interface and a call by this symbol are both meant for CR2HDR's own version, the one
        // that accepts the customer table's order names.
        static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
    };

    // The same 32 names as in CRDRHDR, though not in the same sequence. Fields are asked for by
    // name, so a place in this list says nothing about a field's position in the customer table.
    // Code that copies a header from one table to the other should pair the fields by name.
    struct Fld {
        static const ::rt::Symbol& CHSERIES() { return "CHSERIES"_sym; }
        static const ::rt::Symbol& CHSEQNO() { return "CHSEQNO"_sym; }
        static const ::rt::Symbol& CHDATE() { return "CHDATE"_sym; }
        static const ::rt::Symbol& CHREFNO() { return "CHREFNO"_sym; }
        static const ::rt::Symbol& CHPOSTING() { return "CHPOSTING"_sym; }
        static const ::rt::Symbol& CHADJ() { return "CHADJ"_sym; }
        static const ::rt::Symbol& CHREFDATE() { return "CHREFDATE"_sym; }
        static const ::rt::Symbol& CHREPLDATE() { return "CHREPLDATE"_sym; }
        static const ::rt::Symbol& CHSTOCKIST() { return "CHSTOCKIST"_sym; }
        static const ::rt::Symbol& CHSICMSR() { return "CHSICMSR"_sym; }
        static const ::rt::Symbol& CHSICMNO() { return "CHSICMNO"_sym; }
        static const ::rt::Symbol& CHNETAMT() { return "CHNETAMT"_sym; }
        static const ::rt::Symbol& CHREPLBAL() { return "CHREPLBAL"_sym; }
        static const ::rt::Symbol& CHPHSEQNO() { return "CHPHSEQNO"_sym; }
        static const ::rt::Symbol& CHRTTYPE() { return "CHRTTYPE"_sym; }
        static const ::rt::Symbol& CHGRNO() { return "CHGRNO"_sym; }
        static const ::rt::Symbol& CHGRDATE() { return "CHGRDATE"_sym; }
        static const ::rt::Symbol& CHTRANS() { return "CHTRANS"_sym; }
        static const ::rt::Symbol& CHPMNAME() { return "CHPMNAME"_sym; }
        static const ::rt::Symbol& CHURCODE() { return "CHURCODE"_sym; }
        static const ::rt::Symbol& CHTIME() { return "CHTIME"_sym; }
        static const ::rt::Symbol& CHPRINTED() { return "CHPRINTED"_sym; }
        static const ::rt::Symbol& CHLOCCODE() { return "CHLOCCODE"_sym; }
        static const ::rt::Symbol& CHSSR() { return "CHSSR"_sym; }
        static const ::rt::Symbol& CHCASES() { return "CHCASES"_sym; }
        static const ::rt::Symbol& CHLOOSECS() { return "CHLOOSECS"_sym; }
        static const ::rt::Symbol& CHREMARK() { return "CHREMARK"_sym; }
        // CHTXSEQNO comes after CHREMARK here, while in CRDRHDR it comes straight after CHPRINTED.
        // It is the one field whose place differs between the two header lists.
        static const ::rt::Symbol& CHTXSEQNO() { return "CHTXSEQNO"_sym; }
        static const ::rt::Symbol& CHSICMSERI() { return "CHSICMSERI"_sym; }
        static const ::rt::Symbol& CHPHSSR() { return "CHPHSSR"_sym; }
        static const ::rt::Symbol& CHMODIFYDT() { return "CHMODIFYDT"_sym; }
        static const ::rt::Symbol& CHMODIFYTM() { return "CHMODIFYTM"_sym; }
    };

    // Two sets of names for three orders. The first three are the supplier table's own tags, in
    // mixed case. C++ tells case apart, so Ch2_no() compiles and CH2_NO() does not, and the string
    // it returns keeps the same mixed case.
    struct Tag {
        static ::rt::Value Ch2_no() { return ::rt::Value("Ch2_no"); }
        static ::rt::Value Ch2_st() { return ::rt::Value("Ch2_st"); }
        static ::rt::Value Ch2_dt() { return ::rt::Value("Ch2_dt"); }
        // From here on the names are the customer table's, spelt as in CRDRHDR's Tag. Code that
        // asks for Tag::CH_NO() therefore compiles for either class and passes the text "CH_NO" in
        // both cases; it is CR2HDR's SETORDER that accepts this text for the supplier table.
        static ::rt::Value CH_NO() { return ::rt::Value("CH_NO"); }
        static ::rt::Value CH_ST() { return ::rt::Value("CH_ST"); }
        static ::rt::Value CH_DT() { return ::rt::Value("CH_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// CRDRDTLSERVER: its members, its fields.
struct CRDRDTLSERVER {
    // Symbols for 26 members of the line server: three instance variables, nine computed values
    // and fourteen methods. The lower-case C++ helpers, such as cd_amount_of_invoice, is_pending
    // and tax_feed, have none, so they are reached by a direct C++ call and not through a symbol
    // from this scope.
    struct Msg {
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        // Plays the part for the line tables that LCR2HDR plays for the headers. It is a separate
        // member of a separate class, so setting one of the flags does not set the other.
        static const ::rt::Symbol& LCR2DTL() { return "LCR2DTL"_sym; }
        static const ::rt::Symbol& CDBOXLOOSEFLAG() { return "CDBOXLOOSEFLAG"_sym; }
        static const ::rt::Symbol& CDBOXLOOSEQTY() { return "CDBOXLOOSEQTY"_sym; }
        static const ::rt::Symbol& CDSCHEME() { return "CDSCHEME"_sym; }
        static const ::rt::Symbol& PRODUCTCODE() { return "PRODUCTCODE"_sym; }
        static const ::rt::Symbol& CDPRICEDETAIL() { return "CDPRICEDETAIL"_sym; }
        static const ::rt::Symbol& CDABSAMOUNT() { return "CDABSAMOUNT"_sym; }
        static const ::rt::Symbol& CDPDACNAME() { return "CDPDACNAME"_sym; }
        static const ::rt::Symbol& CDPDPACKSTATION() { return "CDPDPACKSTATION"_sym; }
        static const ::rt::Symbol& CDDISCTPRDISP() { return "CDDISCTPRDISP"_sym; }
        static const ::rt::Symbol& ISPENDING() { return "ISPENDING"_sym; }
        // Kept apart from ISPENDING because the two build different invoice keys: this form leaves
        // out the entry series. Text collected by one will not match keys built by the other, so a
        // caller must choose the method that suits the kind of note table.
        static const ::rt::Symbol& ISPENDINGRET() { return "ISPENDINGRET"_sym; }
        static const ::rt::Symbol& ISPENDINGREPL() { return "ISPENDINGREPL"_sym; }
        static const ::rt::Symbol& ALLCRDRNOARRAYOFINVOICE() { return "ALLCRDRNOARRAYOFINVOICE"_sym; }
        static const ::rt::Symbol& GETCDACARRAYINVOICE() { return "GETCDACARRAYINVOICE"_sym; }
        static const ::rt::Symbol& UPDCDACARRAY() { return "UPDCDACARRAY"_sym; }
        static const ::rt::Symbol& CDTOTAXSYSINVOICE() { return "CDTOTAXSYSINVOICE"_sym; }
        static const ::rt::Symbol& CALCRECAMT() { return "CALCRECAMT"_sym; }
        static const ::rt::Symbol& GETPDCRDRARRAY() { return "GETPDCRDRARRAY"_sym; }
        static const ::rt::Symbol& UPDATESTOCKFORONEREC() { return "UPDATESTOCKFORONEREC"_sym; }
        static const ::rt::Symbol& CHECKNEWSTOCK() { return "CHECKNEWSTOCK"_sym; }
        // This name and the two after it belong to public methods of CRDRDTLSERVER that stand
        // outside its RT_ACCESS and RT_METHOD lists. They take their arguments as typed C++
        // parameters, and each has a symbol here all the same.
        static const ::rt::Symbol& GETCDAMTINVOICE() { return "GETCDAMTINVOICE"_sym; }
        static const ::rt::Symbol& GETCDAMTDIRECT() { return "GETCDAMTDIRECT"_sym; }
        static const ::rt::Symbol& SICMNODIRECT() { return "SICMNODIRECT"_sym; }
    };

    // The 43 line fields, named once for code that works on CRDRDTLSERVER and so on the lines of
    // both kinds of note. CRDRDTL and CR2DTL repeat the same 43 names. As with the headers, none
    // is longer than ten characters.
    struct Fld {
        static const ::rt::Symbol& CDSERIES() { return "CDSERIES"_sym; }
        static const ::rt::Symbol& CDSEQNO() { return "CDSEQNO"_sym; }
        static const ::rt::Symbol& CDDATE() { return "CDDATE"_sym; }
        static const ::rt::Symbol& CDTYPE() { return "CDTYPE"_sym; }
        static const ::rt::Symbol& CDPDCODE() { return "CDPDCODE"_sym; }
        static const ::rt::Symbol& CDBHNO() { return "CDBHNO"_sym; }
        static const ::rt::Symbol& CDPART() { return "CDPART"_sym; }
        static const ::rt::Symbol& CDQTY() { return "CDQTY"_sym; }
        static const ::rt::Symbol& CDLOWUNIT() { return "CDLOWUNIT"_sym; }
        static const ::rt::Symbol& CDBOXSIZE() { return "CDBOXSIZE"_sym; }
        static const ::rt::Symbol& CDBASEQTY() { return "CDBASEQTY"_sym; }
        static const ::rt::Symbol& CDFREEQTY() { return "CDFREEQTY"_sym; }
        static const ::rt::Symbol& CDDISCOUNT() { return "CDDISCOUNT"_sym; }
        static const ::rt::Symbol& CDDISCTPR() { return "CDDISCTPR"_sym; }
        static const ::rt::Symbol& CDDISCTYPE() { return "CDDISCTYPE"_sym; }
        static const ::rt::Symbol& CDSDISCTYP() { return "CDSDISCTYP"_sym; }
        static const ::rt::Symbol& CDSDISCOUN() { return "CDSDISCOUN"_sym; }
        static const ::rt::Symbol& CDLOTDISC() { return "CDLOTDISC"_sym; }
        static const ::rt::Symbol& CDAMOUNT() { return "CDAMOUNT"_sym; }
        static const ::rt::Symbol& CDPRICE() { return "CDPRICE"_sym; }
        static const ::rt::Symbol& CDLESSBY() { return "CDLESSBY"_sym; }
        static const ::rt::Symbol& CDTXSEQNO() { return "CDTXSEQNO"_sym; }
        static const ::rt::Symbol& CDTXMETHOD() { return "CDTXMETHOD"_sym; }
        static const ::rt::Symbol& CDPOSTAC() { return "CDPOSTAC"_sym; }
        static const ::rt::Symbol& CDTAXAC() { return "CDTAXAC"_sym; }
        static const ::rt::Symbol& CDEXPIRY() { return "CDEXPIRY"_sym; }
        static const ::rt::Symbol& CDMRP() { return "CDMRP"_sym; }
        static const ::rt::Symbol& CDREMARKS() { return "CDREMARKS"_sym; }
        static const ::rt::Symbol& CDPHSEQNO() { return "CDPHSEQNO"_sym; }
        static const ::rt::Symbol& CDPHSSR() { return "CDPHSSR"_sym; }
        static const ::rt::Symbol& CDSTOCKIST() { return "CDSTOCKIST"_sym; }
        static const ::rt::Symbol& CDSICMSR() { return "CDSICMSR"_sym; }
        static const ::rt::Symbol& CDSICMNO() { return "CDSICMNO"_sym; }
        static const ::rt::Symbol& CDSICMSERI() { return "CDSICMSERI"_sym; }
        static const ::rt::Symbol& CDRTTYPE() { return "CDRTTYPE"_sym; }
        static const ::rt::Symbol& CDEXTDON() { return "CDEXTDON"_sym; }
        static const ::rt::Symbol& CDTPR() { return "CDTPR"_sym; }
        static const ::rt::Symbol& CDREFINVNO() { return "CDREFINVNO"_sym; }
        static const ::rt::Symbol& CDREFINVDT() { return "CDREFINVDT"_sym; }
        static const ::rt::Symbol& CDLOCCODE() { return "CDLOCCODE"_sym; }
        static const ::rt::Symbol& CDSSR() { return "CDSSR"_sym; }
        static const ::rt::Symbol& CDRTNFLAG() { return "CDRTNFLAG"_sym; }
        static const ::rt::Symbol& CDLOTNO() { return "CDLOTNO"_sym; }
    };

    // As for the header server, the orders are left to the two tables, so Tag has no body here.
    // Shared code that needs an order takes the name from CRDRDTL, for example CD_NO, which the
    // supplier table's SETORDER accepts too.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CRDRDTL: its members, its fields, its orders (Tag).
struct CRDRDTL {
    // EXSTOCKARRAYASON is found here and not in CR2DTL: the method runs on the customer lines and
    // receives the supplier lines as an argument. FIELDDESC has a symbol, while the virtual
    // fielddesc() does not; that one just calls FIELDDESC, so both routes give the same
    // description.
    struct Msg {
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& EXSTOCKARRAYASON() { return "EXSTOCKARRAYASON"_sym; }
    };

    // The same names in the same sequence as in CRDRDTLSERVER, which makes the two scopes
    // interchangeable when a field symbol is wanted.
    struct Fld {
        static const ::rt::Symbol& CDSERIES() { return "CDSERIES"_sym; }
        static const ::rt::Symbol& CDSEQNO() { return "CDSEQNO"_sym; }
        static const ::rt::Symbol& CDDATE() { return "CDDATE"_sym; }
        static const ::rt::Symbol& CDTYPE() { return "CDTYPE"_sym; }
        static const ::rt::Symbol& CDPDCODE() { return "CDPDCODE"_sym; }
        static const ::rt::Symbol& CDBHNO() { return "CDBHNO"_sym; }
        static const ::rt::Symbol& CDPART() { return "CDPART"_sym; }
        static const ::rt::Symbol& CDQTY() { return "CDQTY"_sym; }
        static const ::rt::Symbol& CDLOWUNIT() { return "CDLOWUNIT"_sym; }
        static const ::rt::Symbol& CDBOXSIZE() { return "CDBOXSIZE"_sym; }
        static const ::rt::Symbol& CDBASEQTY() { return "CDBASEQTY"_sym; }
        static const ::rt::Symbol& CDFREEQTY() { return "CDFREEQTY"_sym; }
        static const ::rt::Symbol& CDDISCOUNT() { return "CDDISCOUNT"_sym; }
        static const ::rt::Symbol& CDDISCTPR() { return "CDDISCTPR"_sym; }
        static const ::rt::Symbol& CDDISCTYPE() { return "CDDISCTYPE"_sym; }
        static const ::rt::Symbol& CDSDISCTYP() { return "CDSDISCTYP"_sym; }
        static const ::rt::Symbol& CDSDISCOUN() { return "CDSDISCOUN"_sym; }
        static const ::rt::Symbol& CDLOTDISC() { return "CDLOTDISC"_sym; }
        static const ::rt::Symbol& CDAMOUNT() { return "CDAMOUNT"_sym; }
        static const ::rt::Symbol& CDPRICE() { return "CDPRICE"_sym; }
        static const ::rt::Symbol& CDLESSBY() { return "CDLESSBY"_sym; }
        static const ::rt::Symbol& CDTXSEQNO() { return "CDTXSEQNO"_sym; }
        static const ::rt::Symbol& CDTXMETHOD() { return "CDTXMETHOD"_sym; }
        static const ::rt::Symbol& CDPOSTAC() { return "CDPOSTAC"_sym; }
        static const ::rt::Symbol& CDTAXAC() { return "CDTAXAC"_sym; }
        static const ::rt::Symbol& CDEXPIRY() { return "CDEXPIRY"_sym; }
        static const ::rt::Symbol& CDMRP() { return "CDMRP"_sym; }
        static const ::rt::Symbol& CDREMARKS() { return "CDREMARKS"_sym; }
        static const ::rt::Symbol& CDPHSEQNO() { return "CDPHSEQNO"_sym; }
        static const ::rt::Symbol& CDPHSSR() { return "CDPHSSR"_sym; }
        static const ::rt::Symbol& CDSTOCKIST() { return "CDSTOCKIST"_sym; }
        static const ::rt::Symbol& CDSICMSR() { return "CDSICMSR"_sym; }
        static const ::rt::Symbol& CDSICMNO() { return "CDSICMNO"_sym; }
        static const ::rt::Symbol& CDSICMSERI() { return "CDSICMSERI"_sym; }
        static const ::rt::Symbol& CDRTTYPE() { return "CDRTTYPE"_sym; }
        static const ::rt::Symbol& CDEXTDON() { return "CDEXTDON"_sym; }
        static const ::rt::Symbol& CDTPR() { return "CDTPR"_sym; }
        static const ::rt::Symbol& CDREFINVNO() { return "CDREFINVNO"_sym; }
        static const ::rt::Symbol& CDREFINVDT() { return "CDREFINVDT"_sym; }
        static const ::rt::Symbol& CDLOCCODE() { return "CDLOCCODE"_sym; }
        static const ::rt::Symbol& CDSSR() { return "CDSSR"_sym; }
        static const ::rt::Symbol& CDRTNFLAG() { return "CDRTNFLAG"_sym; }
        static const ::rt::Symbol& CDLOTNO() { return "CDLOTNO"_sym; }
    };

    // Several line methods search in whatever order is current, so the caller has to set it first:
    // CD_SINO before the total for an invoice, CD_NO before the list of a note's invoices. With
    // another order selected, the search would run on the wrong key.
    struct Tag {
        static ::rt::Value CD_NO() { return ::rt::Value("CD_NO"); }
        static ::rt::Value CD_DT() { return ::rt::Value("CD_DT"); }
        static ::rt::Value CD_SINO() { return ::rt::Value("CD_SINO"); }
        static ::rt::Value CD_ST() { return ::rt::Value("CD_ST"); }
    };

    // Declared but empty for CRDRDTL, so that naming anything inside them is a compile error.
    struct Ctl;
    struct Ids;
    struct Var;
};

// CR2DTL: its members, its fields, its orders (Tag).
struct CR2DTL {
    // The counterpart of CRDRDTL's Msg. FIELDDESC, PREINIT and POSTCHANGE occur in both, and here
    // each stands for CR2DTL's own body, since both line classes declare all three. INIT, OPEN and
    // SETORDER are found just on the supplier side.
    struct Msg {
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
        static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
    };

    // The same 43 names as in CRDRDTL in another sequence: CDSSR comes first instead of near the
    // end, CDPHSSR comes before CDPHSEQNO, and CDSICMSERI comes between CDSICMSR and CDSICMNO.
    // Access by name is not affected, but a loop that pairs the two tables' fields by position
    // would mix them up, beginning with the first one.
    struct Fld {
        static const ::rt::Symbol& CDSSR() { return "CDSSR"_sym; }
        static const ::rt::Symbol& CDSERIES() { return "CDSERIES"_sym; }
        static const ::rt::Symbol& CDSEQNO() { return "CDSEQNO"_sym; }
        static const ::rt::Symbol& CDDATE() { return "CDDATE"_sym; }
        static const ::rt::Symbol& CDTYPE() { return "CDTYPE"_sym; }
        static const ::rt::Symbol& CDPDCODE() { return "CDPDCODE"_sym; }
        static const ::rt::Symbol& CDBHNO() { return "CDBHNO"_sym; }
        static const ::rt::Symbol& CDPART() { return "CDPART"_sym; }
        static const ::rt::Symbol& CDQTY() { return "CDQTY"_sym; }
        static const ::rt::Symbol& CDLOWUNIT() { return "CDLOWUNIT"_sym; }
        static const ::rt::Symbol& CDBOXSIZE() { return "CDBOXSIZE"_sym; }
        static const ::rt::Symbol& CDBASEQTY() { return "CDBASEQTY"_sym; }
        static const ::rt::Symbol& CDFREEQTY() { return "CDFREEQTY"_sym; }
        static const ::rt::Symbol& CDDISCOUNT() { return "CDDISCOUNT"_sym; }
        static const ::rt::Symbol& CDDISCTPR() { return "CDDISCTPR"_sym; }
        static const ::rt::Symbol& CDDISCTYPE() { return "CDDISCTYPE"_sym; }
        static const ::rt::Symbol& CDSDISCTYP() { return "CDSDISCTYP"_sym; }
        static const ::rt::Symbol& CDSDISCOUN() { return "CDSDISCOUN"_sym; }
        static const ::rt::Symbol& CDLOTDISC() { return "CDLOTDISC"_sym; }
        static const ::rt::Symbol& CDAMOUNT() { return "CDAMOUNT"_sym; }
        static const ::rt::Symbol& CDPRICE() { return "CDPRICE"_sym; }
        static const ::rt::Symbol& CDLESSBY() { return "CDLESSBY"_sym; }
        static const ::rt::Symbol& CDTXSEQNO() { return "CDTXSEQNO"_sym; }
        static const ::rt::Symbol& CDTXMETHOD() { return "CDTXMETHOD"_sym; }
        static const ::rt::Symbol& CDPOSTAC() { return "CDPOSTAC"_sym; }
        static const ::rt::Symbol& CDTAXAC() { return "CDTAXAC"_sym; }
        static const ::rt::Symbol& CDEXPIRY() { return "CDEXPIRY"_sym; }
        static const ::rt::Symbol& CDMRP() { return "CDMRP"_sym; }
        static const ::rt::Symbol& CDREMARKS() { return "CDREMARKS"_sym; }
        static const ::rt::Symbol& CDPHSSR() { return "CDPHSSR"_sym; }
        static const ::rt::Symbol& CDPHSEQNO() { return "CDPHSEQNO"_sym; }
        static const ::rt::Symbol& CDSTOCKIST() { return "CDSTOCKIST"_sym; }
        static const ::rt::Symbol& CDSICMSR() { return "CDSICMSR"_sym; }
        static const ::rt::Symbol& CDSICMSERI() { return "CDSICMSERI"_sym; }
        static const ::rt::Symbol& CDSICMNO() { return "CDSICMNO"_sym; }
        static const ::rt::Symbol& CDRTTYPE() { return "CDRTTYPE"_sym; }
        static const ::rt::Symbol& CDEXTDON() { return "CDEXTDON"_sym; }
        static const ::rt::Symbol& CDTPR() { return "CDTPR"_sym; }
        static const ::rt::Symbol& CDREFINVNO() { return "CDREFINVNO"_sym; }
        static const ::rt::Symbol& CDREFINVDT() { return "CDREFINVDT"_sym; }
        static const ::rt::Symbol& CDLOCCODE() { return "CDLOCCODE"_sym; }
        static const ::rt::Symbol& CDRTNFLAG() { return "CDRTNFLAG"_sym; }
        static const ::rt::Symbol& CDLOTNO() { return "CDLOTNO"_sym; }
    };

    // Four orders under two names each, as in CR2HDR but with the supplier tags in capitals. The
    // digit is the difference: CD2_SINO() returns "CD2_SINO", the table's own tag, and CD_SINO()
    // returns "CD_SINO", the customer table's name for it.
    struct Tag {
        static ::rt::Value CD2_NO() { return ::rt::Value("CD2_NO"); }
        static ::rt::Value CD2_DT() { return ::rt::Value("CD2_DT"); }
        static ::rt::Value CD2_SINO() { return ::rt::Value("CD2_SINO"); }
        static ::rt::Value CD2_ST() { return ::rt::Value("CD2_ST"); }
        // These four match CRDRDTL's Tag name for name, which lets a routine written for customer
        // lines select its order on supplier lines. An order added to CRDRDTL needs its
        // counterpart here, and CR2DTL's SETORDER has to accept it, before such a routine can use
        // it on both.
        static ::rt::Value CD_NO() { return ::rt::Value("CD_NO"); }
        static ::rt::Value CD_DT() { return ::rt::Value("CD_DT"); }
        static ::rt::Value CD_SINO() { return ::rt::Value("CD_SINO"); }
        static ::rt::Value CD_ST() { return ::rt::Value("CD_ST"); }
    };

    // Closes the set of scopes for CR2DTL in the same way: the names exist, their contents do not.
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CRDRHDRSERVER> : ::names::CRDRHDRSERVER {};
// The leading :: matters: ::CRDRHDR is the table class and ::names::CRDRHDR the struct of names.
// The body is empty because public inheritance, the default for a struct, already makes Msg, Fld
// and Tag reachable through rt::ClassNames.
template <>
struct rt::ClassNames<::CRDRHDR> : ::names::CRDRHDR {};
// A specialisation has to be declared before anything makes the compiler instantiate the template
// for that class. That is why these stand ahead of the class definitions and their RT_CLASS lines.
template <>
struct rt::ClassNames<::CR2HDR> : ::names::CR2HDR {};
// The server classes get entries of their own, so methods written at the server level see the
// server's Msg and Fld and have no orders in Tag.
template <>
struct rt::ClassNames<::CRDRDTLSERVER> : ::names::CRDRDTLSERVER {};
// Only CRDRDTL's own names are inherited here, not those of CRDRDTLSERVER. PRODTBL or ISPENDING is
// reached through the server's entry, although the class CRDRDTL has both members.
template <>
struct rt::ClassNames<::CRDRDTL> : ::names::CRDRDTL {};
// A note class added to notes.h needs the same three parts as this one: a forward declaration, a
// struct in names and a specialisation. The build generates them from the class declaration, so an
// entry typed in by hand is lost at the next run.
template <>
struct rt::ClassNames<::CR2DTL> : ::names::CR2DTL {};
