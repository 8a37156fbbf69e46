// Written by cmake/declared_classes.py from src/tables/kn-stock/stock.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Gives the stock ledger classes checked spellings of the names that the runtime looks up by text,
// so that a misspelt member or field fails to compile. The classes are declared first because the
// ClassNames specialisations at the end take them as template arguments, for which an incomplete
// type is enough; the class header can therefore include this one ahead of its definitions. Inside
// namespace names the same identifiers are plain structs, and the leading :: is what tells class
// from scope. These structs do not derive from one another, so inherited members and fields stay
// under the struct of the class that declares them.
class STOCK;
class STHIST;
class SIHDRWINDOWDETAIL_STOCK;

namespace names {

// STOCK: its members, its fields, its orders (Tag).
struct STOCK {
    // Names for rt::access and calls by name, taken from the RT_IVAR, RT_ACCESS and RT_METHOD
    // lists of the class. Functions outside those lists, such as sale_line, to_tax_system and
    // update_note_rows, have no name here. Each function returns a reference, so the symbol that
    // _sym yields has to outlive the call.
    struct Msg {
        static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
        static const ::rt::Symbol& SUPTBL() { return "SUPTBL"_sym; }
        static const ::rt::Symbol& STTRNTYPE() { return "STTRNTYPE"_sym; }
        static const ::rt::Symbol& STTRNTYPEKN() { return "STTRNTYPEKN"_sym; }
        static const ::rt::Symbol& STCHARGEDQTY() { return "STCHARGEDQTY"_sym; }
        // The same text names a stored field in Fld below, and the two give different numbers.
        // With STQTYIN 0, a stored 5 and STFREEQTY 0.45, the access answers 4.55 while get() on
        // the field answers 5.
        static const ::rt::Symbol& STREPLQTY() { return "STREPLQTY"_sym; }
        static const ::rt::Symbol& STTOTQTY() { return "STTOTQTY"_sym; }
        static const ::rt::Symbol& STLOOSERATE() { return "STLOOSERATE"_sym; }
        static const ::rt::Symbol& STRATEDETAIL() { return "STRATEDETAIL"_sym; }
        // The rate in this pair is 0 for letters valued at their rate field, such as "U", "H" and
        // "B"; PDQRYSTRATE is the one that works out a rate per unit for those three.
        static const ::rt::Symbol& GETSTRATE() { return "GETSTRATE"_sym; }
        static const ::rt::Symbol& GETSTAMT() { return "GETSTAMT"_sym; }
        static const ::rt::Symbol& PDQRYSTRATE() { return "PDQRYSTRATE"_sym; }
        static const ::rt::Symbol& STBOXLOOSEFLAG() { return "STBOXLOOSEFLAG"_sym; }
        static const ::rt::Symbol& GETGDEXPBRKARRAY() { return "GETGDEXPBRKARRAY"_sym; }
        static const ::rt::Symbol& CALCITVALUE() { return "CALCITVALUE"_sym; }
        static const ::rt::Symbol& STOCKTOSTAXSYS() { return "STOCKTOSTAXSYS"_sym; }
        static const ::rt::Symbol& STDISCOUNTEDAMT() { return "STDISCOUNTEDAMT"_sym; }
        static const ::rt::Symbol& PDQRYAMT() { return "PDQRYAMT"_sym; }
        static const ::rt::Symbol& STSTOCKISTNAME() { return "STSTOCKISTNAME"_sym; }
        static const ::rt::Symbol& STBOXLOOSEOQTY() { return "STBOXLOOSEOQTY"_sym; }
        static const ::rt::Symbol& STBOXLOOSECQTY() { return "STBOXLOOSECQTY"_sym; }
        static const ::rt::Symbol& STBOXLOOSEFQTY() { return "STBOXLOOSEFQTY"_sym; }
        static const ::rt::Symbol& STBOXLOOSERQTY() { return "STBOXLOOSERQTY"_sym; }
        static const ::rt::Symbol& STBOXLOOSETQTY() { return "STBOXLOOSETQTY"_sym; }
        static const ::rt::Symbol& STSRARRAYOFCDSERIES() { return "STSRARRAYOFCDSERIES"_sym; }
        static const ::rt::Symbol& STSROFCDTYPE() { return "STSROFCDTYPE"_sym; }
        static const ::rt::Symbol& CDSERIESOFSTSR() { return "CDSERIESOFSTSR"_sym; }
        static const ::rt::Symbol& GETSTCDREC() { return "GETSTCDREC"_sym; }
        // The function registered for this name is UPDATESTCD_, which takes the argument list of a
        // call by name. The C++ UPDATESTCD takes the record position by reference and advances it,
        // which a caller using this name does not get back.
        static const ::rt::Symbol& UPDATESTCD() { return "UPDATESTCD"_sym; }
        static const ::rt::Symbol& DELETESTCD() { return "DELETESTCD"_sym; }
        static const ::rt::Symbol& UPDATEFROMPK() { return "UPDATEFROMPK"_sym; }
        static const ::rt::Symbol& UPDATEFROMPCHLN() { return "UPDATEFROMPCHLN"_sym; }
        static const ::rt::Symbol& SEEKOSEQNO() { return "SEEKOSEQNO"_sym; }
        static const ::rt::Symbol& CHECKNEWSTOCK() { return "CHECKNEWSTOCK"_sym; }
        static const ::rt::Symbol& STOCKASON() { return "STOCKASON"_sym; }
        static const ::rt::Symbol& STOCKAMTASON() { return "STOCKAMTASON"_sym; }
        static const ::rt::Symbol& SICALCARRAY() { return "SICALCARRAY"_sym; }
        static const ::rt::Symbol& CHECKDISC() { return "CHECKDISC"_sym; }
        static const ::rt::Symbol& STSIHDRDISC() { return "STSIHDRDISC"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // Names of what a row stores, for get() and for filling rows. A DBF field name holds at most
    // ten characters, so names such as STSDISCTYP and STSDISCOUN must be spelt exactly as they
    // stand here.
    struct Fld {
        static const ::rt::Symbol& STSR() { return "STSR"_sym; }
        static const ::rt::Symbol& STSERIES() { return "STSERIES"_sym; }
        static const ::rt::Symbol& STLOCCODE() { return "STLOCCODE"_sym; }
        static const ::rt::Symbol& STSEQNO() { return "STSEQNO"_sym; }
        static const ::rt::Symbol& STDATE() { return "STDATE"_sym; }
        static const ::rt::Symbol& STOSEQNO() { return "STOSEQNO"_sym; }
        static const ::rt::Symbol& STPDCODE() { return "STPDCODE"_sym; }
        static const ::rt::Symbol& STBHNO() { return "STBHNO"_sym; }
        static const ::rt::Symbol& STRATE() { return "STRATE"_sym; }
        // In an older ledger an "S" row keeps its challan number here. The upgrade moves it to
        // STCHSEQNO and leaves 0, so 15 here becomes STCHSEQNO 15.
        static const ::rt::Symbol& STEXTDON() { return "STEXTDON"_sym; }
        // Not filled for issues alone: the upgrade gives a "P" row its STQTYIN plus STFREEQTY
        // here, 10 + 2 = 12.
        static const ::rt::Symbol& STQTYOUT() { return "STQTYOUT"_sym; }
        static const ::rt::Symbol& STQTYIN() { return "STQTYIN"_sym; }
        static const ::rt::Symbol& STFREEQTY() { return "STFREEQTY"_sym; }
        static const ::rt::Symbol& STSCHBASE() { return "STSCHBASE"_sym; }
        static const ::rt::Symbol& STSCHFREE() { return "STSCHFREE"_sym; }
        static const ::rt::Symbol& STREPLQTY() { return "STREPLQTY"_sym; }
        static const ::rt::Symbol& STTXSEQNO() { return "STTXSEQNO"_sym; }
        static const ::rt::Symbol& STBOXSIZE() { return "STBOXSIZE"_sym; }
        static const ::rt::Symbol& STDISCOUNT() { return "STDISCOUNT"_sym; }
        static const ::rt::Symbol& STDISCTPR() { return "STDISCTPR"_sym; }
        static const ::rt::Symbol& STDISCTYPE() { return "STDISCTYPE"_sym; }
        static const ::rt::Symbol& STSDISCTYP() { return "STSDISCTYP"_sym; }
        static const ::rt::Symbol& STSDISCOUN() { return "STSDISCOUN"_sym; }
        static const ::rt::Symbol& STLOTDISC() { return "STLOTDISC"_sym; }
        static const ::rt::Symbol& STPART() { return "STPART"_sym; }
        static const ::rt::Symbol& STCARGO() { return "STCARGO"_sym; }
        static const ::rt::Symbol& STSTOCKIST() { return "STSTOCKIST"_sym; }
        static const ::rt::Symbol& STMRP() { return "STMRP"_sym; }
        static const ::rt::Symbol& STPOSEQNO() { return "STPOSEQNO"_sym; }
        static const ::rt::Symbol& STOSERIES() { return "STOSERIES"_sym; }
        static const ::rt::Symbol& STOSSR() { return "STOSSR"_sym; }
        // The upgrade empties this field of a "P" row into STOSEQNO, whose former value goes to
        // STCHSEQNO. With STOSEQNO 12 and 5 here, the row ends with STCHSEQNO 12, STOSEQNO 5 and 0
        // here, so the challan number has to be saved before STOSEQNO is overwritten.
        static const ::rt::Symbol& STOISEQNO() { return "STOISEQNO"_sym; }
        static const ::rt::Symbol& STCHSERIES() { return "STCHSERIES"_sym; }
        static const ::rt::Symbol& STCHSEQNO() { return "STCHSEQNO"_sym; }
        static const ::rt::Symbol& STLOTNO() { return "STLOTNO"_sym; }
    };

    // Order names are handed out as new text values, not as symbols like the scopes above. The
    // rows of notes, slips and challans are written under St_no, so that order must be the one in
    // force there.
    struct Tag {
        static ::rt::Value St_no() { return ::rt::Value("St_no"); }
        static ::rt::Value St_pb() { return ::rt::Value("St_pb"); }
        static ::rt::Value St_dt() { return ::rt::Value("St_dt"); }
        static ::rt::Value St_Lc() { return ::rt::Value("St_Lc"); }
        static ::rt::Value St_St() { return ::rt::Value("St_St"); }
        static ::rt::Value St_Ch() { return ::rt::Value("St_Ch"); }
    };

    // Declared without a body because the class has nothing of these kinds. Naming a member of one
    // is a compile error, as the type stays incomplete.
    struct Ctl;
    struct Ids;
    struct Var;
};

// STHIST: its members, its fields, its orders (Tag).
struct STHIST {
    // The history calculates the charged quantity and nothing else. It has no STREPLQTY access as
    // STOCK has, so the only replacement quantity here is the stored one, with the free fraction
    // still in it.
    struct Msg {
        static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
        static const ::rt::Symbol& SUPTBL() { return "SUPTBL"_sym; }
        static const ::rt::Symbol& STCHARGEDQTY() { return "STCHARGEDQTY"_sym; }
    };

