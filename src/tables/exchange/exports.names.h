// Written by cmake/declared_classes.py from src/tables/exchange/exports.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Declarations are enough here, because the specialisations at the end only use these classes as
// template arguments. The full definitions follow in exports.h, which includes these names first.
// EXBHEXPO and SUEXPORT do not appear: they declare no fields or members beyond those of their
// parents, BHEXPORT and SUPPLIER, so they have no scopes of their own in this list.
class SIEXPORT;
class S2EXPORT;
class TOEXPORT;
class CMEXPORT;
class CDEXPORT;
class CD2EXPORT;
class CHEXPORT;
class CH2EXPORT;
class BHEXPORT;
class PEXPORT;
class TIEXPORT;
class STEXPORT;
class PDEXPORT;
class CSVMSG;

namespace names {

// SIEXPORT: its members, its fields, its orders (Tag).
struct SIEXPORT {
    // Names the member that RT_ACCESS publishes in the class. The symbol carries the same text as
    // the C++ method, so a lookup by name and a direct call lead to the same calculation. Renaming
    // the method therefore means renaming this symbol and each text that mentions it.
    struct Msg {
        static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
    };

    // Each function is spelled like the text it returns. A misspelled function name stops the
    // compiler, whereas a misspelled literal would only show up when the field is looked up at run
    // time. The functions are static, so no object of the scope is ever needed:
    // SIEXPORT::Fld::SINO() is a complete expression.
    struct Fld {
        static const ::rt::Symbol& SILOCCODE() { return "SILOCCODE"_sym; }
        static const ::rt::Symbol& SISERIES() { return "SISERIES"_sym; }
        static const ::rt::Symbol& SINO() { return "SINO"_sym; }
        static const ::rt::Symbol& SIDATE() { return "SIDATE"_sym; }
        static const ::rt::Symbol& SICASHCR() { return "SICASHCR"_sym; }
        static const ::rt::Symbol& SIORDERNO() { return "SIORDERNO"_sym; }
        static const ::rt::Symbol& SIORDATE() { return "SIORDATE"_sym; }
        // At ten characters this is as long as a DBF field name can be, which also holds for
        // SIDRAFTDAT and SIPERMITNO below. Longer or corrected spellings would not fit in the
        // file's header, so the short forms have to be used exactly as they stand.
        static const ::rt::Symbol& SIORDRCPTD() { return "SIORDRCPTD"_sym; }
        static const ::rt::Symbol& SIBANK() { return "SIBANK"_sym; }
        static const ::rt::Symbol& SIDRAFTNO() { return "SIDRAFTNO"_sym; }
        static const ::rt::Symbol& SIDRAFTDAT() { return "SIDRAFTDAT"_sym; }
        static const ::rt::Symbol& SITRANS() { return "SITRANS"_sym; }
        static const ::rt::Symbol& SIMTRNO() { return "SIMTRNO"_sym; }
        static const ::rt::Symbol& SIMTRDATE() { return "SIMTRDATE"_sym; }
        static const ::rt::Symbol& SISTOCKIST() { return "SISTOCKIST"_sym; }
        static const ::rt::Symbol& SICASES() { return "SICASES"_sym; }
        static const ::rt::Symbol& SILOOSECS() { return "SILOOSECS"_sym; }
        static const ::rt::Symbol& SINETAMT() { return "SINETAMT"_sym; }
        static const ::rt::Symbol& SIFREIGHT() { return "SIFREIGHT"_sym; }
        static const ::rt::Symbol& SIOCTROI() { return "SIOCTROI"_sym; }
        // SIHDRDISC reads this field and the next two, in this order, as percentages. With 10, 10
        // and 0 it starts at 10, adds 10 percent of the remaining 90 to reach 19, and stays at 19
        // for the zero.
        static const ::rt::Symbol& SIDISCOUNT() { return "SIDISCOUNT"_sym; }
        static const ::rt::Symbol& SIDISC1() { return "SIDISC1"_sym; }
        static const ::rt::Symbol& SIDISC2() { return "SIDISC2"_sym; }
        static const ::rt::Symbol& SIDUEDATE() { return "SIDUEDATE"_sym; }
        static const ::rt::Symbol& SITXSEQNO() { return "SITXSEQNO"_sym; }
        static const ::rt::Symbol& SIOTHADJ() { return "SIOTHADJ"_sym; }
        static const ::rt::Symbol& SISPCODE() { return "SISPCODE"_sym; }
        static const ::rt::Symbol& SIPERMITNO() { return "SIPERMITNO"_sym; }
        static const ::rt::Symbol& SICASHAMT() { return "SICASHAMT"_sym; }
        // Despite the similar spelling, this field plays no part in SIHDRDISC. The same goes for
        // SICDISCRT and SICDISCON further down, so changing any of them leaves the combined header
        // discount as it was.
        static const ::rt::Symbol& SIDISCTPR() { return "SIDISCTPR"_sym; }
        static const ::rt::Symbol& SICASHDT() { return "SICASHDT"_sym; }
        static const ::rt::Symbol& SICDISCRT() { return "SICDISCRT"_sym; }
        static const ::rt::Symbol& SICDISCON() { return "SICDISCON"_sym; }
        static const ::rt::Symbol& SIURCODE() { return "SIURCODE"_sym; }
        static const ::rt::Symbol& SITIME() { return "SITIME"_sym; }
        static const ::rt::Symbol& SIPRINTED() { return "SIPRINTED"_sym; }
        static const ::rt::Symbol& SIDDNO() { return "SIDDNO"_sym; }
        static const ::rt::Symbol& SIDDDT() { return "SIDDDT"_sym; }
        static const ::rt::Symbol& SIDDBANK() { return "SIDDBANK"_sym; }
        static const ::rt::Symbol& SICRDRSR() { return "SICRDRSR"_sym; }
        static const ::rt::Symbol& SICRDRNO() { return "SICRDRNO"_sym; }
        static const ::rt::Symbol& SIMODIFYDT() { return "SIMODIFYDT"_sym; }
        static const ::rt::Symbol& SIMODIFYTM() { return "SIMODIFYTM"_sym; }
    };

    // Orders come as a Value holding text, not as a Symbol, which matches calls such as SETORDER
    // that take Value arguments. A new Value is made on each call, so the caller may keep or
    // change its own copy. The SI_ prefix belongs to this class alone; the other header kinds have
    // the same field names but different order names.
    struct Tag {
        static ::rt::Value SI_NO() { return ::rt::Value("SI_NO"); }
        static ::rt::Value SI_ST() { return ::rt::Value("SI_ST"); }
        static ::rt::Value SI_DT() { return ::rt::Value("SI_DT"); }
    };

    // These scopes are declared without a body because the class has nothing to put in them. The
    // names still exist, but using a member of one is a compile error, so a mistaken reference to
    // a control or menu number of this table is caught early.
    struct Ctl;
    struct Ids;
    struct Var;
};

// S2EXPORT: its members, its fields, its orders (Tag).
struct S2EXPORT {
    // The text equals that of the other three header kinds, so code holding a header of unknown
    // kind can ask for SIHDRDISC by this one symbol and each class answers with its own method.
    struct Msg {
        static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
    };

