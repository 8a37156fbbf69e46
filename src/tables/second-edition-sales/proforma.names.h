// Written by cmake/declared_classes.py from src/tables/second-edition-sales/proforma.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Forward declarations are enough for the specialisations at the end, which only use the classes
// as template arguments. proforma.h includes this header ahead of its class bodies, so the scopes
// are ready when RT_CLASS takes them up. An unqualified C_PERHDR inside namespace names means the
// struct of names there; the class itself needs the leading "::".
class C_PERHDR;
class PERFORMAHDR_PATIENT;
class PERDTL;
class PERDETAILBROWSER_STOCK;

namespace names {

// C_PERHDR: its members, its fields, its orders (Tag).
struct C_PERHDR {
    // Just the two hooks that C_PERHDR declares itself. Members it inherits from C_SIHDR are not
    // repeated here.
    struct Msg {
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // Columns are listed in full, although the class derives from C_SIHDR, so proforma code can
    // stay with names::C_PERHDR::Fld. SHINVNO is the field whose entry numbers are saved and
    // restored in an upgrade; SHMODIFYDT and SHMODIFYTM are the two that POSTCHANGE fills, the
    // first from SHDATE.
    struct Fld {
        static const ::rt::Symbol& SHSSR() { return "SHSSR"_sym; }
        static const ::rt::Symbol& SHINVNO() { return "SHINVNO"_sym; }
        static const ::rt::Symbol& SHDATE() { return "SHDATE"_sym; }
        static const ::rt::Symbol& SHTIME() { return "SHTIME"_sym; }
        static const ::rt::Symbol& PATIENT() { return "PATIENT"_sym; }
        static const ::rt::Symbol& DTCD() { return "DTCD"_sym; }
        static const ::rt::Symbol& DTNAME() { return "DTNAME"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
        static const ::rt::Symbol& CASHRECD() { return "CASHRECD"_sym; }
        static const ::rt::Symbol& PYMTRECD() { return "PYMTRECD"_sym; }
        static const ::rt::Symbol& OTHADJ() { return "OTHADJ"_sym; }
        static const ::rt::Symbol& DUEDT() { return "DUEDT"_sym; }
        static const ::rt::Symbol& SRSR() { return "SRSR"_sym; }
        static const ::rt::Symbol& SRSSR() { return "SRSSR"_sym; }
        static const ::rt::Symbol& SRNO() { return "SRNO"_sym; }
        static const ::rt::Symbol& DISCPR() { return "DISCPR"_sym; }
        static const ::rt::Symbol& DISCOUNT() { return "DISCOUNT"_sym; }
        static const ::rt::Symbol& RNDDIFF() { return "RNDDIFF"_sym; }
        static const ::rt::Symbol& RATEFLAG() { return "RATEFLAG"_sym; }
        static const ::rt::Symbol& ADDPER() { return "ADDPER"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
        static const ::rt::Symbol& SPCD() { return "SPCD"_sym; }
        static const ::rt::Symbol& PRINTED() { return "PRINTED"_sym; }
        static const ::rt::Symbol& DISCAC() { return "DISCAC"_sym; }
        static const ::rt::Symbol& POSTAC() { return "POSTAC"_sym; }
        static const ::rt::Symbol& REGNO() { return "REGNO"_sym; }
        static const ::rt::Symbol& SHMODIFYDT() { return "SHMODIFYDT"_sym; }
        static const ::rt::Symbol& SHMODIFYTM() { return "SHMODIFYTM"_sym; }
    };

    // Each call returns a fresh string Value, while the Fld functions return a reference to a
    // Symbol.
    struct Tag {
        static ::rt::Value SH_NO() { return ::rt::Value("SH_NO"); }
        static ::rt::Value SH_DT() { return ::rt::Value("SH_DT"); }
        static ::rt::Value SH_DD() { return ::rt::Value("SH_DD"); }
        static ::rt::Value SH_PD() { return ::rt::Value("SH_PD"); }
    };

    // Incomplete types: they may be named, but a member looked up in them is a compile error.
    struct Ctl;
    struct Ids;
    struct Var;
};

// PERFORMAHDR_PATIENT: its members.
struct PERFORMAHDR_PATIENT {
    // PATIENTNAME is not in the class's RT_ACCESS; it is registered in static_class, where it is
    // tied to the C++ method VIEW_PATIENTNAME. Use the symbol PATIENTNAME to send it, since
    // VIEW_PATIENTNAME has no entry here. The other names come from the RT_ lines.
    struct Msg {
        static const ::rt::Symbol& PATMSTTBL() { return "PATMSTTBL"_sym; }
        static const ::rt::Symbol& ODOCTOR() { return "ODOCTOR"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& SDOCTORNAME() { return "SDOCTORNAME"_sym; }
        static const ::rt::Symbol& PATIENTNAME() { return "PATIENTNAME"_sym; }
    };

    // The view works on C_PERHDR.DBF, so its columns and orders are to be taken from
    // names::C_PERHDR::Fld and names::C_PERHDR::Tag.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PERDTL: its fields, its orders (Tag).
struct PERDTL {
    // Several names differ by a single letter and are easy to confuse: STSEQNO, STISEQNO and
    // STOSEQNO, or STSEQSR and STISEQSR. The St_no key uses STSR, STSEQSR, STSEQNO and STISEQNO,
    // while ST_IS is built on STISEQSR alone. Mixing them up compiles without complaint, because
    // each one is a valid column.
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

    // The mixed case follows the tag declarations in proforma.cpp. C++ identifiers are
    // case-sensitive, so Tag::St_no() compiles and Tag::ST_NO() does not. These seven match the
    // seven entries of kTags there; a tag renamed in that table has to change here as well, which
    // the build does by writing the header again.
    struct Tag {
        static ::rt::Value St_no() { return ::rt::Value("St_no"); }
        static ::rt::Value St_pb() { return ::rt::Value("St_pb"); }
        static ::rt::Value St_dt() { return ::rt::Value("St_dt"); }
        static ::rt::Value St_Lc() { return ::rt::Value("St_Lc"); }
        static ::rt::Value St_St() { return ::rt::Value("St_St"); }
        static ::rt::Value ST_IS() { return ::rt::Value("ST_IS"); }
        static ::rt::Value ST_TX() { return ::rt::Value("ST_TX"); }
    };

    // Msg has no body because PERDTL adds no member by RT_METHOD, RT_ACCESS or RT_IVAR. Its
    // fielddesc is a C++ override of a virtual method and gets no symbol from this header.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// PERDETAILBROWSER_STOCK: its members.
struct PERDETAILBROWSER_STOCK {
    // PDNAME is the same symbol text that SALESORDERDETAIL_ORDDTL answers to, but the two work
    // differently: this view seeks PDCD in PD1MSTTBL first, whereas the order line view reads the
    // product where its master already stands.
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
    };

    // For the lines' columns use names::PERDTL::Fld, for example PDCD, the one sought for the
    // product's name.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::C_PERHDR> : ::names::C_PERHDR {};
// Maps the view to its own struct only. The C++ parent's scopes are not merged in, so Fld taken
// from this specialisation is the incomplete one.
template <>
struct rt::ClassNames<::PERFORMAHDR_PATIENT> : ::names::PERFORMAHDR_PATIENT {};
template <>
struct rt::ClassNames<::PERDTL> : ::names::PERDTL {};
// Like the others, this has to be seen before the class body that uses it; a specialisation
// declared after its first use is an error.
template <>
struct rt::ClassNames<::PERDETAILBROWSER_STOCK> : ::names::PERDETAILBROWSER_STOCK {};