    // The same 35 names in the same order as STOCK's fields, since the history shares the ledger's
    // layout. A field added to one table has to be added to the other for rows to keep matching.
    struct Fld {
        static const ::rt::Symbol& STSR() { return "STSR"_sym; }
        static const ::rt::Symbol& STSERIES() { return "STSERIES"_sym; }
        static const ::rt::Symbol& STLOCCODE() { return "STLOCCODE"_sym; }
        static const ::rt::Symbol& STSEQNO() { return "STSEQNO"_sym; }
        static const ::rt::Symbol& STDATE() { return "STDATE"_sym; }
        static const ::rt::Symbol& STOSEQNO() { return "STOSEQNO"_sym; }
        static const ::rt::Symbol& STPDCODE() { return "STPDCODE"_sym; }
        static const ::rt::Symbol& STBHNO() { return "STBHNO"_sym; }
        static const ::rt::Symbol& STRATE() { return "STRATE"_sym; }
        static const ::rt::Symbol& STEXTDON() { return "STEXTDON"_sym; }
        static const ::rt::Symbol& STQTYOUT() { return "STQTYOUT"_sym; }
        static const ::rt::Symbol& STQTYIN() { return "STQTYIN"_sym; }
        static const ::rt::Symbol& STFREEQTY() { return "STFREEQTY"_sym; }
        static const ::rt::Symbol& STSCHBASE() { return "STSCHBASE"_sym; }
        static const ::rt::Symbol& STSCHFREE() { return "STSCHFREE"_sym; }
        static const ::rt::Symbol& STREPLQTY() { return "STREPLQTY"_sym; }
        static const ::rt::Symbol& STTXSEQNO() { return "STTXSEQNO"_sym; }
        static const ::rt::Symbol& STBOXSIZE() { return "STBOXSIZE"_sym; }
        static const ::rt::Symbol& STDISCOUNT() { return "STDISCOUNT"_sym; }
        static const ::rt::Symbol& STDISCTPR() { return "STDISCTPR"_sym; }
        static const ::rt::Symbol& STDISCTYPE() { return "STDISCTYPE"_sym; }
        static const ::rt::Symbol& STSDISCTYP() { return "STSDISCTYP"_sym; }
        static const ::rt::Symbol& STSDISCOUN() { return "STSDISCOUN"_sym; }
        static const ::rt::Symbol& STLOTDISC() { return "STLOTDISC"_sym; }
        static const ::rt::Symbol& STPART() { return "STPART"_sym; }
        static const ::rt::Symbol& STCARGO() { return "STCARGO"_sym; }
        static const ::rt::Symbol& STSTOCKIST() { return "STSTOCKIST"_sym; }
        static const ::rt::Symbol& STMRP() { return "STMRP"_sym; }
        static const ::rt::Symbol& STPOSEQNO() { return "STPOSEQNO"_sym; }
        static const ::rt::Symbol& STOSERIES() { return "STOSERIES"_sym; }
        static const ::rt::Symbol& STOSSR() { return "STOSSR"_sym; }
        static const ::rt::Symbol& STOISEQNO() { return "STOISEQNO"_sym; }
        static const ::rt::Symbol& STCHSERIES() { return "STCHSERIES"_sym; }
        static const ::rt::Symbol& STCHSEQNO() { return "STCHSEQNO"_sym; }
        static const ::rt::Symbol& STLOTNO() { return "STLOTNO"_sym; }
    };