    // The 43 names are those of SIEXPORT in the same order. Code that reaches fields by symbol can
    // therefore treat both headers alike, and what tells the two layouts apart here is the Tag
    // scope. A field added to one kind and not to the other would end that match.
    struct Fld {
        static const ::rt::Symbol& SILOCCODE() { return "SILOCCODE"_sym; }
        static const ::rt::Symbol& SISERIES() { return "SISERIES"_sym; }
        static const ::rt::Symbol& SINO() { return "SINO"_sym; }
        static const ::rt::Symbol& SIDATE() { return "SIDATE"_sym; }
        static const ::rt::Symbol& SICASHCR() { return "SICASHCR"_sym; }
        static const ::rt::Symbol& SIORDERNO() { return "SIORDERNO"_sym; }
        static const ::rt::Symbol& SIORDATE() { return "SIORDATE"_sym; }
        static const ::rt::Symbol& SIORDRCPTD() { return "SIORDRCPTD"_sym; }
        static const ::rt::Symbol& SIBANK() { return "SIBANK"_sym; }
        static const ::rt::Symbol& SIDRAFTNO() { return "SIDRAFTNO"_sym; }
        static const ::rt::Symbol& SIDRAFTDAT() { return "SIDRAFTDAT"_sym; }
        static const ::rt::Symbol& SITRANS() { return "SITRANS"_sym; }
        static const ::rt::Symbol& SIMTRNO() { return "SIMTRNO"_sym; }
        static const ::rt::Symbol& SIMTRDATE() { return "SIMTRDATE"_sym; }
        static const ::rt::Symbol& SISTOCKIST() { return "SISTOCKIST"_sym; }
        static const ::rt::Symbol& SICASES() { return "SICASES"_sym; }
        static const ::rt::Symbol& SILOOSECS() { return "SILOOSECS"_sym; }
        static const ::rt::Symbol& SINETAMT() { return "SINETAMT"_sym; }
        static const ::rt::Symbol& SIFREIGHT() { return "SIFREIGHT"_sym; }
        static const ::rt::Symbol& SIOCTROI() { return "SIOCTROI"_sym; }
        // The shared calculation gets this symbol and the two after it from S2EXPORT::SIHDRDISC.
        // Since 5, 0 and 0 give 5, a header with only the first percentage filled in needs no
        // special case.
        static const ::rt::Symbol& SIDISCOUNT() { return "SIDISCOUNT"_sym; }
        static const ::rt::Symbol& SIDISC1() { return "SIDISC1"_sym; }
        static const ::rt::Symbol& SIDISC2() { return "SIDISC2"_sym; }
        static const ::rt::Symbol& SIDUEDATE() { return "SIDUEDATE"_sym; }
        static const ::rt::Symbol& SITXSEQNO() { return "SITXSEQNO"_sym; }
        static const ::rt::Symbol& SIOTHADJ() { return "SIOTHADJ"_sym; }
        static const ::rt::Symbol& SISPCODE() { return "SISPCODE"_sym; }
        static const ::rt::Symbol& SIPERMITNO() { return "SIPERMITNO"_sym; }
        static const ::rt::Symbol& SICASHAMT() { return "SICASHAMT"_sym; }
        static const ::rt::Symbol& SIDISCTPR() { return "SIDISCTPR"_sym; }
        static const ::rt::Symbol& SICASHDT() { return "SICASHDT"_sym; }
        static const ::rt::Symbol& SICDISCRT() { return "SICDISCRT"_sym; }
        static const ::rt::Symbol& SICDISCON() { return "SICDISCON"_sym; }
        static const ::rt::Symbol& SIURCODE() { return "SIURCODE"_sym; }
        static const ::rt::Symbol& SITIME() { return "SITIME"_sym; }
        static const ::rt::Symbol& SIPRINTED() { return "SIPRINTED"_sym; }
        static const ::rt::Symbol& SIDDNO() { return "SIDDNO"_sym; }
        static const ::rt::Symbol& SIDDDT() { return "SIDDDT"_sym; }
        static const ::rt::Symbol& SIDDBANK() { return "SIDDBANK"_sym; }
        // SICRDRSR and SICRDRNO follow SIDDBANK directly in this layout, whereas TOEXPORT has
        // SIPOSTING between them. Reaching the fields by name keeps shared code independent of
        // that shift.
        static const ::rt::Symbol& SICRDRSR() { return "SICRDRSR"_sym; }
        static const ::rt::Symbol& SICRDRNO() { return "SICRDRNO"_sym; }
        static const ::rt::Symbol& SIMODIFYDT() { return "SIMODIFYDT"_sym; }
        static const ::rt::Symbol& SIMODIFYTM() { return "SIMODIFYTM"_sym; }
    };

    // Only the prefix differs from the orders of SIEXPORT. Code shared by both kinds must pick the
    // order from the class it works on, because SI_NO is not among the names listed for this
    // table.
    struct Tag {
        static ::rt::Value S2_NO() { return ::rt::Value("S2_NO"); }
        static ::rt::Value S2_ST() { return ::rt::Value("S2_ST"); }
        static ::rt::Value S2_DT() { return ::rt::Value("S2_DT"); }
    };

    // Nothing is defined for these, so the compiler rejects S2EXPORT::Ctl::anything instead of
    // letting it fail while running.
    struct Ctl;
    struct Ids;
    struct Var;
};

// TOEXPORT: its members, its fields, its orders (Tag).
struct TOEXPORT {
    // One published member, as in the other header kinds. It is a computed value and has no entry
    // in Fld, so it is read through access by name and is not a column that could be stored.
    struct Msg {
        static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
    };

