// Written by cmake/declared_classes.py from src/tables/kn-documents/orderform.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Gives each order-form class compiled spellings of its members, fields and orders, so that a
// mistyped name stops the build instead of failing a lookup at run time. Code writes
// names::FRFMHDR::Fld::FHSPCD() in place of the bare text. The classes are only declared here,
// which is enough for the ClassNames specialisations at the end; those tie each class to the
// struct of the same name in namespace names. The structs hold static functions and no data.
class FRFMHDR;
class FRFMDTL;
class ORDERFORMBROWSERDETAIL_FRFMHDR;
class ORDERFORMDETAIL_FRFMDTL;

namespace names {

// FRFMHDR: its members, its fields, its orders (Tag).
struct FRFMHDR {
    // Holds what the class itself declares; members it takes from its bases, such as PREINIT, are
    // not listed.
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // Each spelling has to agree with kFields in FRFMHDR_decl, because get, put and had_field are
    // given the field by this name.
    struct Fld {
        static const ::rt::Symbol& FHSR() { return "FHSR"_sym; }
        static const ::rt::Symbol& FHSERIES() { return "FHSERIES"_sym; }
        static const ::rt::Symbol& FHLOCCODE() { return "FHLOCCODE"_sym; }
        static const ::rt::Symbol& FHDOCNAME() { return "FHDOCNAME"_sym; }
        static const ::rt::Symbol& FHSEQNO() { return "FHSEQNO"_sym; }
        static const ::rt::Symbol& FHDATE() { return "FHDATE"_sym; }
        static const ::rt::Symbol& FHREFNO() { return "FHREFNO"_sym; }
        static const ::rt::Symbol& FHREFDATE() { return "FHREFDATE"_sym; }
        // FHSPNAME searches the supplier table by this code, and the upgrade of the lines copies
        // it to FDSPCD.
        static const ::rt::Symbol& FHSPCD() { return "FHSPCD"_sym; }
        static const ::rt::Symbol& FHADDR1() { return "FHADDR1"_sym; }
        static const ::rt::Symbol& FHADDR2() { return "FHADDR2"_sym; }
        static const ::rt::Symbol& FHRTTYPE() { return "FHRTTYPE"_sym; }
        static const ::rt::Symbol& FHAL1TYPE() { return "FHAL1TYPE"_sym; }
        static const ::rt::Symbol& FHAL1DESC() { return "FHAL1DESC"_sym; }
        static const ::rt::Symbol& FHAL1AMT() { return "FHAL1AMT"_sym; }
        static const ::rt::Symbol& FHAL1RSPER() { return "FHAL1RSPER"_sym; }
        static const ::rt::Symbol& FHAL2TYPE() { return "FHAL2TYPE"_sym; }
        static const ::rt::Symbol& FHAL2DESC() { return "FHAL2DESC"_sym; }
        static const ::rt::Symbol& FHAL2AMT() { return "FHAL2AMT"_sym; }
        static const ::rt::Symbol& FHAL2RSPER() { return "FHAL2RSPER"_sym; }
        static const ::rt::Symbol& FHORDPER1() { return "FHORDPER1"_sym; }
        static const ::rt::Symbol& FHORDPER2() { return "FHORDPER2"_sym; }
        static const ::rt::Symbol& FHORDPER3() { return "FHORDPER3"_sym; }
        static const ::rt::Symbol& FHCASELOT() { return "FHCASELOT"_sym; }
        static const ::rt::Symbol& FHURCODE() { return "FHURCODE"_sym; }
        static const ::rt::Symbol& FHTIME() { return "FHTIME"_sym; }
        static const ::rt::Symbol& FHPRINTED() { return "FHPRINTED"_sym; }
        static const ::rt::Symbol& FHMODIFYDT() { return "FHMODIFYDT"_sym; }
        static const ::rt::Symbol& FHMODIFYTM() { return "FHMODIFYTM"_sym; }
    };

    // An order is handed over as a Value made at each call, not as a reference to a Symbol like a
    // field. Its text has to match a tag in kTags.
    struct Tag {
        static ::rt::Value FH_NO() { return ::rt::Value("FH_NO"); }
        static ::rt::Value FH_ST() { return ::rt::Value("FH_ST"); }
    };

