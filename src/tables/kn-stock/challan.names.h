// Written by cmake/declared_classes.py from src/tables/kn-stock/challan.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Declared ahead at global scope so that the rt::ClassNames specialisations at the end can name
// the classes before challan.h defines them; an incomplete type is enough there. Each class has a
// namesake struct in namespace names, and inside that namespace the plain name means the struct.
class CHLNHDR;
class CHLNDTL;
class CHLNHDRBROWSERDETAIL_CHLNHDR;
class CHLNDTLWINDOW_CHLNDTL;

namespace names {

// CHLNHDR: its members, its fields, its orders (Tag).
struct CHLNHDR {
    // Msg and Fld both hand out rt::Symbol, so the compiler cannot tell a member from a field;
    // only the scope chosen by the caller keeps the two apart.
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // A field is named by a call, so a misspelt name fails to compile instead of being looked up
    // at run time. Swapping the prefix does not always lead to a field of CHLNDTL: LHSPCD is here,
    // but the lines have LDSPCODE and no LDSPCD.
    struct Fld {
        static const ::rt::Symbol& LHSERIES() { return "LHSERIES"_sym; }
        static const ::rt::Symbol& LHLOCCODE() { return "LHLOCCODE"_sym; }
        static const ::rt::Symbol& LHSEQNO() { return "LHSEQNO"_sym; }
        static const ::rt::Symbol& LHDATE() { return "LHDATE"_sym; }
        static const ::rt::Symbol& LHCHALANNO() { return "LHCHALANNO"_sym; }
        static const ::rt::Symbol& LHCHALANDT() { return "LHCHALANDT"_sym; }
        static const ::rt::Symbol& LHSPCD() { return "LHSPCD"_sym; }
        static const ::rt::Symbol& LHURCODE() { return "LHURCODE"_sym; }
        static const ::rt::Symbol& LHTIME() { return "LHTIME"_sym; }
        static const ::rt::Symbol& LHPRINTED() { return "LHPRINTED"_sym; }
        static const ::rt::Symbol& LHMODIFYDT() { return "LHMODIFYDT"_sym; }
        static const ::rt::Symbol& LHMODIFYTM() { return "LHMODIFYTM"_sym; }
    };

    // Orders come back as rt::Value, not as rt::Symbol like the members and fields, and each call
    // builds a new one.
    struct Tag {
        static ::rt::Value LH_NO() { return ::rt::Value("LH_NO"); }
        static ::rt::Value LH_CH() { return ::rt::Value("LH_CH"); }
    };

    // Declared without a body: the scope can be named as a type, but reaching for a member in it
    // stops the compile.
    struct Ctl;
    struct Ids;
    struct Var;
};

// CHLNDTL: its members, its fields, its orders (Tag).
struct CHLNDTL {
    // Only the upper-case FIELDDESC has a symbol. The lower-case fielddesc in challan.h is a C++
    // override that forwards to it and is not reached by a message name of its own.
    struct Msg {
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
        static const ::rt::Symbol& LDBOXLOOSEFLAG() { return "LDBOXLOOSEFLAG"_sym; }
        static const ::rt::Symbol& LDBOXLOOSECQTY() { return "LDBOXLOOSECQTY"_sym; }
        static const ::rt::Symbol& LDBOXLOOSEFQTY() { return "LDBOXLOOSEFQTY"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& LDSERIES() { return "LDSERIES"_sym; }
        static const ::rt::Symbol& LDLOCCODE() { return "LDLOCCODE"_sym; }
        static const ::rt::Symbol& LDSEQNO() { return "LDSEQNO"_sym; }
        static const ::rt::Symbol& LDISEQNO() { return "LDISEQNO"_sym; }
        static const ::rt::Symbol& LDDATE() { return "LDDATE"_sym; }
        static const ::rt::Symbol& LDSPCODE() { return "LDSPCODE"_sym; }
        static const ::rt::Symbol& LDPDCODE() { return "LDPDCODE"_sym; }
        static const ::rt::Symbol& LDBHNO() { return "LDBHNO"_sym; }
        static const ::rt::Symbol& LDQTY() { return "LDQTY"_sym; }
        static const ::rt::Symbol& LDFREEQTY() { return "LDFREEQTY"_sym; }
        static const ::rt::Symbol& LDSCHBASE() { return "LDSCHBASE"_sym; }
        static const ::rt::Symbol& LDSCHFREE() { return "LDSCHFREE"_sym; }
        static const ::rt::Symbol& LDBOXSIZE() { return "LDBOXSIZE"_sym; }
        static const ::rt::Symbol& LDPART() { return "LDPART"_sym; }
        static const ::rt::Symbol& LDCARGO() { return "LDCARGO"_sym; }
        static const ::rt::Symbol& LDMRP() { return "LDMRP"_sym; }
        // LDPSEQNO, LDPOSEQNO, LDOISEQNO and the earlier LDISEQNO are four different fields whose
        // names differ by a letter or two. One compiles in place of another, so a mix-up shows
        // only in the data.
        static const ::rt::Symbol& LDPSERIES() { return "LDPSERIES"_sym; }
        static const ::rt::Symbol& LDPSEQNO() { return "LDPSEQNO"_sym; }
        static const ::rt::Symbol& LDOSERIES() { return "LDOSERIES"_sym; }
        static const ::rt::Symbol& LDOSSR() { return "LDOSSR"_sym; }
        static const ::rt::Symbol& LDPOSEQNO() { return "LDPOSEQNO"_sym; }
        static const ::rt::Symbol& LDOISEQNO() { return "LDOISEQNO"_sym; }
    };