    // SIEXPORT's names plus SIPOSTING, 44 in all. Code written against SIEXPORT's fields finds
    // every one of them here, but the reverse does not hold for SIPOSTING.
    struct Fld {
        static const ::rt::Symbol& SILOCCODE() { return "SILOCCODE"_sym; }
        static const ::rt::Symbol& SISERIES() { return "SISERIES"_sym; }
        static const ::rt::Symbol& SINO() { return "SINO"_sym; }
        static const ::rt::Symbol& SIDATE() { return "SIDATE"_sym; }
        static const ::rt::Symbol& SICASHCR() { return "SICASHCR"_sym; }
        static const ::rt::Symbol& SIORDERNO() { return "SIORDERNO"_sym; }
        static const ::rt::Symbol& SIORDATE() { return "SIORDATE"_sym; }
        static const ::rt::Symbol& SIORDRCPTD() { return "SIORDRCPTD"_sym; }
        static const ::rt::Symbol& SIBANK() { return "SIBANK"_sym; }
        static const ::rt::Symbol& SIDRAFTNO() { return "SIDRAFTNO"_sym; }
        static const ::rt::Symbol& SIDRAFTDAT() { return "SIDRAFTDAT"_sym; }
        static const ::rt::Symbol& SITRANS() { return "SITRANS"_sym; }
        static const ::rt::Symbol& SIMTRNO() { return "SIMTRNO"_sym; }
        static const ::rt::Symbol& SIMTRDATE() { return "SIMTRDATE"_sym; }
        static const ::rt::Symbol& SISTOCKIST() { return "SISTOCKIST"_sym; }
        static const ::rt::Symbol& SICASES() { return "SICASES"_sym; }
        static const ::rt::Symbol& SILOOSECS() { return "SILOOSECS"_sym; }
        static const ::rt::Symbol& SINETAMT() { return "SINETAMT"_sym; }
        static const ::rt::Symbol& SIFREIGHT() { return "SIFREIGHT"_sym; }
        static const ::rt::Symbol& SIOCTROI() { return "SIOCTROI"_sym; }
        // These three feed TOEXPORT::SIHDRDISC. The fields are passed separately for each class,
        // even though the texts are equal, so each method depends only on the names of its own
        // table.
        static const ::rt::Symbol& SIDISCOUNT() { return "SIDISCOUNT"_sym; }
        static const ::rt::Symbol& SIDISC1() { return "SIDISC1"_sym; }
        static const ::rt::Symbol& SIDISC2() { return "SIDISC2"_sym; }
        static const ::rt::Symbol& SIDUEDATE() { return "SIDUEDATE"_sym; }
        static const ::rt::Symbol& SITXSEQNO() { return "SITXSEQNO"_sym; }
        static const ::rt::Symbol& SIOTHADJ() { return "SIOTHADJ"_sym; }
        static const ::rt::Symbol& SISPCODE() { return "SISPCODE"_sym; }
        static const ::rt::Symbol& SIPERMITNO() { return "SIPERMITNO"_sym; }
        static const ::rt::Symbol& SICASHAMT() { return "SICASHAMT"_sym; }
        static const ::rt::Symbol& SIDISCTPR() { return "SIDISCTPR"_sym; }
        static const ::rt::Symbol& SICASHDT() { return "SICASHDT"_sym; }
        static const ::rt::Symbol& SICDISCRT() { return "SICDISCRT"_sym; }
        static const ::rt::Symbol& SICDISCON() { return "SICDISCON"_sym; }
        static const ::rt::Symbol& SIURCODE() { return "SIURCODE"_sym; }
        static const ::rt::Symbol& SITIME() { return "SITIME"_sym; }
        static const ::rt::Symbol& SIPRINTED() { return "SIPRINTED"_sym; }
        static const ::rt::Symbol& SIDDNO() { return "SIDDNO"_sym; }
        static const ::rt::Symbol& SIDDDT() { return "SIDDDT"_sym; }
        static const ::rt::Symbol& SIDDBANK() { return "SIDDBANK"_sym; }
        // Present in this header kind and in none of the other three. It sits between SIDDBANK and
        // SICRDRSR, so the fields after it stand one place later than in SIEXPORT. Code that
        // handles all four kinds has to check the kind before it asks for this field.
        static const ::rt::Symbol& SIPOSTING() { return "SIPOSTING"_sym; }
        static const ::rt::Symbol& SICRDRSR() { return "SICRDRSR"_sym; }
        static const ::rt::Symbol& SICRDRNO() { return "SICRDRNO"_sym; }
        static const ::rt::Symbol& SIMODIFYDT() { return "SIMODIFYDT"_sym; }
        static const ::rt::Symbol& SIMODIFYTM() { return "SIMODIFYTM"_sym; }
    };

    // The three orders end in _NO, _ST and _DT, like those of the other header kinds. The ending
    // is common and the prefix names the table, so a general routine can choose by ending but must
    // still use the right prefix.
    struct Tag {
        static ::rt::Value TO_NO() { return ::rt::Value("TO_NO"); }
        static ::rt::Value TO_ST() { return ::rt::Value("TO_ST"); }
        static ::rt::Value TO_DT() { return ::rt::Value("TO_DT"); }
    };

    // Declared for completeness of the scope and left without members; a reference to one of their
    // members does not compile.
    struct Ctl;
    struct Ids;
    struct Var;
};

// CMEXPORT: its members, its fields, its orders (Tag).
struct CMEXPORT {
    // Same symbol text as in the other headers. The calculation behind it also uses SI names,
    // although the columns of this table are stored under names beginning with CM.
    struct Msg {
        static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
    };

    // The texts begin with SI, not CM, because code addresses this table by the SI names. Anyone
    // who inspects the DBF file itself will see other column names, so a name copied from the file
    // will not be found in this scope. There are 41 names, two fewer than in SIEXPORT.
    struct Fld {
        static const ::rt::Symbol& SILOCCODE() { return "SILOCCODE"_sym; }
        static const ::rt::Symbol& SISERIES() { return "SISERIES"_sym; }
        static const ::rt::Symbol& SINO() { return "SINO"_sym; }
        static const ::rt::Symbol& SIDATE() { return "SIDATE"_sym; }
        static const ::rt::Symbol& SICASHCR() { return "SICASHCR"_sym; }
        static const ::rt::Symbol& SIORDERNO() { return "SIORDERNO"_sym; }
        static const ::rt::Symbol& SIORDATE() { return "SIORDATE"_sym; }
        static const ::rt::Symbol& SIORDRCPTD() { return "SIORDRCPTD"_sym; }
        static const ::rt::Symbol& SIBANK() { return "SIBANK"_sym; }
        static const ::rt::Symbol& SIDRAFTNO() { return "SIDRAFTNO"_sym; }
        static const ::rt::Symbol& SIDRAFTDAT() { return "SIDRAFTDAT"_sym; }
        static const ::rt::Symbol& SITRANS() { return "SITRANS"_sym; }
        static const ::rt::Symbol& SIMTRNO() { return "SIMTRNO"_sym; }
        static const ::rt::Symbol& SIMTRDATE() { return "SIMTRDATE"_sym; }
        static const ::rt::Symbol& SISTOCKIST() { return "SISTOCKIST"_sym; }
        static const ::rt::Symbol& SICASES() { return "SICASES"_sym; }
        static const ::rt::Symbol& SILOOSECS() { return "SILOOSECS"_sym; }
        static const ::rt::Symbol& SINETAMT() { return "SINETAMT"_sym; }
        static const ::rt::Symbol& SIFREIGHT() { return "SIFREIGHT"_sym; }
        static const ::rt::Symbol& SIOCTROI() { return "SIOCTROI"_sym; }
        // Read by CMEXPORT::SIHDRDISC together with the next two. A first value of 100 leaves
        // nothing for the others to act on, since 100 - 100 is 0, and the result stays 100
        // whatever SIDISC1 and SIDISC2 hold.
        static const ::rt::Symbol& SIDISCOUNT() { return "SIDISCOUNT"_sym; }
        static const ::rt::Symbol& SIDISC1() { return "SIDISC1"_sym; }
        static const ::rt::Symbol& SIDISC2() { return "SIDISC2"_sym; }
        static const ::rt::Symbol& SIDUEDATE() { return "SIDUEDATE"_sym; }
        static const ::rt::Symbol& SITXSEQNO() { return "SITXSEQNO"_sym; }
        static const ::rt::Symbol& SIOTHADJ() { return "SIOTHADJ"_sym; }
        static const ::rt::Symbol& SISPCODE() { return "SISPCODE"_sym; }
        static const ::rt::Symbol& SIPERMITNO() { return "SIPERMITNO"_sym; }
        static const ::rt::Symbol& SICASHAMT() { return "SICASHAMT"_sym; }
        static const ::rt::Symbol& SIDISCTPR() { return "SIDISCTPR"_sym; }
        static const ::rt::Symbol& SICASHDT() { return "SICASHDT"_sym; }
        static const ::rt::Symbol& SICDISCRT() { return "SICDISCRT"_sym; }
        static const ::rt::Symbol& SICDISCON() { return "SICDISCON"_sym; }
        static const ::rt::Symbol& SIURCODE() { return "SIURCODE"_sym; }
        static const ::rt::Symbol& SITIME() { return "SITIME"_sym; }
        static const ::rt::Symbol& SIPRINTED() { return "SIPRINTED"_sym; }
        static const ::rt::Symbol& SIDDNO() { return "SIDDNO"_sym; }
        static const ::rt::Symbol& SIDDDT() { return "SIDDDT"_sym; }
        static const ::rt::Symbol& SIDDBANK() { return "SIDDBANK"_sym; }
        static const ::rt::Symbol& SICRDRSR() { return "SICRDRSR"_sym; }
        // The list ends here, without the SIMODIFYDT and SIMODIFYTM that close the other three
        // header layouts. Shared code that stamps a header through those fields cannot take them
        // from this scope.
        static const ::rt::Symbol& SICRDRNO() { return "SICRDRNO"_sym; }
    };

