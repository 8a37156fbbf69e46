// Written by cmake/declared_classes.py from src/tables/common/orderbook.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Holds the order book's member, field and order names as functions, so that code can use them
// without spelling strings. The classes are only declared here, which is enough for the
// rt::ClassNames specialisations at the end to tie each one to its struct of names. The structs in
// namespace names are spelled like the global classes, hence the leading :: wherever both could be
// meant. orderbook.h includes this header before it defines the classes, since RT_CLASS draws on
// those specialisations.
class C_FDDTL;
class ORDERBOOKDETAILBROWSER_FDDTL;
class PURCHASEORDERDETAIL_FDDTL;

namespace names {

// C_FDDTL: its members, its fields, its orders (Tag).
struct C_FDDTL {
    // Accesses, methods and the PD1MSTTBL variable share this one scope. SET_PARTYCD is absent
    // because it is registered as the assignment to PARTYCD and so goes by that name.
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& FDAMOUNT() { return "FDAMOUNT"_sym; }
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PURCHORDERBROWSERCOLS() { return "PURCHORDERBROWSERCOLS"_sym; }
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // The texts have to equal the names in kFields in orderbook.cpp, which are written there as
    // plain strings, so the compiler does not compare the two. PURCHORDERBROWSERCOLS stores
    // pointers to some of these functions, so their common signature matters as well.
    struct Fld {
        static const ::rt::Symbol& FDSR() { return "FDSR"_sym; }
        static const ::rt::Symbol& FDSSR() { return "FDSSR"_sym; }
        // Text in an older layout and numeric now; PRECHANGE and POSTCHANGE use this name to ask
        // for the old type.
        static const ::rt::Symbol& FDSEQNO() { return "FDSEQNO"_sym; }
        static const ::rt::Symbol& FDDATE() { return "FDDATE"_sym; }
        static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& QTY1() { return "QTY1"_sym; }
        static const ::rt::Symbol& QTY2() { return "QTY2"_sym; }
        static const ::rt::Symbol& RATE() { return "RATE"_sym; }
        static const ::rt::Symbol& ORDERED() { return "ORDERED"_sym; }
        static const ::rt::Symbol& SUPPLIED() { return "SUPPLIED"_sym; }
        static const ::rt::Symbol& PURCDATE() { return "PURCDATE"_sym; }
        // The line number, not the entry number FDSEQNO; both are part of the FD_NO key.
        static const ::rt::Symbol& FDISEQNO() { return "FDISEQNO"_sym; }
        static const ::rt::Symbol& UPC() { return "UPC"_sym; }
        static const ::rt::Symbol& SKU() { return "SKU"_sym; }
        static const ::rt::Symbol& WORDERNO() { return "WORDERNO"_sym; }
        static const ::rt::Symbol& BATCHID() { return "BATCHID"_sym; }
        static const ::rt::Symbol& SUPID() { return "SUPID"_sym; }
        static const ::rt::Symbol& SUPPDCD() { return "SUPPDCD"_sym; }
        static const ::rt::Symbol& BUYPDCD() { return "BUYPDCD"_sym; }
        static const ::rt::Symbol& BUYPDNAME() { return "BUYPDNAME"_sym; }
        static const ::rt::Symbol& BUYPDPACK() { return "BUYPDPACK"_sym; }
        static const ::rt::Symbol& RECDDATE() { return "RECDDATE"_sym; }
        static const ::rt::Symbol& BUYERID() { return "BUYERID"_sym; }
        static const ::rt::Symbol& INVSR() { return "INVSR"_sym; }
        static const ::rt::Symbol& INVSEQSR() { return "INVSEQSR"_sym; }
        static const ::rt::Symbol& INVSEQNO() { return "INVSEQNO"_sym; }
        static const ::rt::Symbol& DUEQTY() { return "DUEQTY"_sym; }
        static const ::rt::Symbol& CHECKED() { return "CHECKED"_sym; }
        static const ::rt::Symbol& FDREMARK() { return "FDREMARK"_sym; }
        static const ::rt::Symbol& FDPCCODE() { return "FDPCCODE"_sym; }
        static const ::rt::Symbol& FDSPCODE() { return "FDSPCODE"_sym; }
    };

    // Order names come as values, made anew on each call, and not as symbols like the names above,
    // since they are passed as arguments, as FD_IN is to GENSEQNO. Each text must match a row of
    // kTags in orderbook.cpp.
    struct Tag {
        static ::rt::Value FD_NO() { return ::rt::Value("FD_NO"); }
        static ::rt::Value FD_SUP() { return ::rt::Value("FD_SUP"); }
        static ::rt::Value FD_PD() { return ::rt::Value("FD_PD"); }
        static ::rt::Value FD_IN() { return ::rt::Value("FD_IN"); }
        static ::rt::Value FD_SU() { return ::rt::Value("FD_SU"); }
        static ::rt::Value FD_WB() { return ::rt::Value("FD_WB"); }
        static ::rt::Value FD_INV() { return ::rt::Value("FD_INV"); }
        static ::rt::Value FD_BY() { return ::rt::Value("FD_BY"); }
        static ::rt::Value FD_WI() { return ::rt::Value("FD_WI"); }
        static ::rt::Value FD_IW() { return ::rt::Value("FD_IW"); }
    };

    // Declared but never defined here: the class has no names of these kinds, and using a member
    // of one fails to compile.
    struct Ctl;
    struct Ids;
    struct Var;
};

// ORDERBOOKDETAILBROWSER_FDDTL: its members.
struct ORDERBOOKDETAILBROWSER_FDDTL {
    // Only what this view adds or overrides. Inherited names such as PARTYCD are found in
    // names::C_FDDTL::Msg.
    struct Msg {
        static const ::rt::Symbol& SUPMSTTBL() { return "SUPMSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    };

    // The view declares no fields or orders of its own, so Fld and Tag stay empty declarations;
    // take those names from names::C_FDDTL.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PURCHASEORDERDETAIL_FDDTL: its members.
struct PURCHASEORDERDETAIL_FDDTL {
    // PREINIT is the one member this view declares; the rest comes from C_FDDTL.
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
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
struct rt::ClassNames<::C_FDDTL> : ::names::C_FDDTL {};
// The argument is the global class and the base is its struct of names. A specialisation has to be
// seen before the template is first used for that class, so these must stay ahead of the class
// definitions.
template <>
struct rt::ClassNames<::ORDERBOOKDETAILBROWSER_FDDTL> : ::names::ORDERBOOKDETAILBROWSER_FDDTL {};
template <>
struct rt::ClassNames<::PURCHASEORDERDETAIL_FDDTL> : ::names::PURCHASEORDERDETAIL_FDDTL {};
