// Written by cmake/declared_classes.py from src/ui/picklists/servers.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
// Forward declarations are enough here: the ClassNames specializations at the end use these
// classes only as template arguments, so the class header can include this file before it defines
// them.
class PDSERVER;
class PD_GPGENBARRAY;
class STOCKQRYDETAIL;
}  // namespace ui

namespace names::ui {

// PDSERVER: its members, its fields.
struct PDSERVER {
    // Each accessor returns a reference, so the symbol that _sym yields has to outlive the call.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
    };

    // The names stand in column order for a store with lot numbers: PDSHELFID is column 6, LOTNO
    // 24 and UPC 25.
    struct Fld {
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PDCODE() { return "PDCODE"_sym; }
        static const ::rt::Symbol& PDPACKING() { return "PDPACKING"_sym; }
        static const ::rt::Symbol& PDCATCD() { return "PDCATCD"_sym; }
        static const ::rt::Symbol& CURQTY() { return "CURQTY"_sym; }
        static const ::rt::Symbol& PDSHELFID() { return "PDSHELFID"_sym; }
        static const ::rt::Symbol& PDGPCODE() { return "PDGPCODE"_sym; }
        static const ::rt::Symbol& PDGPNAME() { return "PDGPNAME"_sym; }
        static const ::rt::Symbol& PDGENCODE() { return "PDGENCODE"_sym; }
        static const ::rt::Symbol& PDGENNAME() { return "PDGENNAME"_sym; }
        static const ::rt::Symbol& UNITCD() { return "UNITCD"_sym; }
        static const ::rt::Symbol& UNITPUR() { return "UNITPUR"_sym; }
        static const ::rt::Symbol& PDLOWUNIT() { return "PDLOWUNIT"_sym; }
        static const ::rt::Symbol& PDSTXSEQNO() { return "PDSTXSEQNO"_sym; }
        static const ::rt::Symbol& PDPTXSEQNO() { return "PDPTXSEQNO"_sym; }
        static const ::rt::Symbol& UDF1() { return "UDF1"_sym; }
        static const ::rt::Symbol& UDF2() { return "UDF2"_sym; }
        static const ::rt::Symbol& LT() { return "LT"_sym; }
        static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
        static const ::rt::Symbol& SCHEDULE() { return "SCHEDULE"_sym; }
        static const ::rt::Symbol& PDOPQTY1() { return "PDOPQTY1"_sym; }
        static const ::rt::Symbol& PDMINSTOCK() { return "PDMINSTOCK"_sym; }
        static const ::rt::Symbol& PDMAXSTOCK() { return "PDMAXSTOCK"_sym; }
        // This column exists only in stores made while ITEMBYLOTNO is on. Without it UPC moves
        // from column 25 to 24, so address the columns from here on by name, not by number.
        static const ::rt::Symbol& LOTNO() { return "LOTNO"_sym; }
        static const ::rt::Symbol& UPC() { return "UPC"_sym; }
    };

    // Declared but never defined here: PDSERVER has nothing to list in these scopes, and using a
    // member through one of them does not compile.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PD_GPGENBARRAY: its members.
struct PD_GPGENBARRAY {
    // PDTYPETBL is a data member listed beside the methods. INIT and UPDATEDATA are missing
    // because this struct does not derive from PDSERVER's, and follow_relation because the class
    // does not declare it with RT_METHOD.
    struct Msg {
        static const ::rt::Symbol& PDTYPETBL() { return "PDTYPETBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& SETRELATION() { return "SETRELATION"_sym; }
    };

    // The class adds no columns to those it inherits; their names are in PDSERVER's Fld.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// STOCKQRYDETAIL: its members, its fields.
struct STOCKQRYDETAIL {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
    };

    // These are 21 names for a store of 17 columns. STCQTY, STFQTY, STRQTY and STTQTY hold the
    // quantities as texts, the four names after them hold them as numbers, and a store has one set
    // or the other: 21 - 4 = 17.
    struct Fld {
        static const ::rt::Symbol& STSR() { return "STSR"_sym; }
        static const ::rt::Symbol& STSEQSR() { return "STSEQSR"_sym; }
        static const ::rt::Symbol& STTRNTYPE() { return "STTRNTYPE"_sym; }
        static const ::rt::Symbol& STSEQNO() { return "STSEQNO"_sym; }
        static const ::rt::Symbol& STDATE() { return "STDATE"_sym; }
        static const ::rt::Symbol& STOCKISTNAME() { return "STOCKISTNAME"_sym; }
        static const ::rt::Symbol& STBHNO() { return "STBHNO"_sym; }
        static const ::rt::Symbol& STCQTY() { return "STCQTY"_sym; }
        static const ::rt::Symbol& STFQTY() { return "STFQTY"_sym; }
        static const ::rt::Symbol& STRQTY() { return "STRQTY"_sym; }
        static const ::rt::Symbol& STTQTY() { return "STTQTY"_sym; }
        // The numeric set starts here. Reading a name from the set that the store was made without
        // gives NIL, not zero.
        static const ::rt::Symbol& STQTYIN() { return "STQTYIN"_sym; }
        static const ::rt::Symbol& STFREEQTY() { return "STFREEQTY"_sym; }
        static const ::rt::Symbol& STREPLQTY() { return "STREPLQTY"_sym; }
        static const ::rt::Symbol& STOTQTY1() { return "STOTQTY1"_sym; }
        static const ::rt::Symbol& SCHEMEQTY() { return "SCHEMEQTY"_sym; }
        static const ::rt::Symbol& SSTRATE() { return "SSTRATE"_sym; }
        static const ::rt::Symbol& STDISCOUNT() { return "STDISCOUNT"_sym; }
        static const ::rt::Symbol& SSTAMT() { return "SSTAMT"_sym; }
        static const ::rt::Symbol& PKTYPE() { return "PKTYPE"_sym; }
        static const ::rt::Symbol& STPDCODE() { return "STPDCODE"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::PDSERVER> : ::names::ui::PDSERVER {};
// A specialization must be declared before anything instantiates ClassNames for its class, which
// is why the class header includes this file first. The leading colons keep ::ui, the classes,
// apart from ::names::ui, the structs of the same names.
template <>
struct rt::ClassNames<::ui::PD_GPGENBARRAY> : ::names::ui::PD_GPGENBARRAY {};
template <>
struct rt::ClassNames<::ui::STOCKQRYDETAIL> : ::names::ui::STOCKQRYDETAIL {};
