// Written by cmake/declared_classes.py from src/reports/mailreports.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// These forward declarations are all the header needs of the four classes: naming a class as a
// template argument, as the specialisations at the end do, works with an incomplete type. That
// lets mailreports.h include this header before it defines the classes. They have to stand at
// global scope, outside namespace names, because each name is used twice: ::RMDMOS is the report
// class, while names::RMDMOS below is a plain struct that holds nothing but scopes.
class RMDMOS;
class CUAGREP;
class SALESTKST;
class PRODSALE;

namespace names {

// RMDMOS: its members.
struct RMDMOS {
    // Each accessor carries the same word twice, as identifier and as literal, and the two must
    // stay equal. A wrong identifier at a call stops the compiler, but a wrong literal compiles
    // and yields a symbol for another name. The accessors return a reference, so what _sym yields
    // has to outlive the call. Being functions defined inside a struct they are implicitly inline,
    // so several source files can include the header without duplicate definitions, and a symbol
    // is asked for only when its accessor is called.
    struct Msg {
        // EXPOSE stands in the Msg of all four classes with the same text, since the classes
        // answer the same message with different argument lists. The accessor fixes only the name:
        // it checks neither the number nor the order of the arguments, so a caller has to follow
        // the comment at the EXPOSE of the class it sends to.
        static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
        // From here down the list goes beyond what the RT_ lines of RMDMOS in mailreports.h name,
        // which is EXPOSE alone. The other three structs are laid out alike: first the fields of
        // RT_IVAR, then the method of RT_METHOD, then the further names. Position carries no
        // meaning, as an accessor is found by its name.
        static const ::rt::Symbol& MDATE() { return "MDATE"_sym; }
        static const ::rt::Symbol& MREGION() { return "MREGION"_sym; }
        static const ::rt::Symbol& MDIVISION() { return "MDIVISION"_sym; }
        static const ::rt::Symbol& PRINTBILLDTL() { return "PRINTBILLDTL"_sym; }
        static const ::rt::Symbol& PRINTPTTOTAL() { return "PRINTPTTOTAL"_sym; }
        static const ::rt::Symbol& PRINTDMTOTAL() { return "PRINTDMTOTAL"_sym; }
        static const ::rt::Symbol& PRINTMRTOTAL() { return "PRINTMRTOTAL"_sym; }
        static const ::rt::Symbol& PRINTONAC() { return "PRINTONAC"_sym; }
        static const ::rt::Symbol& PRINTCUADDRESS() { return "PRINTCUADDRESS"_sym; }
        static const ::rt::Symbol& STARRAY() { return "STARRAY"_sym; }
        static const ::rt::Symbol& MARKDISCBILLS() { return "MARKDISCBILLS"_sym; }
        static const ::rt::Symbol& PRINTPDC() { return "PRINTPDC"_sym; }
        static const ::rt::Symbol& MPAGESKIP() { return "MPAGESKIP"_sym; }
        static const ::rt::Symbol& STOCKTBL() { return "STOCKTBL"_sym; }
    };

    // These five are declared and never defined here, so they are incomplete types. An alias to
    // one of them still compiles, which lets code treat each class alike whether or not it has
    // such names. Reaching for something inside, as in Fld::X, is a compile error. The declaration
    // also ends the name lookup at this struct, so Fld cannot resolve by accident to a scope of
    // the same name further out.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CUAGREP: its members.
struct CUAGREP {
    // OPT leads because CUAGREP declares it with RT_IVAR. Six names are shared with RMDMOS:
    // EXPOSE, MDATE, PRINTONAC, MARKDISCBILLS, PRINTCUADDRESS and PRINTPDC. Each struct spells
    // them out for itself and neither inherits from the other, so renaming one of them for both
    // reports means changing the declarations of both.
    struct Msg {
        static const ::rt::Symbol& OPT() { return "OPT"_sym; }
        static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
        static const ::rt::Symbol& MDATE() { return "MDATE"_sym; }
        static const ::rt::Symbol& PRINTONAC() { return "PRINTONAC"_sym; }
        static const ::rt::Symbol& MODAYS() { return "MODAYS"_sym; }
        static const ::rt::Symbol& MLIMAMT() { return "MLIMAMT"_sym; }
        static const ::rt::Symbol& MDMNAME() { return "MDMNAME"_sym; }
        static const ::rt::Symbol& MPERIOD() { return "MPERIOD"_sym; }
        static const ::rt::Symbol& MACISNO() { return "MACISNO"_sym; }
        static const ::rt::Symbol& MACNAME() { return "MACNAME"_sym; }
        static const ::rt::Symbol& MBILLSTR() { return "MBILLSTR"_sym; }
        static const ::rt::Symbol& DAYSARRAY() { return "DAYSARRAY"_sym; }
        static const ::rt::Symbol& PRINTLRDATE() { return "PRINTLRDATE"_sym; }
        static const ::rt::Symbol& MARKDISCBILLS() { return "MARKDISCBILLS"_sym; }
        static const ::rt::Symbol& LPRINTMODE() { return "LPRINTMODE"_sym; }
        static const ::rt::Symbol& PRINTCRDR() { return "PRINTCRDR"_sym; }
        static const ::rt::Symbol& PRINTCUADDRESS() { return "PRINTCUADDRESS"_sym; }
        static const ::rt::Symbol& PRINTPDC() { return "PRINTPDC"_sym; }
        static const ::rt::Symbol& PRINTDISCOUNT() { return "PRINTDISCOUNT"_sym; }
    };

