// Written by cmake/declared_classes.py from src/tables/kn-documents/salesorder.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Declared at global scope because names::POHDR below is a different type with the same name. An
// incomplete class is enough as the argument of rt::ClassNames, so this header can be read before
// the classes are defined.
class POHDR;
class PORDER;
class ORDERFORMBROWSERDETAIL_POHDR;
class ORDERFORMDETAIL_PORDER;

namespace names {

// POHDR: its members, its fields, its orders (Tag).
struct POHDR {
    // Msg holds the names under which methods can be called through the runtime, as rt::send does.
    // A misspelt name fails to compile here, where a misspelt string would fail only at run time.
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // Each function spells its column exactly as kFields does in salesorder.cpp, and get(), put()
    // and had_field() find the column by that symbol. Renaming a column means changing the
    // declaration and building this header again. The functions return references, so they rely on
    // the _sym literal giving a lasting symbol and not a temporary.
    struct Fld {
        static const ::rt::Symbol& ORDSR() { return "ORDSR"_sym; }
        static const ::rt::Symbol& ORDSSR() { return "ORDSSR"_sym; }
        static const ::rt::Symbol& ORDSEQNO() { return "ORDSEQNO"_sym; }
        static const ::rt::Symbol& DOCNAME() { return "DOCNAME"_sym; }
        static const ::rt::Symbol& ORDDATE() { return "ORDDATE"_sym; }
        static const ::rt::Symbol& REFNO() { return "REFNO"_sym; }
        static const ::rt::Symbol& REFDATE() { return "REFDATE"_sym; }
        static const ::rt::Symbol& ORDCUCODE() { return "ORDCUCODE"_sym; }
        static const ::rt::Symbol& ADDR1() { return "ADDR1"_sym; }
        static const ::rt::Symbol& ADDR2() { return "ADDR2"_sym; }
        static const ::rt::Symbol& RATEFLAG() { return "RATEFLAG"_sym; }
        static const ::rt::Symbol& AL1TYPE() { return "AL1TYPE"_sym; }
        static const ::rt::Symbol& AL1DESC() { return "AL1DESC"_sym; }
        static const ::rt::Symbol& AL1AMT() { return "AL1AMT"_sym; }
        static const ::rt::Symbol& AL1RSPER() { return "AL1RSPER"_sym; }
        static const ::rt::Symbol& AL2TYPE() { return "AL2TYPE"_sym; }
        static const ::rt::Symbol& AL2DESC() { return "AL2DESC"_sym; }
        static const ::rt::Symbol& AL2AMT() { return "AL2AMT"_sym; }
        static const ::rt::Symbol& AL2RSPER() { return "AL2RSPER"_sym; }
        static const ::rt::Symbol& URCODE() { return "URCODE"_sym; }
        static const ::rt::Symbol& ORDTIME() { return "ORDTIME"_sym; }
        static const ::rt::Symbol& ORDLOCCODE() { return "ORDLOCCODE"_sym; }
        static const ::rt::Symbol& ORDPER1() { return "ORDPER1"_sym; }
        static const ::rt::Symbol& ORDPER2() { return "ORDPER2"_sym; }
        static const ::rt::Symbol& ORDPER3() { return "ORDPER3"_sym; }
        static const ::rt::Symbol& ORDCASELOT() { return "ORDCASELOT"_sym; }
        static const ::rt::Symbol& ORDPRINTED() { return "ORDPRINTED"_sym; }
        // POHDR::POSTCHANGE looks for this name in the old structure to decide whether the modify
        // date has to be filled in.
        static const ::rt::Symbol& ORMODIFYDT() { return "ORMODIFYDT"_sym; }
        static const ::rt::Symbol& ORMODIFYTM() { return "ORMODIFYTM"_sym; }
    };

    // Index orders are handed out as text values, made anew on each call, and not as shared
    // symbols like the fields. The text must match the tag name in kTags.
    struct Tag {
        static ::rt::Value PO_NO() { return ::rt::Value("PO_NO"); }
    };

