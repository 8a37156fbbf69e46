// Written by cmake/declared_classes.py from src/admin/corruption/windows/qxdocimport.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace corruption_windows {
// Forward declarations are enough here, because the specialisations at the end use the classes
// only as template arguments. That lets the classes' own header include this one before it defines
// any of them.
class SALESINVOICEBROWSER;
class PERFORMAHDRBROWSER;
class SALESRETURNBROWSER;
class STOCKDTARRAY;
}  // namespace corruption_windows

namespace names::corruption_windows {

// SALESINVOICEBROWSER: its members.
struct SALESINVOICEBROWSER {
    // Holds the names listed in RT_IVAR and then those in RT_METHOD, side by side in one scope, so
    // a field and a method of one class cannot share a name here. Callers get a reference to the
    // symbol instead of spelling the name as text, so a misspelt name fails to compile.
    struct Msg {
        static const ::rt::Symbol& MINVSYM() { return "MINVSYM"_sym; }
        static const ::rt::Symbol& CANCELMODE() { return "CANCELMODE"_sym; }
        static const ::rt::Symbol& OLDSSR() { return "OLDSSR"_sym; }
        static const ::rt::Symbol& PATMSTTBL() { return "PATMSTTBL"_sym; }
        static const ::rt::Symbol& OSIPRINT() { return "OSIPRINT"_sym; }
        static const ::rt::Symbol& TMPBRASKASQZ() { return "TMPBRASKASQZ"_sym; }
        static const ::rt::Symbol& AFIELDSMAPED() { return "AFIELDSMAPED"_sym; }
        static const ::rt::Symbol& AHEADDATA() { return "AHEADDATA"_sym; }
        static const ::rt::Symbol& AHEADFIELD() { return "AHEADFIELD"_sym; }
        static const ::rt::Symbol& ADTLDATA() { return "ADTLDATA"_sym; }
        static const ::rt::Symbol& ADTLFIELD() { return "ADTLFIELD"_sym; }
        static const ::rt::Symbol& ODATASERVER() { return "ODATASERVER"_sym; }
        static const ::rt::Symbol& ODTLDATASERVER() { return "ODTLDATASERVER"_sym; }
        static const ::rt::Symbol& MPDARRAY() { return "MPDARRAY"_sym; }
        static const ::rt::Symbol& IMPORTFLAG() { return "IMPORTFLAG"_sym; }
        static const ::rt::Symbol& PDLINKTBL() { return "PDLINKTBL"_sym; }
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    // Declared but not defined in this header. The scope's name resolves, but reaching for a
    // member through it is a compile error as long as the type stays incomplete.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PERFORMAHDRBROWSER: its members.
struct PERFORMAHDRBROWSER {
    // Only the names PERFORMAHDRBROWSER declares itself. This struct does not derive from the one
    // of SALESINVOICEBROWSER, so IMPORTFLAG or MPDARRAY must be taken from that struct's Msg.
    // POSTINIT, DESTROY and ODOCTORTBL are missing because the class lists them in neither
    // RT_METHOD nor RT_IVAR.
    struct Msg {
        static const ::rt::Symbol& IMPORTPERFORMAINVOICE() { return "IMPORTPERFORMAINVOICE"_sym; }
        static const ::rt::Symbol& CHANGEPDCODE() { return "CHANGEPDCODE"_sym; }
        static const ::rt::Symbol& TBADD() { return "TBADD"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SALESRETURNBROWSER: its members.
struct SALESRETURNBROWSER {
    // Repeats names such as AHEADDATA and MPDARRAY, because SALESRETURNBROWSER derives from
    // ui::TBTABLE directly and declares these fields anew. Its PATMSTTBL is a plain C++ member
    // outside RT_IVAR and so has no name here, unlike the field of that name in
    // SALESINVOICEBROWSER.
    struct Msg {
        static const ::rt::Symbol& OSRPRINT() { return "OSRPRINT"_sym; }
        static const ::rt::Symbol& AFIELDSMAPED() { return "AFIELDSMAPED"_sym; }
        static const ::rt::Symbol& AHEADDATA() { return "AHEADDATA"_sym; }
        static const ::rt::Symbol& AHEADFIELD() { return "AHEADFIELD"_sym; }
        static const ::rt::Symbol& ADTLDATA() { return "ADTLDATA"_sym; }
        static const ::rt::Symbol& ADTLFIELD() { return "ADTLFIELD"_sym; }
        static const ::rt::Symbol& ODATASERVER() { return "ODATASERVER"_sym; }
        static const ::rt::Symbol& ODTLDATASERVER() { return "ODTLDATASERVER"_sym; }
        static const ::rt::Symbol& MPDARRAY() { return "MPDARRAY"_sym; }
        static const ::rt::Symbol& IMPORTFLAG() { return "IMPORTFLAG"_sym; }
        static const ::rt::Symbol& PDLINKTBL() { return "PDLINKTBL"_sym; }
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& IMPORTSALESRETURN() { return "IMPORTSALESRETURN"_sym; }
        static const ::rt::Symbol& CHANGEPDCODE() { return "CHANGEPDCODE"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& TBADD() { return "TBADD"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// STOCKDTARRAY: its members.
struct STOCKDTARRAY {
    // The fifteen fields stand in the order of the RT_IVAR lines, followed by INIT, the one method
    // the class lists.
    struct Msg {
        static const ::rt::Symbol& STSR() { return "STSR"_sym; }
        static const ::rt::Symbol& STSEQSR() { return "STSEQSR"_sym; }
        static const ::rt::Symbol& STSEQNO() { return "STSEQNO"_sym; }
        static const ::rt::Symbol& STDATE() { return "STDATE"_sym; }
        static const ::rt::Symbol& QTYASONDATE() { return "QTYASONDATE"_sym; }
        static const ::rt::Symbol& FRQTYASONDATE() { return "FRQTYASONDATE"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
        static const ::rt::Symbol& RATE() { return "RATE"_sym; }
        static const ::rt::Symbol& DDISCRT() { return "DDISCRT"_sym; }
        static const ::rt::Symbol& TAXCD() { return "TAXCD"_sym; }
        static const ::rt::Symbol& PURCHAMT() { return "PURCHAMT"_sym; }
        static const ::rt::Symbol& DISCAMT() { return "DISCAMT"_sym; }
        static const ::rt::Symbol& TAXAMT() { return "TAXAMT"_sym; }
        static const ::rt::Symbol& QTYPURCHASED() { return "QTYPURCHASED"_sym; }
        static const ::rt::Symbol& FRQTYPURCHASED() { return "FRQTYPURCHASED"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::corruption_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::corruption_windows::SALESINVOICEBROWSER> : ::names::corruption_windows::SALESINVOICEBROWSER {};
// An explicit specialisation must be seen before anything uses ClassNames for that class, which is
// why these stand in a header included ahead of the class bodies. Through the base, rt::ClassNames
// of the class finds Msg, Fld and the other scopes. The leading colons keep apart the two
// namespaces called corruption_windows, one with the classes and one with their names.
template <>
struct rt::ClassNames<::corruption_windows::PERFORMAHDRBROWSER> : ::names::corruption_windows::PERFORMAHDRBROWSER {};
template <>
struct rt::ClassNames<::corruption_windows::SALESRETURNBROWSER> : ::names::corruption_windows::SALESRETURNBROWSER {};
template <>
struct rt::ClassNames<::corruption_windows::STOCKDTARRAY> : ::names::corruption_windows::STOCKDTARRAY {};