    // The order names carry the CM prefix although the fields above use SI. Fields and orders of
    // this table thus follow different spellings, and deriving one from the other by swapping
    // letters gives wrong names.
    struct Tag {
        static ::rt::Value CM_NO() { return ::rt::Value("CM_NO"); }
        static ::rt::Value CM_ST() { return ::rt::Value("CM_ST"); }
        static ::rt::Value CM_DT() { return ::rt::Value("CM_DT"); }
    };

    // Empty on purpose, as the table has no controls, menu numbers or further names in its scope.
    struct Ctl;
    struct Ids;
    struct Var;
};

// CDEXPORT: its members, its fields, its orders (Tag).
struct CDEXPORT {
    // Two kinds of member share this scope. FIELDDESC is published with RT_ACCESS and is read like
    // a property, while the second is published with RT_METHOD and called with arguments. The
    // symbols look alike, so the class declaration has to be consulted to know which form a name
    // needs.
    struct Msg {
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
        // Member names are not bound by the ten characters of a DBF field, which is why this one
        // can be so long. The method takes series, number and sub-series in that order, but the
        // keys it returns put the sub-series before the number. A caller that splits a key has to
        // follow the order in the key, not the order of the arguments.
        static const ::rt::Symbol& ALLCRDRNOARRAYOFINVOICE() { return "ALLCRDRNOARRAYOFINVOICE"_sym; }
    };

    // The same 43 names occur in CD2EXPORT, though not in the same sequence. Copying between the
    // two must go by name; copying by position would put values into the wrong columns from the
    // first field on, because CDSSR opens the other list and stands near the end of this one.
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
        // CDDISCTYPE and CDSDISCTYP differ by an inserted S and a dropped E, and CDDISCOUNT and
        // CDSDISCOUN form a similar pair. All four are valid fields, so choosing the wrong one
        // compiles without complaint and reads another column.
        static const ::rt::Symbol& CDDISCTYPE() { return "CDDISCTYPE"_sym; }
        static const ::rt::Symbol& CDSDISCTYP() { return "CDSDISCTYP"_sym; }
        static const ::rt::Symbol& CDSDISCOUN() { return "CDSDISCOUN"_sym; }
        static const ::rt::Symbol& CDLOTDISC() { return "CDLOTDISC"_sym; }
        // The declared decimals of this column and of CDPRICE follow the settings, so FIELDDESC
        // has to be asked for the current layout. Code should not assume a fixed number of
        // decimals for either.
        static const ::rt::Symbol& CDAMOUNT() { return "CDAMOUNT"_sym; }
        static const ::rt::Symbol& CDPRICE() { return "CDPRICE"_sym; }
        static const ::rt::Symbol& CDLESSBY() { return "CDLESSBY"_sym; }
        static const ::rt::Symbol& CDTXSEQNO() { return "CDTXSEQNO"_sym; }
        static const ::rt::Symbol& CDTXMETHOD() { return "CDTXMETHOD"_sym; }
        static const ::rt::Symbol& CDPOSTAC() { return "CDPOSTAC"_sym; }
        static const ::rt::Symbol& CDTAXAC() { return "CDTAXAC"_sym; }
        static const ::rt::Symbol& CDEXPIRY() { return "CDEXPIRY"_sym; }
        static const ::rt::Symbol& CDMRP() { return "CDMRP"_sym; }
        // The caption of the remark column comes from the settings, but its field name does not
        // change. Lookups use this symbol, never the caption shown to the user.
        static const ::rt::Symbol& CDREMARKS() { return "CDREMARKS"_sym; }
        // The number stands before CDPHSSR here and after it in CD2EXPORT, one of the places where
        // the two sequences part.
        static const ::rt::Symbol& CDPHSEQNO() { return "CDPHSEQNO"_sym; }
        static const ::rt::Symbol& CDPHSSR() { return "CDPHSSR"_sym; }
        static const ::rt::Symbol& CDSTOCKIST() { return "CDSTOCKIST"_sym; }
        // Three names share the beginning CDSICM, and CDSICMSR and CDSICMSERI part only after the
        // seventh letter. They are separate fields, so a shortened or completed spelling may
        // silently land on the neighbour.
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

    // CD_SINO has no counterpart in the invoice headers, which offer only the endings _NO, _ST and
    // _DT. A routine that selects orders by ending must therefore treat the note lines as a case
    // of their own.
    struct Tag {
        static ::rt::Value CD_NO() { return ::rt::Value("CD_NO"); }
        static ::rt::Value CD_DT() { return ::rt::Value("CD_DT"); }
        static ::rt::Value CD_SINO() { return ::rt::Value("CD_SINO"); }
        static ::rt::Value CD_ST() { return ::rt::Value("CD_ST"); }
    };

    // Three scopes stay undefined, while Msg above is defined because this class does publish
    // members.
    struct Ctl;
    struct Ids;
    struct Var;
};

// CD2EXPORT: its members, its fields, its orders (Tag).
struct CD2EXPORT {
    // FIELDDESC is the only published member. ALLCRDRNOARRAYOFINVOICE belongs to CDEXPORT alone,
    // so code that accepts either note-line table cannot rely on calling it here.
    struct Msg {
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
    };

    // The scope offers the fields of CDEXPORT in another sequence. Since symbols are looked up by
    // text, routines that use only Fld names can serve both tables without change.
    struct Fld {
        // First in this list but third from the end in CDEXPORT, which moves each of the fields
        // from CDSERIES to CDREMARKS one place down.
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
        // CDPHSSR precedes CDPHSEQNO here; CDEXPORT has them the other way round. Both scopes hold
        // both names, so the difference matters only to code that walks columns by number.
        static const ::rt::Symbol& CDPHSSR() { return "CDPHSSR"_sym; }
        static const ::rt::Symbol& CDPHSEQNO() { return "CDPHSEQNO"_sym; }
        static const ::rt::Symbol& CDSTOCKIST() { return "CDSTOCKIST"_sym; }
        static const ::rt::Symbol& CDSICMSR() { return "CDSICMSR"_sym; }
        // The same kind of swap: CDSICMSERI comes before CDSICMNO in this table and after it in
        // CDEXPORT.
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