    // Declared without a body: the name exists and can be aliased, but asking it for a member does
    // not compile.
    struct Ctl;
    struct Ids;
    struct Var;
};

// FRFMDTL: its members, its fields, its orders (Tag).
struct FRFMDTL {
    struct Msg {
        // The box-and-loose names and FDAMOUNT are worked out at each read and not stored, which
        // is why they stand in Msg and have no entry in Fld or in the table layout.
        static const ::rt::Symbol& FDBOXLOOSEQTY() { return "FDBOXLOOSEQTY"_sym; }
        static const ::rt::Symbol& FDBOXLOOSEFREEQTY() { return "FDBOXLOOSEFREEQTY"_sym; }
        static const ::rt::Symbol& FDBOXLOOSEDUEQTY() { return "FDBOXLOOSEDUEQTY"_sym; }
        static const ::rt::Symbol& FDBOXLOOSECANCLQTY() { return "FDBOXLOOSECANCLQTY"_sym; }
        static const ::rt::Symbol& FDBOXLOOSEFLAG() { return "FDBOXLOOSEFLAG"_sym; }
        static const ::rt::Symbol& FDAMOUNT() { return "FDAMOUNT"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& FDSR() { return "FDSR"_sym; }
        static const ::rt::Symbol& FDSERIES() { return "FDSERIES"_sym; }
        static const ::rt::Symbol& FDLOCCODE() { return "FDLOCCODE"_sym; }
        // The index keys hold this number padded with zeros to six digits, so a key text put
        // together in code needs the same padding.
        static const ::rt::Symbol& FDSEQNO() { return "FDSEQNO"_sym; }
        static const ::rt::Symbol& FDPDCODE() { return "FDPDCODE"_sym; }
        static const ::rt::Symbol& FDQTY() { return "FDQTY"_sym; }
        static const ::rt::Symbol& FDFREEQTY() { return "FDFREEQTY"_sym; }
        static const ::rt::Symbol& FDCASES() { return "FDCASES"_sym; }
        static const ::rt::Symbol& FDQTY1() { return "FDQTY1"_sym; }
        static const ::rt::Symbol& FDQTY2() { return "FDQTY2"_sym; }
        static const ::rt::Symbol& FDQTY3() { return "FDQTY3"_sym; }
        static const ::rt::Symbol& FDSCHDT1() { return "FDSCHDT1"_sym; }
        static const ::rt::Symbol& FDSCHDT2() { return "FDSCHDT2"_sym; }
        static const ::rt::Symbol& FDRATE() { return "FDRATE"_sym; }
        static const ::rt::Symbol& FDREMARK() { return "FDREMARK"_sym; }
        static const ::rt::Symbol& FDDISC() { return "FDDISC"_sym; }
        // The divisor in FDAMOUNT and the second argument of the box-and-loose texts; 0 counts as
        // 1 in both.
        static const ::rt::Symbol& FDBOXSIZE() { return "FDBOXSIZE"_sym; }
        // Part of both the FD_NO and the FD_IN key, so writing it can move the line in either
        // order. A loop that renumbers lines should not walk them in these orders at the same
        // time.
        static const ::rt::Symbol& FDISEQNO() { return "FDISEQNO"_sym; }
        static const ::rt::Symbol& FDSPCD() { return "FDSPCD"_sym; }
        static const ::rt::Symbol& FDDATE() { return "FDDATE"_sym; }
        static const ::rt::Symbol& FDDUEQTY() { return "FDDUEQTY"_sym; }
        static const ::rt::Symbol& FDCANCLQTY() { return "FDCANCLQTY"_sym; }
        static const ::rt::Symbol& FDTXSEQNO() { return "FDTXSEQNO"_sym; }
        static const ::rt::Symbol& FDESR() { return "FDESR"_sym; }
        static const ::rt::Symbol& FDESSR() { return "FDESSR"_sym; }
        static const ::rt::Symbol& FDESEQNO() { return "FDESEQNO"_sym; }
        static const ::rt::Symbol& FDEISEQNO() { return "FDEISEQNO"_sym; }
    };

    struct Tag {
        // The order for finding a form's lines: its key begins with series, sub-series and the
        // padded form number.
        static ::rt::Value FD_NO() { return ::rt::Value("FD_NO"); }
        // The order in which a new FDISEQNO is drawn; its key does not hold the form's number.
        static ::rt::Value FD_IN() { return ::rt::Value("FD_IN"); }
        static ::rt::Value FD_PD() { return ::rt::Value("FD_PD"); }
        static ::rt::Value FD_ST() { return ::rt::Value("FD_ST"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// ORDERFORMBROWSERDETAIL_FRFMHDR: its members.
struct ORDERFORMBROWSERDETAIL_FRFMHDR {
    struct Msg {
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& SUPTBL() { return "SUPTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& FHSPNAME() { return "FHSPNAME"_sym; }
    };

    // The view adds no fields, so no names are listed for it. FHSPNAME therefore spells out
    // names::FRFMHDR::Fld to reach the field of its parent.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ORDERFORMDETAIL_FRFMDTL: its members.
struct ORDERFORMDETAIL_FRFMDTL {
    struct Msg {
        // The attached product table: FDPDNAME reads the record it stands on, FDPDPACKING asks it
        // by product code.
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& FDPDNAME() { return "FDPDNAME"_sym; }
        static const ::rt::Symbol& FDPDPACKING() { return "FDPDPACKING"_sym; }
    };

    // As in the header view, the fields are reached through the parent's struct, here
    // names::FRFMDTL::Fld.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::FRFMHDR> : ::names::FRFMHDR {};
// The leading :: picks the class at global scope, as the struct in namespace names bears the same
// name. A specialisation must be seen before the first use that would instantiate the template, so
// these stand ahead of the class definitions.
template <>
struct rt::ClassNames<::FRFMDTL> : ::names::FRFMDTL {};
template <>
struct rt::ClassNames<::ORDERFORMBROWSERDETAIL_FRFMHDR> : ::names::ORDERFORMBROWSERDETAIL_FRFMHDR {};
template <>
struct rt::ClassNames<::ORDERFORMDETAIL_FRFMDTL> : ::names::ORDERFORMDETAIL_FRFMDTL {};