    // The same five empty scopes are repeated for each class and are separate types:
    // names::CUAGREP::Fld has nothing to do with names::RMDMOS::Fld. Defining one for a class
    // would leave the others incomplete.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SALESTKST: its members.
struct SALESTKST {
    // This is the longest of the four lists, and many of its names differ by a few letters. The
    // compiler catches a name that is not in the list, but not one that is there and belongs to
    // another member, so take care with the near pairs.
    struct Msg {
        static const ::rt::Symbol& MMRCODE() { return "MMRCODE"_sym; }
        static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
        static const ::rt::Symbol& PRINTCODE() { return "PRINTCODE"_sym; }
        static const ::rt::Symbol& PRINTVALUE() { return "PRINTVALUE"_sym; }
        static const ::rt::Symbol& PRINTRETURN() { return "PRINTRETURN"_sym; }
        static const ::rt::Symbol& PRINTRATES() { return "PRINTRATES"_sym; }
        static const ::rt::Symbol& PRINTTRANS() { return "PRINTTRANS"_sym; }
        static const ::rt::Symbol& PRINTFRCOL() { return "PRINTFRCOL"_sym; }
        static const ::rt::Symbol& PRINTVALFRCOL() { return "PRINTVALFRCOL"_sym; }
        static const ::rt::Symbol& PRINTREPL() { return "PRINTREPL"_sym; }
        static const ::rt::Symbol& PRINTREORDER() { return "PRINTREORDER"_sym; }
        static const ::rt::Symbol& PRINTROVAL() { return "PRINTROVAL"_sym; }
        static const ::rt::Symbol& ROVALRATE() { return "ROVALRATE"_sym; }
        static const ::rt::Symbol& MFACTOR() { return "MFACTOR"_sym; }
        static const ::rt::Symbol& PRINTDUMP() { return "PRINTDUMP"_sym; }
        static const ::rt::Symbol& MDUMPDAYS() { return "MDUMPDAYS"_sym; }
        static const ::rt::Symbol& PRINTNONTRANS() { return "PRINTNONTRANS"_sym; }
        static const ::rt::Symbol& PRNZEROBALPROD() { return "PRNZEROBALPROD"_sym; }
        static const ::rt::Symbol& MSUM() { return "MSUM"_sym; }
        static const ::rt::Symbol& MPDWISE() { return "MPDWISE"_sym; }
        // PRINTSUM here and PRINTSUMMARY further down are two separate members, and MSUM is a
        // third. Shortening or completing one of them at a call still compiles and addresses
        // another member.
        static const ::rt::Symbol& PRINTSUM() { return "PRINTSUM"_sym; }
        static const ::rt::Symbol& PRINTPURCHDTL() { return "PRINTPURCHDTL"_sym; }
        static const ::rt::Symbol& MKTSTOTAL() { return "MKTSTOTAL"_sym; }
        static const ::rt::Symbol& MSTOCKVALUE() { return "MSTOCKVALUE"_sym; }
        static const ::rt::Symbol& MSLVALUE() { return "MSLVALUE"_sym; }
        static const ::rt::Symbol& MPUVALUE() { return "MPUVALUE"_sym; }
        static const ::rt::Symbol& PRINTCLOSEBAL() { return "PRINTCLOSEBAL"_sym; }
        static const ::rt::Symbol& BATCHWISESTK() { return "BATCHWISESTK"_sym; }
        static const ::rt::Symbol& MPRINTORD() { return "MPRINTORD"_sym; }
        // This one ends in S, while PRODSALE has LESSRETURN without it. Because the names are
        // scoped by class, using the wrong spelling through Msg fails to compile:
        // names::PRODSALE::Msg::LESSRETURNS() does not exist. A bare literal such as
        // "LESSRETURNS"_sym has no such check.
        static const ::rt::Symbol& LESSRETURNS() { return "LESSRETURNS"_sym; }
        static const ::rt::Symbol& PDNAMEWIDTH() { return "PDNAMEWIDTH"_sym; }
        static const ::rt::Symbol& MSKIP() { return "MSKIP"_sym; }
        static const ::rt::Symbol& MPDDISC() { return "MPDDISC"_sym; }
        static const ::rt::Symbol& INCLCHLNQTY() { return "INCLCHLNQTY"_sym; }
        static const ::rt::Symbol& PRINTEXP() { return "PRINTEXP"_sym; }
        static const ::rt::Symbol& PRINTSHORT() { return "PRINTSHORT"_sym; }
        static const ::rt::Symbol& PRINTBRKG() { return "PRINTBRKG"_sym; }
        static const ::rt::Symbol& PRINTSPLUS() { return "PRINTSPLUS"_sym; }
        static const ::rt::Symbol& PRINTSAMPLE() { return "PRINTSAMPLE"_sym; }
        static const ::rt::Symbol& PRINTPURCDT() { return "PRINTPURCDT"_sym; }
        static const ::rt::Symbol& PRINTHOLD() { return "PRINTHOLD"_sym; }
        static const ::rt::Symbol& PRINTROPD() { return "PRINTROPD"_sym; }
        static const ::rt::Symbol& MBHWISE() { return "MBHWISE"_sym; }
        static const ::rt::Symbol& CALCRATEON() { return "CALCRATEON"_sym; }
        static const ::rt::Symbol& FREERNGARRAY() { return "FREERNGARRAY"_sym; }
        static const ::rt::Symbol& FREEVALUERNGARRAY() { return "FREEVALUERNGARRAY"_sym; }
        static const ::rt::Symbol& PRINTSUMMARY() { return "PRINTSUMMARY"_sym; }
        static const ::rt::Symbol& OPMINFO() { return "OPMINFO"_sym; }
        static const ::rt::Symbol& PRINTSIFR() { return "PRINTSIFR"_sym; }
        static const ::rt::Symbol& PRINTPIFR() { return "PRINTPIFR"_sym; }
        static const ::rt::Symbol& PRINTFRSTK() { return "PRINTFRSTK"_sym; }
        static const ::rt::Symbol& PRINTRETFROMCUFR() { return "PRINTRETFROMCUFR"_sym; }
        static const ::rt::Symbol& PRINTRETTOSUPFR() { return "PRINTRETTOSUPFR"_sym; }
        static const ::rt::Symbol& MPRINTCLSTOCK() { return "MPRINTCLSTOCK"_sym; }
        static const ::rt::Symbol& MPRINTSTOCKDAYS() { return "MPRINTSTOCKDAYS"_sym; }
        static const ::rt::Symbol& SHOWMNSALE() { return "SHOWMNSALE"_sym; }
        static const ::rt::Symbol& MNOMONTH() { return "MNOMONTH"_sym; }
        static const ::rt::Symbol& PRINTVALSIFR() { return "PRINTVALSIFR"_sym; }
        static const ::rt::Symbol& PRINTVALPIFR() { return "PRINTVALPIFR"_sym; }
        static const ::rt::Symbol& PRINTVALSTK() { return "PRINTVALSTK"_sym; }
        static const ::rt::Symbol& PRINTVALRCFR() { return "PRINTVALRCFR"_sym; }
        static const ::rt::Symbol& PRINTVALRSFR() { return "PRINTVALRSFR"_sym; }
        // The LINE names are told apart by their endings alone. LINEO, LINEOFR, LINEOR and LINEOTR
        // are four members, with LINEI, LINEIFR, LINEIR and LINEITR beside them, while LINERO
        // belongs to neither row.
        static const ::rt::Symbol& LINEI() { return "LINEI"_sym; }
        static const ::rt::Symbol& LINEO() { return "LINEO"_sym; }
        static const ::rt::Symbol& LINEC() { return "LINEC"_sym; }
        static const ::rt::Symbol& LINEIFR() { return "LINEIFR"_sym; }
        static const ::rt::Symbol& LINEOFR() { return "LINEOFR"_sym; }
        static const ::rt::Symbol& LINEIR() { return "LINEIR"_sym; }
        static const ::rt::Symbol& LINEOR() { return "LINEOR"_sym; }
        static const ::rt::Symbol& LINERO() { return "LINERO"_sym; }
        static const ::rt::Symbol& LINESHORT() { return "LINESHORT"_sym; }
        static const ::rt::Symbol& LINESPLUS() { return "LINESPLUS"_sym; }
        static const ::rt::Symbol& LINEBRKG() { return "LINEBRKG"_sym; }
        static const ::rt::Symbol& LINESAMPLE() { return "LINESAMPLE"_sym; }
        static const ::rt::Symbol& LINEMRP() { return "LINEMRP"_sym; }
        static const ::rt::Symbol& LINEDUMP() { return "LINEDUMP"_sym; }
        static const ::rt::Symbol& LINEEXP() { return "LINEEXP"_sym; }
        static const ::rt::Symbol& LINEITR() { return "LINEITR"_sym; }
        static const ::rt::Symbol& LINEOTR() { return "LINEOTR"_sym; }
        static const ::rt::Symbol& GROUPOPT() { return "GROUPOPT"_sym; }
        static const ::rt::Symbol& MMSGPWISE() { return "MMSGPWISE"_sym; }
        static const ::rt::Symbol& MGPWISE() { return "MGPWISE"_sym; }
        static const ::rt::Symbol& PRINTMSGP() { return "PRINTMSGP"_sym; }
        static const ::rt::Symbol& PREPRINTORD() { return "PREPRINTORD"_sym; }
        static const ::rt::Symbol& QTYCOLWIDTH() { return "QTYCOLWIDTH"_sym; }
        static const ::rt::Symbol& PRINTNETTRINOUT() { return "PRINTNETTRINOUT"_sym; }
        static const ::rt::Symbol& PRINTNETSHSU() { return "PRINTNETSHSU"_sym; }
        static const ::rt::Symbol& TOTCOMPS() { return "TOTCOMPS"_sym; }
        static const ::rt::Symbol& BATCHARRAY() { return "BATCHARRAY"_sym; }
        static const ::rt::Symbol& ABHOPARRAY() { return "ABHOPARRAY"_sym; }
        static const ::rt::Symbol& ABHCLARRAY() { return "ABHCLARRAY"_sym; }
        static const ::rt::Symbol& ARECREC() { return "ARECREC"_sym; }
        static const ::rt::Symbol& AISUREC() { return "AISUREC"_sym; }
        static const ::rt::Symbol& PIINVARRAY() { return "PIINVARRAY"_sym; }
        static const ::rt::Symbol& SSTPDARRAY() { return "SSTPDARRAY"_sym; }
        static const ::rt::Symbol& SSTGPARRAY() { return "SSTGPARRAY"_sym; }
        static const ::rt::Symbol& SSTTOTARRAY() { return "SSTTOTARRAY"_sym; }
        static const ::rt::Symbol& OPSSTBHARRAY() { return "OPSSTBHARRAY"_sym; }
        static const ::rt::Symbol& CLSSTBHARRAY() { return "CLSSTBHARRAY"_sym; }
        static const ::rt::Symbol& TISSTBHARRAY() { return "TISSTBHARRAY"_sym; }
        static const ::rt::Symbol& TOSSTBHARRAY() { return "TOSSTBHARRAY"_sym; }
        // PURTBL and PURCHTBL, two lines below, are distinct members.
        static const ::rt::Symbol& PURTBL() { return "PURTBL"_sym; }
        static const ::rt::Symbol& TIHTBL() { return "TIHTBL"_sym; }
        static const ::rt::Symbol& PURCHTBL() { return "PURCHTBL"_sym; }
        static const ::rt::Symbol& TAXTBL() { return "TAXTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& STOCKTBL() { return "STOCKTBL"_sym; }
        static const ::rt::Symbol& CH2TBL() { return "CH2TBL"_sym; }
        static const ::rt::Symbol& CSTOCK() { return "CSTOCK"_sym; }
        static const ::rt::Symbol& STHISTTBL() { return "STHISTTBL"_sym; }
        static const ::rt::Symbol& TOQTY() { return "TOQTY"_sym; }
        static const ::rt::Symbol& TLMQTY() { return "TLMQTY"_sym; }
        static const ::rt::Symbol& MPDGPCODE() { return "MPDGPCODE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PRODSALE: its members.
struct PRODSALE {
    // The first six accessors match the RT_IVAR line of PRODSALE in its order, and EXPOSE follows
    // them. Only MMRCODE, EXPOSE and INCLCHLNQTY also occur in SALESTKST.
    struct Msg {
        static const ::rt::Symbol& MMRCODE() { return "MMRCODE"_sym; }
        // The symbol here names the field, not what the field holds. SYMOPT and SYMLISTOPT
        // themselves take symbols as values, such as #PD or #GP and #CUST or #NONE, and those
        // values are not listed in this struct.
        static const ::rt::Symbol& SYMOPT() { return "SYMOPT"_sym; }
        static const ::rt::Symbol& SYMLISTOPT() { return "SYMLISTOPT"_sym; }
        static const ::rt::Symbol& CCAPTION() { return "CCAPTION"_sym; }
        static const ::rt::Symbol& BILLWISE() { return "BILLWISE"_sym; }
        static const ::rt::Symbol& CATWISE() { return "CATWISE"_sym; }
        static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
        static const ::rt::Symbol& PRINTZEROVALUES() { return "PRINTZEROVALUES"_sym; }
        static const ::rt::Symbol& INCLCHLNQTY() { return "INCLCHLNQTY"_sym; }
        static const ::rt::Symbol& INCLUDEFREE() { return "INCLUDEFREE"_sym; }
        static const ::rt::Symbol& PRINTFREE() { return "PRINTFREE"_sym; }
        static const ::rt::Symbol& LESSDISC() { return "LESSDISC"_sym; }
        static const ::rt::Symbol& LESSRETURN() { return "LESSRETURN"_sym; }
        static const ::rt::Symbol& LESSEXPBRK() { return "LESSEXPBRK"_sym; }
        static const ::rt::Symbol& LESSEXDUTY() { return "LESSEXDUTY"_sym; }
        static const ::rt::Symbol& ADDTAX() { return "ADDTAX"_sym; }
        static const ::rt::Symbol& ADDABT() { return "ADDABT"_sym; }
        static const ::rt::Symbol& SELECTEDCU() { return "SELECTEDCU"_sym; }
        static const ::rt::Symbol& PRINTMSRVALUE() { return "PRINTMSRVALUE"_sym; }
        static const ::rt::Symbol& MSRVALUEBY() { return "MSRVALUEBY"_sym; }
        static const ::rt::Symbol& GROUPWISETOTAL() { return "GROUPWISETOTAL"_sym; }
        static const ::rt::Symbol& INCLUDEREPL() { return "INCLUDEREPL"_sym; }
        static const ::rt::Symbol& MSRARRAY() { return "MSRARRAY"_sym; }
        static const ::rt::Symbol& MSRRNGARRAY() { return "MSRRNGARRAY"_sym; }
        static const ::rt::Symbol& MSCISARRAY() { return "MSCISARRAY"_sym; }
        static const ::rt::Symbol& QTYARRAY() { return "QTYARRAY"_sym; }
        static const ::rt::Symbol& CODEARRAY() { return "CODEARRAY"_sym; }
        static const ::rt::Symbol& FRQTYARRAY() { return "FRQTYARRAY"_sym; }
        static const ::rt::Symbol& AMTARRAY() { return "AMTARRAY"_sym; }
        static const ::rt::Symbol& KTSARRAY() { return "KTSARRAY"_sym; }
        static const ::rt::Symbol& NETAMTARRAY() { return "NETAMTARRAY"_sym; }
        // PRINTCUADD is this class's own, shorter name. RMDMOS and CUAGREP have PRINTCUADDRESS
        // instead, and neither spelling exists in the other's Msg.
        static const ::rt::Symbol& PRINTCUADD() { return "PRINTCUADD"_sym; }
        static const ::rt::Symbol& MBLDIFSCH() { return "MBLDIFSCH"_sym; }
        static const ::rt::Symbol& MGETSCH() { return "MGETSCH"_sym; }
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
struct rt::ClassNames<::RMDMOS> : ::names::RMDMOS {};
// The leading :: on both sides matters. The argument is the class at global scope and the base is
// the struct of the same name in names; since a struct inherits publicly,
// ClassNames<::CUAGREP>::Msg is names::CUAGREP::Msg.
template <>
struct rt::ClassNames<::CUAGREP> : ::names::CUAGREP {};
// An explicit specialisation has to be declared before anything uses ClassNames for that class,
// otherwise the general template would already have been instantiated and the program would be
// ill-formed. The include of this header therefore has to stay above the class definitions in
// mailreports.h.
template <>
struct rt::ClassNames<::SALESTKST> : ::names::SALESTKST {};
// A further report class needs all three parts: the forward declaration at the top, its struct in
// names and a specialisation here. They come from the class declarations when the build writes the
// header, so a hand edit lasts only until the next build.
template <>
struct rt::ClassNames<::PRODSALE> : ::names::PRODSALE {};