    // The prefix is CD2_, with the digit before the underscore. The four endings match those of
    // CDEXPORT, so each order there has a partner here: CD_SINO goes with CD2_SINO.
    struct Tag {
        static ::rt::Value CD2_NO() { return ::rt::Value("CD2_NO"); }
        static ::rt::Value CD2_DT() { return ::rt::Value("CD2_DT"); }
        static ::rt::Value CD2_SINO() { return ::rt::Value("CD2_SINO"); }
        static ::rt::Value CD2_ST() { return ::rt::Value("CD2_ST"); }
    };

    // No members are given for these, and adding a use of one fails at compile time.
    struct Ctl;
    struct Ids;
    struct Var;
};

// CHEXPORT: its fields, its orders (Tag).
struct CHEXPORT {
    // The 32 fields of the note header appear again in CH2EXPORT, with a single one moved. The
    // class itself publishes no member, so all that code can reach by name in this scope is a
    // field or an order.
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
        // As in the note lines, CHSICMSR has a near double, CHSICMSERI, which stands much later in
        // the list. The two must not be exchanged, and their distance makes the mistake easy to
        // overlook.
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
        // Stands directly after CHPRINTED here. In CH2EXPORT it follows CHREMARK, so the fields
        // from CHLOCCODE to CHREMARK have different positions in the two tables.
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

    // The orders are spelled in capitals here and in mixed case in CH2EXPORT. When code for one
    // table is copied for the other, the letter case has to be changed along with the prefix.
    struct Tag {
        static ::rt::Value CH_NO() { return ::rt::Value("CH_NO"); }
        static ::rt::Value CH_ST() { return ::rt::Value("CH_ST"); }
        static ::rt::Value CH_DT() { return ::rt::Value("CH_DT"); }
    };

    // Msg is only declared for this class, since CHEXPORT has neither RT_ACCESS nor RT_METHOD
    // entries. Publishing a member in the class would call for a defined Msg scope in its place.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// CH2EXPORT: its fields, its orders (Tag).
struct CH2EXPORT {
    // Holds the same set of names as CHEXPORT, so a copy from one to the other by name finds a
    // partner for each field.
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
        // Placed after CHREMARK and before CHSICMSERI, unlike in CHEXPORT. From CHSICMSERI onward
        // the two lists agree in position again.
        static const ::rt::Symbol& CHTXSEQNO() { return "CHTXSEQNO"_sym; }
        static const ::rt::Symbol& CHSICMSERI() { return "CHSICMSERI"_sym; }
        static const ::rt::Symbol& CHPHSSR() { return "CHPHSSR"_sym; }
        static const ::rt::Symbol& CHMODIFYDT() { return "CHMODIFYDT"_sym; }
        static const ::rt::Symbol& CHMODIFYTM() { return "CHMODIFYTM"_sym; }
    };

    // The function names and their texts are in mixed case, and C++ tells Ch2_no from CH2_NO.
    // Writing the order in capitals, as for CHEXPORT, does not compile.
    struct Tag {
        static ::rt::Value Ch2_no() { return ::rt::Value("Ch2_no"); }
        static ::rt::Value Ch2_st() { return ::rt::Value("Ch2_st"); }
        static ::rt::Value Ch2_dt() { return ::rt::Value("Ch2_dt"); }
    };

    // As with CHEXPORT, even Msg has no body, because the class publishes no members.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// BHEXPORT: its fields, its orders (Tag).
struct BHEXPORT {
    // These fields also serve EXBHEXPO, which derives from BHEXPORT and declares an empty table of
    // its own. A change to this layout therefore reaches both tables, and there is no second list
    // to keep in step.
    struct Fld {
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& BHPDCODE() { return "BHPDCODE"_sym; }
        static const ::rt::Symbol& BHSTOCKDT() { return "BHSTOCKDT"_sym; }
        static const ::rt::Symbol& BHEXPIRY() { return "BHEXPIRY"_sym; }
        static const ::rt::Symbol& BHMRP() { return "BHMRP"_sym; }
        static const ::rt::Symbol& BHLTI() { return "BHLTI"_sym; }
        static const ::rt::Symbol& BHPPRICE() { return "BHPPRICE"_sym; }
        static const ::rt::Symbol& BHTPRICE() { return "BHTPRICE"_sym; }
        static const ::rt::Symbol& BHSPRICE() { return "BHSPRICE"_sym; }
        static const ::rt::Symbol& BHIPRICE() { return "BHIPRICE"_sym; }
        static const ::rt::Symbol& BHNPRICE() { return "BHNPRICE"_sym; }
        // BHOPQTY and BHCURQTY each have a relative ending in 2 further down, BHOPQTY2 and
        // BHCURQTY2. The digit is part of the name and not an index, so the two cannot be formed
        // by counting up from a BHOPQTY1, which does not exist.
        static const ::rt::Symbol& BHOPQTY() { return "BHOPQTY"_sym; }
        static const ::rt::Symbol& BHOPFRQTY() { return "BHOPFRQTY"_sym; }
        static const ::rt::Symbol& BHTRANSFER() { return "BHTRANSFER"_sym; }
        static const ::rt::Symbol& BHFRTRANS() { return "BHFRTRANS"_sym; }
        static const ::rt::Symbol& BHCURQTY() { return "BHCURQTY"_sym; }
        static const ::rt::Symbol& BHCURFRQTY() { return "BHCURFRQTY"_sym; }
        static const ::rt::Symbol& BHEXDUTY() { return "BHEXDUTY"_sym; }
        static const ::rt::Symbol& BHTPR() { return "BHTPR"_sym; }
        static const ::rt::Symbol& BHBOXSIZE() { return "BHBOXSIZE"_sym; }
        static const ::rt::Symbol& BHMFG() { return "BHMFG"_sym; }
        static const ::rt::Symbol& BHINACTIVE() { return "BHINACTIVE"_sym; }
        // BHSTXSEQNO and BHPTXSEQNO differ in their third letter only. Both are ten characters
        // long and both are valid here, so the compiler cannot point out a mix-up.
        static const ::rt::Symbol& BHSTXSEQNO() { return "BHSTXSEQNO"_sym; }
        static const ::rt::Symbol& BHPTXSEQNO() { return "BHPTXSEQNO"_sym; }
        static const ::rt::Symbol& BHPART() { return "BHPART"_sym; }
        static const ::rt::Symbol& BHOPQTY2() { return "BHOPQTY2"_sym; }
        static const ::rt::Symbol& BHCURQTY2() { return "BHCURQTY2"_sym; }
        static const ::rt::Symbol& LT() { return "LT"_sym; }
        // From BHCURQTY2 on, most names drop the BH prefix; BHMFGCD at the end has it again. LTRT,
        // LOTNO, ADJQTY1 and ADJQTY2 have the same text in PDEXPORT, so such a symbol does not
        // reveal which table it belongs to, and the server it is used on decides.
        static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
        static const ::rt::Symbol& PURRTINCTX() { return "PURRTINCTX"_sym; }
        static const ::rt::Symbol& VATPERUNIT() { return "VATPERUNIT"_sym; }
        static const ::rt::Symbol& ADJQTY1() { return "ADJQTY1"_sym; }
        static const ::rt::Symbol& ADJQTY2() { return "ADJQTY2"_sym; }
        static const ::rt::Symbol& LOTNO() { return "LOTNO"_sym; }
        static const ::rt::Symbol& BHMFGCD() { return "BHMFGCD"_sym; }
    };