    // Unlike the fields, the orders are not shared: they start with StL_ where the ledger's start
    // with St_, and there are three against six. Code that runs over both tables has to pick its
    // order by table.
    struct Tag {
        static ::rt::Value StL_St() { return ::rt::Value("StL_St"); }
        static ::rt::Value StL_Pb() { return ::rt::Value("StL_Pb"); }
        static ::rt::Value StL_DT() { return ::rt::Value("StL_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// SIHDRWINDOWDETAIL_STOCK: its members.
struct SIHDRWINDOWDETAIL_STOCK {
    // Only what the window's view adds to STOCK. Names it inherits, such as GETSTAMT or STTOTQTY,
    // are taken from names::STOCK::Msg.
    struct Msg {
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& STPDNAME() { return "STPDNAME"_sym; }
        static const ::rt::Symbol& STPDPACKING() { return "STPDPACKING"_sym; }
        static const ::rt::Symbol& STBHMRP() { return "STBHMRP"_sym; }
        static const ::rt::Symbol& STDISCTPRDISP() { return "STDISCTPRDISP"_sym; }
    };

    // The view opens STOCK.DBF and declares no fields of its own, so this scope stays incomplete;
    // the row's fields are named through names::STOCK::Fld. The same goes for Tag below and the
    // ledger's orders.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::STOCK> : ::names::STOCK {};
// A specialisation must be seen before anything uses ClassNames of its class, which is why the
// class header includes this one ahead of the RT_CLASS lines. Deriving from the names struct is
// what makes Msg, Fld and the rest members of ClassNames.
template <>
struct rt::ClassNames<::STHIST> : ::names::STHIST {};
template <>
struct rt::ClassNames<::SIHDRWINDOWDETAIL_STOCK> : ::names::SIHDRWINDOWDETAIL_STOCK {};
