// Written by cmake/declared_classes.py from src/tables/kn-masters/padbfserver.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Gives the symbols and order names by which the address-book and letter classes are reached at
// run time, as functions the compiler can check. The functions in Msg and Fld hand out a reference
// to the Symbol made from the literal, while those in Tag build a Value holding the order's name.
// The forward declarations let the ClassNames specialisations at the end name the real classes,
// which are distinct from the like-named structs in names. Through those specialisations RT_CLASS
// gives a class its scopes, so a misspelt member, field or order stops the build.
class PADBFSERVER;
class NAME;
class NAMEEXT;
class PLACE;
class PROF;
class LETHDR;
class LETDTL;
class LETMAST;
class PAMAILINGLIST;

namespace names {

// PADBFSERVER: its members.
struct PADBFSERVER {
    // The name has to match the RT_METHOD entry of the class, here PREINIT.
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    };

    // Declared and left incomplete: the class has no fields, controls, menu numbers or orders of
    // its own, and an expression that looks inside such a scope, as Fld::CSCD would, does not
    // compile.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// NAME: its members, its fields, its orders (Tag).
struct NAME {
    // The class declares the first four with RT_ACCESS and the last two with RT_METHOD. Both kinds
    // share this one scope, so an access and a method cannot bear the same name.
    struct Msg {
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
        static const ::rt::Symbol& INDEXLIST() { return "INDEXLIST"_sym; }
        static const ::rt::Symbol& PACODE() { return "PACODE"_sym; }
        static const ::rt::Symbol& PANAME() { return "PANAME"_sym; }
        static const ::rt::Symbol& APPENDSTRU() { return "APPENDSTRU"_sym; }
        static const ::rt::Symbol& APPENDINDEX() { return "APPENDINDEX"_sym; }
    };

    // Names the declared fields only. A field the user adds through NAMEEXT is known at run time,
    // so it has no function here and has to be reached by a name taken from its definition.
    struct Fld {
        static const ::rt::Symbol& CSCD() { return "CSCD"_sym; }
        static const ::rt::Symbol& CSPFCD() { return "CSPFCD"_sym; }
        static const ::rt::Symbol& CSNAME() { return "CSNAME"_sym; }
        static const ::rt::Symbol& CSPNAME() { return "CSPNAME"_sym; }
        static const ::rt::Symbol& CSADDR1() { return "CSADDR1"_sym; }
        static const ::rt::Symbol& CSADDR2() { return "CSADDR2"_sym; }
        static const ::rt::Symbol& CSADDR3() { return "CSADDR3"_sym; }
        static const ::rt::Symbol& CSADDR4() { return "CSADDR4"_sym; }
        static const ::rt::Symbol& CSPLNAME() { return "CSPLNAME"_sym; }
        static const ::rt::Symbol& CSPIN() { return "CSPIN"_sym; }
        static const ::rt::Symbol& CSPHONE1() { return "CSPHONE1"_sym; }
        static const ::rt::Symbol& CSPHONE2() { return "CSPHONE2"_sym; }
        static const ::rt::Symbol& CSFAX() { return "CSFAX"_sym; }
        static const ::rt::Symbol& CSPAGER() { return "CSPAGER"_sym; }
        static const ::rt::Symbol& CSMOBILE() { return "CSMOBILE"_sym; }
        static const ::rt::Symbol& CSEMAIL() { return "CSEMAIL"_sym; }
        static const ::rt::Symbol& CSWEB() { return "CSWEB"_sym; }
    };

