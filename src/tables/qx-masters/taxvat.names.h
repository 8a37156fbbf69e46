// Written by cmake/declared_classes.py from src/tables/qx-masters/taxvat.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// These declarations at global scope let the specializations at the end name the classes before
// they are defined, since the classes' header includes this one first.
class C_TAXMST;
class C_VAT;
class C_TXVAT;

namespace names {

// C_TAXMST: its members, its fields, its orders (Tag).
struct C_TAXMST {
    // GETTAXSCAMOUNT has no trailing underscore here, unlike the C++ method GETTAXSCAMOUNT_ that
    // serves calls by name. The underscore only keeps that method apart from the static one.
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& GETTAXSCAMOUNT() { return "GETTAXSCAMOUNT"_sym; }
    };

    // These are the symbols of the field rows, not always the column names in the file: TXCD, for
    // one, is stored as TXSEQNO. The 47 rows give 46 names because ABATERT occurs twice.
    struct Fld {
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
        static const ::rt::Symbol& DESC() { return "DESC"_sym; }
        // One symbol for two columns. Reading a field through it gives TXABATERT; the column
        // really called ABATERT is reached with FIELDPUT or FIELDGET and its position.
        static const ::rt::Symbol& ABATERT() { return "ABATERT"_sym; }
        static const ::rt::Symbol& ABTFLAG() { return "ABTFLAG"_sym; }
        static const ::rt::Symbol& ABTDESC() { return "ABTDESC"_sym; }
        static const ::rt::Symbol& TXABTAC() { return "TXABTAC"_sym; }
        static const ::rt::Symbol& TXCSTFLAG() { return "TXCSTFLAG"_sym; }
        // Stored as TXRSTRATE. The upgrade copies this rate into the column ABATERT of rows with
        // MRPFLAG set.
        static const ::rt::Symbol& TAXRT() { return "TAXRT"_sym; }
        static const ::rt::Symbol& POSTAC() { return "POSTAC"_sym; }
        static const ::rt::Symbol& TAXAC() { return "TAXAC"_sym; }
        static const ::rt::Symbol& TXFORM() { return "TXFORM"_sym; }
        // Stored as TXFLAG, a single character, so neither the symbol nor the column is a logical
        // flag.
        static const ::rt::Symbol& CATEGORY() { return "CATEGORY"_sym; }
        static const ::rt::Symbol& TXLESSBY() { return "TXLESSBY"_sym; }
        static const ::rt::Symbol& TXLESSMRP() { return "TXLESSMRP"_sym; }
        static const ::rt::Symbol& SCRATE() { return "SCRATE"_sym; }
        static const ::rt::Symbol& SCAC() { return "SCAC"_sym; }
        static const ::rt::Symbol& TXADSCHRG() { return "TXADSCHRG"_sym; }
        static const ::rt::Symbol& TXADSCHAC() { return "TXADSCHAC"_sym; }
        static const ::rt::Symbol& BEFOREDS() { return "BEFOREDS"_sym; }
        static const ::rt::Symbol& MRPFLAG() { return "MRPFLAG"_sym; }
        // A column of its own, TXABTRATE, although its caption is the same as that of the two
        // ABATERT rows.
        static const ::rt::Symbol& ABTRATE() { return "ABTRATE"_sym; }
        static const ::rt::Symbol& LTEFLAG() { return "LTEFLAG"_sym; }
        static const ::rt::Symbol& TXMRPINCIC() { return "TXMRPINCIC"_sym; }
        static const ::rt::Symbol& FQTYFLAG() { return "FQTYFLAG"_sym; }
        static const ::rt::Symbol& ICFQFLAG() { return "ICFQFLAG"_sym; }
        static const ::rt::Symbol& FQGVFLAG() { return "FQGVFLAG"_sym; }
        static const ::rt::Symbol& PROMORT() { return "PROMORT"_sym; }
        static const ::rt::Symbol& TXVATFLAG() { return "TXVATFLAG"_sym; }
        static const ::rt::Symbol& TXABTONMRP() { return "TXABTONMRP"_sym; }
        static const ::rt::Symbol& TXRPOSTAC() { return "TXRPOSTAC"_sym; }
        static const ::rt::Symbol& TXBPOSTAC() { return "TXBPOSTAC"_sym; }
        static const ::rt::Symbol& TXEPOSTAC() { return "TXEPOSTAC"_sym; }
        static const ::rt::Symbol& TXTAXDESC() { return "TXTAXDESC"_sym; }
        static const ::rt::Symbol& TXSCDESC() { return "TXSCDESC"_sym; }
        static const ::rt::Symbol& TXADSCDESC() { return "TXADSCDESC"_sym; }
        static const ::rt::Symbol& TXSCON() { return "TXSCON"_sym; }
        static const ::rt::Symbol& TXADSCON() { return "TXADSCON"_sym; }
        // Holds a rate, stored as TXINCLINRT, and not a flag; the logical fields with similar
        // names are TXINCLLTE and TXVATINCL.
        static const ::rt::Symbol& TXINCL() { return "TXINCL"_sym; }
        static const ::rt::Symbol& TXCSTRATE() { return "TXCSTRATE"_sym; }
        static const ::rt::Symbol& TXCSTSEQNO() { return "TXCSTSEQNO"_sym; }
        static const ::rt::Symbol& TXNTSEQNO() { return "TXNTSEQNO"_sym; }
        static const ::rt::Symbol& TXITEMDESC() { return "TXITEMDESC"_sym; }
        static const ::rt::Symbol& TXSCHNO() { return "TXSCHNO"_sym; }
        static const ::rt::Symbol& TXSCHSRNO() { return "TXSCHSRNO"_sym; }
        // Set by the upgrade where TXINCL is above zero, if the old file had no such column.
        static const ::rt::Symbol& TXINCLLTE() { return "TXINCLLTE"_sym; }
        static const ::rt::Symbol& TXVATINCL() { return "TXVATINCL"_sym; }
    };