    // Declared but never defined in this header: the class has no controls, menu numbers or
    // variables to name. Naming a member of one of these scopes is therefore a compile error.
    struct Ctl;
    struct Ids;
    struct Var;
};

// PORDER: its members, its fields, its orders (Tag).
struct PORDER {
    // The computed values of a line are listed here and not in Fld, because they are worked out by
    // methods and have no column in the file. Code that reads columns by Fld will not meet them.
    struct Msg {
        static const ::rt::Symbol& POBOXLOOSEQTY() { return "POBOXLOOSEQTY"_sym; }
        static const ::rt::Symbol& POBOXLOOSEFREEQTY() { return "POBOXLOOSEFREEQTY"_sym; }
        static const ::rt::Symbol& POBOXLOOSEDUEQTY() { return "POBOXLOOSEDUEQTY"_sym; }
        static const ::rt::Symbol& POBOXLOOSECANCLQTY() { return "POBOXLOOSECANCLQTY"_sym; }
        static const ::rt::Symbol& POORDBOXLOOSEQTY() { return "POORDBOXLOOSEQTY"_sym; }
        static const ::rt::Symbol& PODUEBOXLOOSEQTY() { return "PODUEBOXLOOSEQTY"_sym; }
        static const ::rt::Symbol& POCANCLBOXLOOSEQTY() { return "POCANCLBOXLOOSEQTY"_sym; }
        static const ::rt::Symbol& POBOXLOOSEFLAG() { return "POBOXLOOSEFLAG"_sym; }
        static const ::rt::Symbol& POAMOUNT() { return "POAMOUNT"_sym; }
        static const ::rt::Symbol& POORDDATE() { return "POORDDATE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& POORDSR() { return "POORDSR"_sym; }
        static const ::rt::Symbol& POORDSSR() { return "POORDSSR"_sym; }
        static const ::rt::Symbol& POSEQNO() { return "POSEQNO"_sym; }
        static const ::rt::Symbol& POORDNO() { return "POORDNO"_sym; }
        static const ::rt::Symbol& POINVSR() { return "POINVSR"_sym; }
        // An empty value in this column marks a line without an invoice; POORDDATE and the POINVSR
        // upgrade step both branch on it.
        static const ::rt::Symbol& POINVNO() { return "POINVNO"_sym; }
        static const ::rt::Symbol& PODATE() { return "PODATE"_sym; }
        static const ::rt::Symbol& POCUCODE() { return "POCUCODE"_sym; }
        static const ::rt::Symbol& POPDCODE() { return "POPDCODE"_sym; }
        static const ::rt::Symbol& POORDQTY() { return "POORDQTY"_sym; }
        // The free quantity is kept apart from POORDQTY, and POAMOUNT leaves it out of the price.
        static const ::rt::Symbol& POORDFRQTY() { return "POORDFRQTY"_sym; }
        static const ::rt::Symbol& PODUEQTY() { return "PODUEQTY"_sym; }
        static const ::rt::Symbol& POCANCLQTY() { return "POCANCLQTY"_sym; }
        static const ::rt::Symbol& POBOXSIZE() { return "POBOXSIZE"_sym; }
        static const ::rt::Symbol& POTMORDNO() { return "POTMORDNO"_sym; }
        static const ::rt::Symbol& PORATE() { return "PORATE"_sym; }
        static const ::rt::Symbol& POISEQNO() { return "POISEQNO"_sym; }
        static const ::rt::Symbol& POREMARK() { return "POREMARK"_sym; }
        static const ::rt::Symbol& POCASES() { return "POCASES"_sym; }
        static const ::rt::Symbol& POQTY1() { return "POQTY1"_sym; }
        static const ::rt::Symbol& POQTY2() { return "POQTY2"_sym; }
        static const ::rt::Symbol& POQTY3() { return "POQTY3"_sym; }
        static const ::rt::Symbol& POSCHDT1() { return "POSCHDT1"_sym; }
        static const ::rt::Symbol& POSCHDT2() { return "POSCHDT2"_sym; }
        static const ::rt::Symbol& PODISC() { return "PODISC"_sym; }
        static const ::rt::Symbol& POTXSEQNO() { return "POTXSEQNO"_sym; }
        static const ::rt::Symbol& POLOCCODE() { return "POLOCCODE"_sym; }
    };

    // PO_IN follows the order number and PO_CU the customer and date; both end in the line number,
    // so lines of one order stay in sequence under either.
    struct Tag {
        static ::rt::Value PO_IN() { return ::rt::Value("PO_IN"); }
        static ::rt::Value PO_CU() { return ::rt::Value("PO_CU"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// ORDERFORMBROWSERDETAIL_POHDR: its members.
struct ORDERFORMBROWSERDETAIL_POHDR {
    // Instance variables stand beside the methods here: ACCOUNT and CUSTTBL are data members
    // declared with RT_IVAR, while PREINIT and ORDCUNAME are functions.
    struct Msg {
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& ORDCUNAME() { return "ORDCUNAME"_sym; }
    };

    // Left undefined although the view shows order columns. This struct does not derive from
    // names::POHDR, so the view's own code has to write names::POHDR::Fld to reach a column, as
    // ORDCUNAME does.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ORDERFORMDETAIL_PORDER: its members.
struct ORDERFORMDETAIL_PORDER {
    struct Msg {
        // The attached product table, which POPDNAME and POPDPACKING both test before use, as it
        // may not be set.
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POPDNAME() { return "POPDNAME"_sym; }
        static const ::rt::Symbol& POPDPACKING() { return "POPDPACKING"_sym; }
    };

    // As with the header view, columns are reached through the parent's scope, names::PORDER::Fld,
    // and index orders through names::PORDER::Tag.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::POHDR> : ::names::POHDR {};
// The leading colons matter: the argument is the global class, the base is the struct of names. A
// specialisation must be seen before its first use, which is why the class header includes this
// file ahead of the class definitions.
template <>
struct rt::ClassNames<::PORDER> : ::names::PORDER {};
template <>
struct rt::ClassNames<::ORDERFORMBROWSERDETAIL_POHDR> : ::names::ORDERFORMBROWSERDETAIL_POHDR {};
// The view gets its own specialisation, since a template specialisation made for PORDER does not
// carry over to classes derived from it.
template <>
struct rt::ClassNames<::ORDERFORMDETAIL_PORDER> : ::names::ORDERFORMDETAIL_PORDER {};