    // Order names are a Value and not a Symbol, ready to be passed to an order-setting call. The
    // tags made for user fields marked as index key are not among them.
    struct Tag {
        static ::rt::Value NM_CD() { return ::rt::Value("NM_CD"); }
        static ::rt::Value NM_NM() { return ::rt::Value("NM_NM"); }
        static ::rt::Value NM_PF() { return ::rt::Value("NM_PF"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// NAMEEXT: its fields, its orders (Tag).
struct NAMEEXT {
    // These are the columns of the definitions table itself. A new field that one of its rows
    // describes becomes a field of NAME and has no symbol in either scope.
    struct Fld {
        static const ::rt::Symbol& NENAME() { return "NENAME"_sym; }
        static const ::rt::Symbol& NETYPE() { return "NETYPE"_sym; }
        static const ::rt::Symbol& NEWIDTH() { return "NEWIDTH"_sym; }
        static const ::rt::Symbol& NEDECIMAL() { return "NEDECIMAL"_sym; }
        static const ::rt::Symbol& NEDESC() { return "NEDESC"_sym; }
        static const ::rt::Symbol& NEDEFAULT() { return "NEDEFAULT"_sym; }
        static const ::rt::Symbol& NEINDEX() { return "NEINDEX"_sym; }
    };

    struct Tag {
        static ::rt::Value NE_NM() { return ::rt::Value("NE_NM"); }
    };

    // The class declares no members; PREINIT, which it inherits, is named through
    // names::PADBFSERVER::Msg.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// PLACE: its fields, its orders (Tag).
struct PLACE {
    struct Fld {
        static const ::rt::Symbol& PLNAME() { return "PLNAME"_sym; }
        static const ::rt::Symbol& PLSTDCD() { return "PLSTDCD"_sym; }
    };

    struct Tag {
        static ::rt::Value PL_NM() { return ::rt::Value("PL_NM"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// PROF: its fields, its orders (Tag).
struct PROF {
    struct Fld {
        static const ::rt::Symbol& PFCD() { return "PFCD"_sym; }
        static const ::rt::Symbol& PFNAME() { return "PFNAME"_sym; }
    };

    struct Tag {
        static ::rt::Value PF_CD() { return ::rt::Value("PF_CD"); }
        static ::rt::Value PF_NM() { return ::rt::Value("PF_NM"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// LETHDR: its fields, its orders (Tag).
struct LETHDR {
    // A DBF field name holds at most ten characters, which bounds any name added here; LHEDITDTL
    // uses nine.
    struct Fld {
        static const ::rt::Symbol& LHCODE() { return "LHCODE"_sym; }
        static const ::rt::Symbol& LHNAME() { return "LHNAME"_sym; }
        static const ::rt::Symbol& LHCLDTL() { return "LHCLDTL"_sym; }
        static const ::rt::Symbol& LHEDITDTL() { return "LHEDITDTL"_sym; }
    };

    struct Tag {
        static ::rt::Value LH_CD() { return ::rt::Value("LH_CD"); }
        static ::rt::Value LH_NM() { return ::rt::Value("LH_NM"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// LETDTL: its fields, its orders (Tag).
struct LETDTL {
    struct Fld {
        static const ::rt::Symbol& LDLHCODE() { return "LDLHCODE"_sym; }
        static const ::rt::Symbol& LDFIELD() { return "LDFIELD"_sym; }
        static const ::rt::Symbol& LDPROMPT() { return "LDPROMPT"_sym; }
        static const ::rt::Symbol& LDTYPE() { return "LDTYPE"_sym; }
        static const ::rt::Symbol& LDWIDTH() { return "LDWIDTH"_sym; }
        static const ::rt::Symbol& LDDEC() { return "LDDEC"_sym; }
    };

    struct Tag {
        static ::rt::Value LD_CD() { return ::rt::Value("LD_CD"); }
        static ::rt::Value LD_CD_FN() { return ::rt::Value("LD_CD_FN"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// LETMAST: its fields, its orders (Tag).
struct LETMAST {
    struct Fld {
        static const ::rt::Symbol& LMNO() { return "LMNO"_sym; }
        static const ::rt::Symbol& LMDATE() { return "LMDATE"_sym; }
        static const ::rt::Symbol& LMLHCODE() { return "LMLHCODE"_sym; }
        static const ::rt::Symbol& LMSENDBY() { return "LMSENDBY"_sym; }
        static const ::rt::Symbol& LMCLCODE() { return "LMCLCODE"_sym; }
        static const ::rt::Symbol& LMREMARK() { return "LMREMARK"_sym; }
    };

    struct Tag {
        static ::rt::Value LM_NO() { return ::rt::Value("LM_NO"); }
        static ::rt::Value LM_CU() { return ::rt::Value("LM_CU"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// PAMAILINGLIST: its members.
struct PAMAILINGLIST {
    // PREINIT stands here as well as in PADBFSERVER's scope because PAMAILINGLIST declares a
    // PREINIT of its own; both functions spell the same name.
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    };

    // Left incomplete although the class derives from NAME: the address book's fields and orders
    // are named through names::NAME::Fld and names::NAME::Tag.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::PADBFSERVER> : ::names::PADBFSERVER {};
// A specialisation must be seen before the first use of ClassNames for its class, so the include
// of this header has to stay above the class definitions.
template <>
struct rt::ClassNames<::NAME> : ::names::NAME {};
template <>
struct rt::ClassNames<::NAMEEXT> : ::names::NAMEEXT {};
template <>
struct rt::ClassNames<::PLACE> : ::names::PLACE {};
template <>
struct rt::ClassNames<::PROF> : ::names::PROF {};
template <>
struct rt::ClassNames<::LETHDR> : ::names::LETHDR {};
template <>
struct rt::ClassNames<::LETDTL> : ::names::LETDTL {};
template <>
struct rt::ClassNames<::LETMAST> : ::names::LETMAST {};
// Takes the scopes of PAMAILINGLIST alone: the structs in names do not derive from one another as
// the classes do.
template <>
struct rt::ClassNames<::PAMAILINGLIST> : ::names::PAMAILINGLIST {};