    // Five orders, more than any other table in this list has. They are inherited in the same way
    // as the fields, because EXBHEXPO passes BHEXPORT as its parent class and adds no tags.
    struct Tag {
        static ::rt::Value BH_PX() { return ::rt::Value("BH_PX"); }
        static ::rt::Value BH_PB() { return ::rt::Value("BH_PB"); }
        static ::rt::Value BH_NO() { return ::rt::Value("BH_NO"); }
        static ::rt::Value BH_BP() { return ::rt::Value("BH_BP"); }
        static ::rt::Value BH_LN() { return ::rt::Value("BH_LN"); }
    };

    // BHEXPORT publishes no members of its own, so Msg stays a bare declaration together with the
    // other three.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// PEXPORT: its fields, its orders (Tag).
struct PEXPORT {
    // The field prefix is PI although the class name begins with P alone. TIEXPORT uses the same
    // field names, which lets code that works by symbol handle both headers.
    struct Fld {
        static const ::rt::Symbol& PISEQNO() { return "PISEQNO"_sym; }
        static const ::rt::Symbol& PIDATE() { return "PIDATE"_sym; }
        static const ::rt::Symbol& PIINVNO() { return "PIINVNO"_sym; }
        static const ::rt::Symbol& PIINVDATE() { return "PIINVDATE"_sym; }
        static const ::rt::Symbol& PISPCD() { return "PISPCD"_sym; }
        static const ::rt::Symbol& PICASH() { return "PICASH"_sym; }
        static const ::rt::Symbol& PINETAMT() { return "PINETAMT"_sym; }
        static const ::rt::Symbol& PITAXAMT() { return "PITAXAMT"_sym; }
        static const ::rt::Symbol& PIFREIGHT() { return "PIFREIGHT"_sym; }
        // The one discount field of this header. There are no counterparts to SIDISC1 and SIDISC2
        // and the class has no SIHDRDISC, so asking for a combined discount works only on the
        // sale-type headers.
        static const ::rt::Symbol& PIDISCOUNT() { return "PIDISCOUNT"_sym; }
        static const ::rt::Symbol& PIOTHADJ() { return "PIOTHADJ"_sym; }
        static const ::rt::Symbol& PIDUEDATE() { return "PIDUEDATE"_sym; }
        static const ::rt::Symbol& PIPACKNO() { return "PIPACKNO"_sym; }
        static const ::rt::Symbol& PIPACKDATE() { return "PIPACKDATE"_sym; }
        static const ::rt::Symbol& PIORDNO() { return "PIORDNO"_sym; }
        static const ::rt::Symbol& PIORDDT() { return "PIORDDT"_sym; }
        static const ::rt::Symbol& PIGRNO() { return "PIGRNO"_sym; }
        static const ::rt::Symbol& PIGRDATE() { return "PIGRDATE"_sym; }
        static const ::rt::Symbol& PICASES() { return "PICASES"_sym; }
        static const ::rt::Symbol& PILOOSECS() { return "PILOOSECS"_sym; }
        static const ::rt::Symbol& PIPMNAME() { return "PIPMNAME"_sym; }
        static const ::rt::Symbol& PIPERMITNO() { return "PIPERMITNO"_sym; }
        static const ::rt::Symbol& PICRDRSR() { return "PICRDRSR"_sym; }
        // The next field here is PIURCODE, while TIEXPORT places PIPOSTING between the two.
        static const ::rt::Symbol& PICRDRNO() { return "PICRDRNO"_sym; }
        static const ::rt::Symbol& PIURCODE() { return "PIURCODE"_sym; }
        static const ::rt::Symbol& PITIME() { return "PITIME"_sym; }
        static const ::rt::Symbol& PIPRINTED() { return "PIPRINTED"_sym; }
        static const ::rt::Symbol& PITRANS() { return "PITRANS"_sym; }
        static const ::rt::Symbol& PITXSEQNO() { return "PITXSEQNO"_sym; }
        static const ::rt::Symbol& PILOCCODE() { return "PILOCCODE"_sym; }
        static const ::rt::Symbol& PISERIES() { return "PISERIES"_sym; }
        static const ::rt::Symbol& PIMODIFYDT() { return "PIMODIFYDT"_sym; }
        static const ::rt::Symbol& PIMODIFYTM() { return "PIMODIFYTM"_sym; }
    };

    // The orders follow the field prefix, PI_, and not the class name. The last one ends in _SUP,
    // where the invoice headers have _ST, so a choice by ending needs a separate branch for this
    // table and for TIEXPORT.
    struct Tag {
        static ::rt::Value PI_NO() { return ::rt::Value("PI_NO"); }
        static ::rt::Value PI_DT() { return ::rt::Value("PI_DT"); }
        static ::rt::Value PI_SUP() { return ::rt::Value("PI_SUP"); }
    };

    // All four are without members, as the class consists of its table layout only.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// TIEXPORT: its fields, its orders (Tag).
struct TIEXPORT {
    // PEXPORT's 33 names with PIPOSTING added. The prefix remains PI, so a symbol such as PISEQNO
    // does not show whether a PEXPORT or a TIEXPORT record is meant.
    struct Fld {
        static const ::rt::Symbol& PISEQNO() { return "PISEQNO"_sym; }
        static const ::rt::Symbol& PIDATE() { return "PIDATE"_sym; }
        static const ::rt::Symbol& PIINVNO() { return "PIINVNO"_sym; }
        static const ::rt::Symbol& PIINVDATE() { return "PIINVDATE"_sym; }
        static const ::rt::Symbol& PISPCD() { return "PISPCD"_sym; }
        static const ::rt::Symbol& PICASH() { return "PICASH"_sym; }
        static const ::rt::Symbol& PINETAMT() { return "PINETAMT"_sym; }
        static const ::rt::Symbol& PITAXAMT() { return "PITAXAMT"_sym; }
        static const ::rt::Symbol& PIFREIGHT() { return "PIFREIGHT"_sym; }
        static const ::rt::Symbol& PIDISCOUNT() { return "PIDISCOUNT"_sym; }
        static const ::rt::Symbol& PIOTHADJ() { return "PIOTHADJ"_sym; }
        static const ::rt::Symbol& PIDUEDATE() { return "PIDUEDATE"_sym; }
        static const ::rt::Symbol& PIPACKNO() { return "PIPACKNO"_sym; }
        static const ::rt::Symbol& PIPACKDATE() { return "PIPACKDATE"_sym; }
        static const ::rt::Symbol& PIORDNO() { return "PIORDNO"_sym; }
        static const ::rt::Symbol& PIORDDT() { return "PIORDDT"_sym; }
        static const ::rt::Symbol& PIGRNO() { return "PIGRNO"_sym; }
        static const ::rt::Symbol& PIGRDATE() { return "PIGRDATE"_sym; }
        static const ::rt::Symbol& PICASES() { return "PICASES"_sym; }
        static const ::rt::Symbol& PILOOSECS() { return "PILOOSECS"_sym; }
        static const ::rt::Symbol& PIPMNAME() { return "PIPMNAME"_sym; }
        static const ::rt::Symbol& PIPERMITNO() { return "PIPERMITNO"_sym; }
        static const ::rt::Symbol& PICRDRSR() { return "PICRDRSR"_sym; }
        static const ::rt::Symbol& PICRDRNO() { return "PICRDRNO"_sym; }
        // The single field that PEXPORT lacks. Code shared by the two headers must leave it out or
        // test for the table first, much as SIPOSTING sets TOEXPORT apart from the other sale-type
        // headers.
        static const ::rt::Symbol& PIPOSTING() { return "PIPOSTING"_sym; }
        static const ::rt::Symbol& PIURCODE() { return "PIURCODE"_sym; }
        static const ::rt::Symbol& PITIME() { return "PITIME"_sym; }
        static const ::rt::Symbol& PIPRINTED() { return "PIPRINTED"_sym; }
        static const ::rt::Symbol& PITRANS() { return "PITRANS"_sym; }
        static const ::rt::Symbol& PITXSEQNO() { return "PITXSEQNO"_sym; }
        static const ::rt::Symbol& PILOCCODE() { return "PILOCCODE"_sym; }
        static const ::rt::Symbol& PISERIES() { return "PISERIES"_sym; }
        static const ::rt::Symbol& PIMODIFYDT() { return "PIMODIFYDT"_sym; }
        static const ::rt::Symbol& PIMODIFYTM() { return "PIMODIFYTM"_sym; }
    };