    struct Tag {
        static ::rt::Value LD_NO() { return ::rt::Value("LD_NO"); }
        static ::rt::Value LD_ST() { return ::rt::Value("LD_ST"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// CHLNHDRBROWSERDETAIL_CHLNHDR: its members.
struct CHLNHDRBROWSERDETAIL_CHLNHDR {
    // Variables from RT_IVAR stand here beside accessors and methods, since all are reached by
    // symbol. The struct has no base, so the inherited POSTCHANGE is not found here but in
    // names::CHLNHDR::Msg.
    struct Msg {
        static const ::rt::Symbol& SUPTBL() { return "SUPTBL"_sym; }
        static const ::rt::Symbol& LOCTBL() { return "LOCTBL"_sym; }
        static const ::rt::Symbol& LHSPNAME() { return "LHSPNAME"_sym; }
        static const ::rt::Symbol& LHSTATION() { return "LHSTATION"_sym; }
        static const ::rt::Symbol& LHLOCATION() { return "LHLOCATION"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    };

    // Has no body although the C++ class inherits from CHLNHDR: the fields of a challan header are
    // named through names::CHLNHDR::Fld for objects of this class too.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHLNDTLWINDOW_CHLNDTL: its members.
struct CHLNDTLWINDOW_CHLNDTL {
    // MRP is the accessor that reads the owner's batch table, while LDMRP in names::CHLNDTL::Fld
    // is a field of the line itself. The private helper batch_field is in none of the RT_ lists of
    // challan.h and so has no symbol.
    struct Msg {
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& LDPDNAME() { return "LDPDNAME"_sym; }
        static const ::rt::Symbol& LDPDPACKING() { return "LDPDPACKING"_sym; }
        static const ::rt::Symbol& EXPDATE() { return "EXPDATE"_sym; }
        static const ::rt::Symbol& MFGDATE() { return "MFGDATE"_sym; }
        static const ::rt::Symbol& MRP() { return "MRP"_sym; }
        static const ::rt::Symbol& PPRICE() { return "PPRICE"_sym; }
        static const ::rt::Symbol& SPRICE() { return "SPRICE"_sym; }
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
struct rt::ClassNames<::CHLNHDR> : ::names::CHLNHDR {};
// Inheriting from the names struct makes its scopes members of rt::ClassNames for that class, so
// code that knows only the class type can reach them. A specialisation must be seen before the
// first use that would instantiate the template for its class; including this header ahead of the
// class definitions ensures that.
template <>
struct rt::ClassNames<::CHLNDTL> : ::names::CHLNDTL {};
template <>
struct rt::ClassNames<::CHLNHDRBROWSERDETAIL_CHLNHDR> : ::names::CHLNHDRBROWSERDETAIL_CHLNHDR {};
template <>
struct rt::ClassNames<::CHLNDTLWINDOW_CHLNDTL> : ::names::CHLNDTLWINDOW_CHLNDTL {};