    // Order names are values and not symbols, because SETORDER takes its order as a value.
    struct Tag {
        static ::rt::Value TX_NO() { return ::rt::Value("TX_NO"); }
    };

    // Declared without a body, since the class has nothing to list there: a use such as Ctl::NAME
    // does not compile.
    struct Ctl;
    struct Ids;
    struct Var;
};

// C_VAT: its fields, its orders (Tag).
struct C_VAT {
    struct Fld {
        // The declaration stores this name with a trailing blank; the symbol has none, and rows
        // are written and read through it.
        static const ::rt::Symbol& YEARNO() { return "YEARNO"_sym; }
        static const ::rt::Symbol& MONTHNO() { return "MONTHNO"_sym; }
        // By the captions, the digits 0, 1 and 2 stand for the rates 0%, 4% and 12.5%, and the
        // first letter for sale, purchase, output tax or input tax. The 0% rate has no tax
        // columns.
        static const ::rt::Symbol& SVAT0() { return "SVAT0"_sym; }
        static const ::rt::Symbol& PVAT0() { return "PVAT0"_sym; }
        static const ::rt::Symbol& SVAT1() { return "SVAT1"_sym; }
        static const ::rt::Symbol& OVAT1() { return "OVAT1"_sym; }
        static const ::rt::Symbol& PVAT1() { return "PVAT1"_sym; }
        static const ::rt::Symbol& IVAT1() { return "IVAT1"_sym; }
        static const ::rt::Symbol& SVAT2() { return "SVAT2"_sym; }
        static const ::rt::Symbol& OVAT2() { return "OVAT2"_sym; }
        static const ::rt::Symbol& PVAT2() { return "PVAT2"_sym; }
        static const ::rt::Symbol& IVAT2() { return "IVAT2"_sym; }
        // Easily confused with the next name: this one is captioned as the opening stock credit,
        // IVATOSD as the balance of that tax credit.
        static const ::rt::Symbol& IVATOS() { return "IVATOS"_sym; }
        static const ::rt::Symbol& IVATOSD() { return "IVATOSD"_sym; }
        static const ::rt::Symbol& PVATCG() { return "PVATCG"_sym; }
        static const ::rt::Symbol& IVATCG() { return "IVATCG"_sym; }
        static const ::rt::Symbol& IVATCGD() { return "IVATCGD"_sym; }
        static const ::rt::Symbol& IVATBF() { return "IVATBF"_sym; }
    };

    struct Tag {
        // Its key is text, so a month is sought as "201404" and not as a number.
        static ::rt::Value VAT_MN() { return ::rt::Value("VAT_MN"); }
    };

    // Msg also stays without a body here, because C_VAT declares no methods.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// C_TXVAT: its fields, its orders (Tag).
struct C_TXVAT {
    struct Fld {
        static const ::rt::Symbol& YEARNO() { return "YEARNO"_sym; }
        static const ::rt::Symbol& MONTHNO() { return "MONTHNO"_sym; }
        // Here the column itself is called TXCD, while in C_TAXMST the same symbol leads to
        // TXSEQNO. Both are seven characters wide.
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
        static const ::rt::Symbol& POSTAC() { return "POSTAC"_sym; }
        static const ::rt::Symbol& POSTAMT() { return "POSTAMT"_sym; }
        static const ::rt::Symbol& TAXAC() { return "TAXAC"_sym; }
        static const ::rt::Symbol& TAXAMT() { return "TAXAMT"_sym; }
        static const ::rt::Symbol& SCAC() { return "SCAC"_sym; }
        static const ::rt::Symbol& SCAMT() { return "SCAMT"_sym; }
    };

    // TXVAT_MN, declared with a trailing blank, has no function here; it is selected by its text.
    struct Tag {
        static ::rt::Value TXVAT_MTP() { return ::rt::Value("TXVAT_MTP"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::C_TAXMST> : ::names::C_TAXMST {};
// The leading :: tells the class from the struct of the same name in names. The struct must be
// complete at this point because it serves as a base.
template <>
struct rt::ClassNames<::C_VAT> : ::names::C_VAT {};
template <>
struct rt::ClassNames<::C_TXVAT> : ::names::C_TXVAT {};