    // Here the prefix is TI_, although the fields begin with PI. The order names are thus what
    // separates this table from PEXPORT, whose orders begin with PI_.
    struct Tag {
        static ::rt::Value TI_NO() { return ::rt::Value("TI_NO"); }
        static ::rt::Value TI_DT() { return ::rt::Value("TI_DT"); }
        static ::rt::Value TI_SUP() { return ::rt::Value("TI_SUP"); }
    };

    // Declared only; TIEXPORT publishes nothing by RT_ACCESS or RT_METHOD.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// STEXPORT: its fields, its orders (Tag).
struct STEXPORT {
    // The stock lines use ST throughout, with no unprefixed names as in BHEXPORT or PDEXPORT. A
    // field such as STLOTNO therefore has a different text from the LOTNO of those tables, and
    // copying by equal names would not connect them.
    struct Fld {
        static const ::rt::Symbol& STSR() { return "STSR"_sym; }
        static const ::rt::Symbol& STSERIES() { return "STSERIES"_sym; }
        static const ::rt::Symbol& STLOCCODE() { return "STLOCCODE"_sym; }
        // Five names end in SEQNO after differing beginnings: this one, STOSEQNO, STPOSEQNO,
        // STOISEQNO and STCHSEQNO, besides STTXSEQNO. Each is a column of its own, so the whole
        // name has to be compared, not its ending.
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
        // STDISCTYPE and STSDISCTYP repeat the pair known from the note lines, with ST in place of
        // CD. STDISCOUNT and STSDISCOUN go together in the same way, and the ones with the added S
        // are cut to ten characters.
        static const ::rt::Symbol& STDISCTYPE() { return "STDISCTYPE"_sym; }
        static const ::rt::Symbol& STSDISCTYP() { return "STSDISCTYP"_sym; }
        static const ::rt::Symbol& STSDISCOUN() { return "STSDISCOUN"_sym; }
        static const ::rt::Symbol& STLOTDISC() { return "STLOTDISC"_sym; }
        static const ::rt::Symbol& STPART() { return "STPART"_sym; }
        static const ::rt::Symbol& STCARGO() { return "STCARGO"_sym; }
        static const ::rt::Symbol& STSTOCKIST() { return "STSTOCKIST"_sym; }
        static const ::rt::Symbol& STMRP() { return "STMRP"_sym; }
        static const ::rt::Symbol& STPOSEQNO() { return "STPOSEQNO"_sym; }
        // STOSERIES and STOSSR stand far from STSERIES and STSR at the head of the list. The added
        // O makes them separate fields, and reading one in place of the other gives a value of
        // similar form without an error.
        static const ::rt::Symbol& STOSERIES() { return "STOSERIES"_sym; }
        static const ::rt::Symbol& STOSSR() { return "STOSSR"_sym; }
        static const ::rt::Symbol& STOISEQNO() { return "STOISEQNO"_sym; }
        static const ::rt::Symbol& STCHSERIES() { return "STCHSERIES"_sym; }
        static const ::rt::Symbol& STCHSEQNO() { return "STCHSEQNO"_sym; }
        static const ::rt::Symbol& STLOTNO() { return "STLOTNO"_sym; }
    };

    // Mixed case again, and not uniform: St_Lc has a capital L while the other three are in small
    // letters after the first. The accessor must be typed exactly so, since C++ distinguishes the
    // cases.
    struct Tag {
        static ::rt::Value St_no() { return ::rt::Value("St_no"); }
        static ::rt::Value St_pb() { return ::rt::Value("St_pb"); }
        static ::rt::Value St_dt() { return ::rt::Value("St_dt"); }
        static ::rt::Value St_Lc() { return ::rt::Value("St_Lc"); }
    };

    // No members are published by STEXPORT, so these names lead nowhere by design.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// PDEXPORT: its fields, its orders (Tag).
struct PDEXPORT {
    // The list has 42 names and ends with LTRT, and the names split into two groups: those with
    // the PD prefix come first, and the last eleven, from UDF1 on, have none.
    struct Fld {
        static const ::rt::Symbol& PDCODE() { return "PDCODE"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PDPACKING() { return "PDPACKING"_sym; }
        static const ::rt::Symbol& PDCASELOT() { return "PDCASELOT"_sym; }
        static const ::rt::Symbol& PDOPQTY() { return "PDOPQTY"_sym; }
        // PDOPFRQTY and PDCURFRQTY each stand right after the quantity they belong beside in the
        // list, PDOPQTY and PDCURQTY. The names differ by the letters FR only, so a slip selects
        // the neighbouring column.
        static const ::rt::Symbol& PDOPFRQTY() { return "PDOPFRQTY"_sym; }
        static const ::rt::Symbol& PDTRANSFER() { return "PDTRANSFER"_sym; }
        static const ::rt::Symbol& PDFRTRANS() { return "PDFRTRANS"_sym; }
        static const ::rt::Symbol& PDCURQTY() { return "PDCURQTY"_sym; }
        static const ::rt::Symbol& PDCURFRQTY() { return "PDCURFRQTY"_sym; }
        static const ::rt::Symbol& PDGPCODE() { return "PDGPCODE"_sym; }
        static const ::rt::Symbol& PDPRINTORD() { return "PDPRINTORD"_sym; }
        static const ::rt::Symbol& PDMINSTOCK() { return "PDMINSTOCK"_sym; }
        static const ::rt::Symbol& PDMAXSTOCK() { return "PDMAXSTOCK"_sym; }
        static const ::rt::Symbol& PDDISDT() { return "PDDISDT"_sym; }
        static const ::rt::Symbol& PDWT() { return "PDWT"_sym; }
        static const ::rt::Symbol& PDOCTROI() { return "PDOCTROI"_sym; }
        static const ::rt::Symbol& PDOCTROIRT() { return "PDOCTROIRT"_sym; }
        // PDSTXSEQNO and PDPTXSEQNO form the same one-letter pair as BHSTXSEQNO and BHPTXSEQNO in
        // the batches. Matching fields of the two tables have the same text after the prefix.
        static const ::rt::Symbol& PDSTXSEQNO() { return "PDSTXSEQNO"_sym; }
        static const ::rt::Symbol& PDPTXSEQNO() { return "PDPTXSEQNO"_sym; }
        static const ::rt::Symbol& PDKTSCODE() { return "PDKTSCODE"_sym; }
        static const ::rt::Symbol& PDKTSRATE() { return "PDKTSRATE"_sym; }
        static const ::rt::Symbol& PDLOWUNIT() { return "PDLOWUNIT"_sym; }
        static const ::rt::Symbol& PDBOXSIZE() { return "PDBOXSIZE"_sym; }
        static const ::rt::Symbol& PDPDISC() { return "PDPDISC"_sym; }
        static const ::rt::Symbol& PDSHELFID() { return "PDSHELFID"_sym; }
        static const ::rt::Symbol& PDGENCODE() { return "PDGENCODE"_sym; }
        static const ::rt::Symbol& PDLTI() { return "PDLTI"_sym; }
        // Like BHOPQTY2 in the batches, this field and PDCURQTY2 are placed well after the
        // quantities without a digit. They have to be read by their own names, as nothing in the
        // list joins the pairs.
        static const ::rt::Symbol& PDOPQTY2() { return "PDOPQTY2"_sym; }
        static const ::rt::Symbol& PDCURQTY2() { return "PDCURQTY2"_sym; }
        static const ::rt::Symbol& PDCATCD() { return "PDCATCD"_sym; }
        static const ::rt::Symbol& UDF1() { return "UDF1"_sym; }
        static const ::rt::Symbol& UDF2() { return "UDF2"_sym; }
        static const ::rt::Symbol& LT() { return "LT"_sym; }
        // ADJQTY1 and ADJQTY2 both carry a digit, unlike PDOPQTY and PDOPQTY2, where only the
        // second does. Code that builds names from a base and a number would work for one pair and
        // fail for the other.
        static const ::rt::Symbol& ADJQTY1() { return "ADJQTY1"_sym; }
        static const ::rt::Symbol& ADJQTY2() { return "ADJQTY2"_sym; }
        static const ::rt::Symbol& UNITCD() { return "UNITCD"_sym; }
        static const ::rt::Symbol& UNITPUR() { return "UNITPUR"_sym; }
        static const ::rt::Symbol& SCHEDULE() { return "SCHEDULE"_sym; }
        static const ::rt::Symbol& LOTNO() { return "LOTNO"_sym; }
        static const ::rt::Symbol& RECONDATE() { return "RECONDATE"_sym; }
        static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
    };

    // The orders here use endings found in no other table of this list, so they have to be named
    // one by one and cannot share a choice by ending with the documents.
    struct Tag {
        static ::rt::Value PD_CD() { return ::rt::Value("PD_CD"); }
        static ::rt::Value PD_NM() { return ::rt::Value("PD_NM"); }
        static ::rt::Value PD_GP() { return ::rt::Value("PD_GP"); }
        static ::rt::Value PD_SH() { return ::rt::Value("PD_SH"); }
    };

    // The class body of PDEXPORT holds no published members, hence the undefined Msg.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// CSVMSG: its members, its fields, its orders (Tag).
struct CSVMSG {
    // POSTCHANGE is published with RT_METHOD, so it can be called by this symbol with the
    // arguments in rt::Args. Its first argument is examined for the CSVSERIES field, and passing
    // something else there would lead it to the wrong decision about rewriting the series.
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // Matches the four entries of CSVMSG_decl::kFields. The texts there and here must stay equal,
    // because POSTCHANGE reads and writes through these symbols while the file is created from the
    // declaration.
    struct Fld {
        // POSTCHANGE looks for this name to tell old files from new ones, and fills the field from
        // CSVSR in old ones. A record with CSVSR "B" ends up with CSVSERIES "B" as well.
        static const ::rt::Symbol& CSVSERIES() { return "CSVSERIES"_sym; }
        static const ::rt::Symbol& CSVSR() { return "CSVSR"_sym; }
        // Enters the index key as six digits padded with zeros, so a search key has to be built in
        // the same way: 123 becomes "000123".
        static const ::rt::Symbol& CSVSEQNO() { return "CSVSEQNO"_sym; }
        static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
    };

    // The one order of this table. Its text must agree with the tag name in CSVMSG_decl::kTags,
    // and its key starts with CSVSR, then CSVSERIES, although the columns are declared the other
    // way round.
    struct Tag {
        static ::rt::Value CSV_SR() { return ::rt::Value("CSV_SR"); }
    };

    // Without members here; Msg is defined above because of POSTCHANGE.
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SIEXPORT> : ::names::SIEXPORT {};
// The empty body inherits Msg, Fld, Tag and the rest from the scope, so the template adds no names
// itself. The leading colons matter: ::S2EXPORT is the server class and ::names::S2EXPORT the
// scope of the same name.
template <>
struct rt::ClassNames<::S2EXPORT> : ::names::S2EXPORT {};
// These specialisations have to be visible before the class definitions, where RT_CLASS looks the
// names up. C++ does not allow a specialisation to appear after a use that has already
// instantiated the general template.
template <>
struct rt::ClassNames<::TOEXPORT> : ::names::TOEXPORT {};
template <>
struct rt::ClassNames<::CMEXPORT> : ::names::CMEXPORT {};
// The link is by type, so each class sees its own scopes: Fld inside CDEXPORT is not the Fld of
// CD2EXPORT, although the texts in both are the same.
template <>
struct rt::ClassNames<::CDEXPORT> : ::names::CDEXPORT {};
template <>
struct rt::ClassNames<::CD2EXPORT> : ::names::CD2EXPORT {};
template <>
struct rt::ClassNames<::CHEXPORT> : ::names::CHEXPORT {};
template <>
struct rt::ClassNames<::CH2EXPORT> : ::names::CH2EXPORT {};
// Applies to BHEXPORT exactly. A specialisation is not passed on to derived classes, so
// rt::ClassNames<::EXBHEXPO> is not covered by this line.
template <>
struct rt::ClassNames<::BHEXPORT> : ::names::BHEXPORT {};
template <>
struct rt::ClassNames<::PEXPORT> : ::names::PEXPORT {};
template <>
struct rt::ClassNames<::TIEXPORT> : ::names::TIEXPORT {};
template <>
struct rt::ClassNames<::STEXPORT> : ::names::STEXPORT {};
// A wrong pairing would still compile wherever both scopes have the name that is used, as with
// LOTNO in PDEXPORT and BHEXPORT, so the class and the scope on each of these lines must carry the
// same name.
template <>
struct rt::ClassNames<::PDEXPORT> : ::names::PDEXPORT {};
template <>
struct rt::ClassNames<::CSVMSG> : ::names::CSVMSG {};
