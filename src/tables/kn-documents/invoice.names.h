// Written by cmake/declared_classes.py from src/tables/kn-documents/invoice.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Turns the names of the invoice header classes, their stored fields and their orders into
// functions the compiler can check, so that a misspelt name fails to compile instead of passing as
// a wrong string. Each class has a struct of the same name in namespace names, whose nested scopes
// hand out symbols for members and fields and values for orders. The rt::ClassNames
// specialisations at the end tie each struct to its real class. They need just the class's name,
// so these forward declarations are enough and the header can come before the class definitions.
class INVHDRSERVER;
class SIHDR;
class SI2HDR;
class TOHDR;
class CMHDR;
class PINVHDRSERVER;
class PIHDR;
class TIHDR;

namespace names {

// INVHDRSERVER: its members, its fields.
struct INVHDRSERVER {
    // Follows the class's declaration lists: instance variables, then accesses, then methods. The
    // protected helpers such as set_family and the lower-case fielddesc are in none of those
    // lists, so they have no symbol here. These are functions and not constants, so the header
    // itself builds no object at program start.
    struct Msg {
        static const ::rt::Symbol& INVSR() { return "INVSR"_sym; }
        static const ::rt::Symbol& OLINK() { return "OLINK"_sym; }
        static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
        static const ::rt::Symbol& LOCTBL() { return "LOCTBL"_sym; }
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
        static const ::rt::Symbol& CASHMEMO() { return "CASHMEMO"_sym; }
        static const ::rt::Symbol& SICASHAMT() { return "SICASHAMT"_sym; }
        // The same text comes back from Fld::SICASHCR, since the class has both a method and a
        // stored field of this name. The symbol alone does not tell which is meant; the scope at
        // the call shows it to the reader. SICASHAMT is doubled in the same way.
        static const ::rt::Symbol& SICASHCR() { return "SICASHCR"_sym; }
        static const ::rt::Symbol& SICASHDISCAMT() { return "SICASHDISCAMT"_sym; }
        static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
        static const ::rt::Symbol& SINETBILLAMT() { return "SINETBILLAMT"_sym; }
        static const ::rt::Symbol& SINETPAYAMT() { return "SINETPAYAMT"_sym; }
        static const ::rt::Symbol& SICUSTNAME() { return "SICUSTNAME"_sym; }
        static const ::rt::Symbol& SICUSTSTAT() { return "SICUSTSTAT"_sym; }
        static const ::rt::Symbol& SILOCATION() { return "SILOCATION"_sym; }
        static const ::rt::Symbol& GLISNOFORPOSTING() { return "GLISNOFORPOSTING"_sym; }
        static const ::rt::Symbol& UPDATESPCODEBYCUSTOMER() { return "UPDATESPCODEBYCUSTOMER"_sym; }
    };

    // The field names sit on the base, so the sale families share one set. Each is at most ten
    // characters long, the limit for a field name in a DBF file, and a new one has to keep to that
    // too.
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
        static const ::rt::Symbol& SIDISCOUNT() { return "SIDISCOUNT"_sym; }
        static const ::rt::Symbol& SIDISC1() { return "SIDISC1"_sym; }
        static const ::rt::Symbol& SIDISC2() { return "SIDISC2"_sym; }
        static const ::rt::Symbol& SIDUEDATE() { return "SIDUEDATE"_sym; }
        static const ::rt::Symbol& SITXSEQNO() { return "SITXSEQNO"_sym; }
        static const ::rt::Symbol& SIOTHADJ() { return "SIOTHADJ"_sym; }
        static const ::rt::Symbol& SISPCODE() { return "SISPCODE"_sym; }
        static const ::rt::Symbol& SIPERMITNO() { return "SIPERMITNO"_sym; }
        // Names the stored amount, while the method of the same name is a separate member that
        // returns an rt::Value. Code that wants the raw field must not take one for the other.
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
        // The one sale field with no CM twin in names::CMHDR::Fld. The class declares the posting
        // flag for transfers out, so code that walks a sale header's fields cannot count on
        // finding it in the other families.
        static const ::rt::Symbol& SIPOSTING() { return "SIPOSTING"_sym; }
        static const ::rt::Symbol& SICRDRSR() { return "SICRDRSR"_sym; }
        static const ::rt::Symbol& SICRDRNO() { return "SICRDRNO"_sym; }
        static const ::rt::Symbol& SIMODIFYDT() { return "SIMODIFYDT"_sym; }
        static const ::rt::Symbol& SIMODIFYTM() { return "SIMODIFYTM"_sym; }
    };

    // Declared but left incomplete, as this class has no names of the kind. Code can still refer
    // to the scope as a type, for instance in an alias, but looking up a name inside it is a
    // compile error.
    struct Ctl;
    struct Ids;
    struct Var;
    // Orders belong to the single families, each with its own prefix, so the base has none to
    // offer. Code that works on any sale header has to get the order name from the actual member
    // class.
    struct Tag;
};

// SIHDR: its members, its orders (Tag).
struct SIHDR {
    // Holds what SIHDR itself lists. This struct does not derive from names::INVHDRSERVER, so
    // INVSR or SINETBILLAMT is not found through names::SIHDR::Msg and must be taken from the
    // base's scope.
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // Orders come back as an rt::Value made from the text at each call, not as a reference to a
    // symbol like members and fields. A caller therefore gets a value of its own.
    struct Tag {
        static ::rt::Value SI_NO() { return ::rt::Value("SI_NO"); }
        static ::rt::Value SI_ST() { return ::rt::Value("SI_ST"); }
        static ::rt::Value SI_DT() { return ::rt::Value("SI_DT"); }
    };

    // Incomplete although the family does have fields: they are named in names::INVHDRSERVER::Fld.
    // This declaration also means that names::SIHDR::Fld::SINO does not compile.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
};

// SI2HDR: its members, its orders (Tag).
struct SI2HDR {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // The prefix is S2 and not SI, so the orders of this family differ by name from those of
    // SIHDR: S2_NO here against SI_NO there. The three endings NO, ST and DT are the same in all
    // four sale families.
    struct Tag {
        static ::rt::Value S2_NO() { return ::rt::Value("S2_NO"); }
        static ::rt::Value S2_ST() { return ::rt::Value("S2_ST"); }
        static ::rt::Value S2_DT() { return ::rt::Value("S2_DT"); }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
};

// TOHDR: its members, its orders (Tag).
struct TOHDR {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // An order name is not interchangeable between families, even where the ending agrees: TO_DT
    // belongs here and CM_DT to cash memos.
    struct Tag {
        static ::rt::Value TO_NO() { return ::rt::Value("TO_NO"); }
        static ::rt::Value TO_ST() { return ::rt::Value("TO_ST"); }
        static ::rt::Value TO_DT() { return ::rt::Value("TO_DT"); }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
};

// CMHDR: its members, its fields, its orders (Tag).
struct CMHDR {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // Cash memos are the one member class with a field scope of its own. Its names run in the
    // order of the base's SI list with the first two letters exchanged, so SINETAMT becomes
    // CMNETAMT. The base has 44 names and this scope 43, the posting flag being left out. A field
    // added to one list needs its counterpart in the other if the pairing is to hold.
    struct Fld {
        static const ::rt::Symbol& CMLOCCODE() { return "CMLOCCODE"_sym; }
        static const ::rt::Symbol& CMSERIES() { return "CMSERIES"_sym; }
        static const ::rt::Symbol& CMNO() { return "CMNO"_sym; }
        static const ::rt::Symbol& CMDATE() { return "CMDATE"_sym; }
        static const ::rt::Symbol& CMCASHCR() { return "CMCASHCR"_sym; }
        static const ::rt::Symbol& CMORDERNO() { return "CMORDERNO"_sym; }
        static const ::rt::Symbol& CMORDATE() { return "CMORDATE"_sym; }
        static const ::rt::Symbol& CMORDRCPTD() { return "CMORDRCPTD"_sym; }
        static const ::rt::Symbol& CMBANK() { return "CMBANK"_sym; }
        static const ::rt::Symbol& CMDRAFTNO() { return "CMDRAFTNO"_sym; }
        static const ::rt::Symbol& CMDRAFTDAT() { return "CMDRAFTDAT"_sym; }
        static const ::rt::Symbol& CMTRANS() { return "CMTRANS"_sym; }
        // The double M is right: SIMTRNO without SI is MTRNO, and CM goes in front of that.
        // Likewise SICDISCRT gives CMCDISCRT, since just the leading two letters change.
        static const ::rt::Symbol& CMMTRNO() { return "CMMTRNO"_sym; }
        static const ::rt::Symbol& CMMTRDATE() { return "CMMTRDATE"_sym; }
        static const ::rt::Symbol& CMSTOCKIST() { return "CMSTOCKIST"_sym; }
        static const ::rt::Symbol& CMCASES() { return "CMCASES"_sym; }
        static const ::rt::Symbol& CMLOOSECS() { return "CMLOOSECS"_sym; }
        static const ::rt::Symbol& CMNETAMT() { return "CMNETAMT"_sym; }
        static const ::rt::Symbol& CMFREIGHT() { return "CMFREIGHT"_sym; }
        static const ::rt::Symbol& CMOCTROI() { return "CMOCTROI"_sym; }
        static const ::rt::Symbol& CMDISCOUNT() { return "CMDISCOUNT"_sym; }
        static const ::rt::Symbol& CMDISC1() { return "CMDISC1"_sym; }
        static const ::rt::Symbol& CMDISC2() { return "CMDISC2"_sym; }
        static const ::rt::Symbol& CMDUEDATE() { return "CMDUEDATE"_sym; }
        static const ::rt::Symbol& CMTXSEQNO() { return "CMTXSEQNO"_sym; }
        static const ::rt::Symbol& CMOTHADJ() { return "CMOTHADJ"_sym; }
        static const ::rt::Symbol& CMSPCODE() { return "CMSPCODE"_sym; }
        static const ::rt::Symbol& CMPERMITNO() { return "CMPERMITNO"_sym; }
        static const ::rt::Symbol& CMCASHAMT() { return "CMCASHAMT"_sym; }
        static const ::rt::Symbol& CMDISCTPR() { return "CMDISCTPR"_sym; }
        static const ::rt::Symbol& CMCASHDT() { return "CMCASHDT"_sym; }
        static const ::rt::Symbol& CMCDISCRT() { return "CMCDISCRT"_sym; }
        static const ::rt::Symbol& CMCDISCON() { return "CMCDISCON"_sym; }
        static const ::rt::Symbol& CMURCODE() { return "CMURCODE"_sym; }
        static const ::rt::Symbol& CMTIME() { return "CMTIME"_sym; }
        static const ::rt::Symbol& CMPRINTED() { return "CMPRINTED"_sym; }
        static const ::rt::Symbol& CMDDNO() { return "CMDDNO"_sym; }
        static const ::rt::Symbol& CMDDDT() { return "CMDDDT"_sym; }
        static const ::rt::Symbol& CMDDBANK() { return "CMDDBANK"_sym; }
        // Follows CMDDBANK directly, where the SI list has SIPOSTING in between. From here on a
        // position in this list is one less than that of its SI counterpart, so the two must be
        // matched by name and not by index.
        static const ::rt::Symbol& CMCRDRSR() { return "CMCRDRSR"_sym; }
        static const ::rt::Symbol& CMCRDRNO() { return "CMCRDRNO"_sym; }
        static const ::rt::Symbol& CMMODIFYDT() { return "CMMODIFYDT"_sym; }
        static const ::rt::Symbol& CMMODIFYTM() { return "CMMODIFYTM"_sym; }
    };

    struct Tag {
        static ::rt::Value CM_NO() { return ::rt::Value("CM_NO"); }
        static ::rt::Value CM_ST() { return ::rt::Value("CM_ST"); }
        static ::rt::Value CM_DT() { return ::rt::Value("CM_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// PINVHDRSERVER: its members, its fields.
struct PINVHDRSERVER {
    // The base lists just its instance variable for lookup by name. POSTCHANGE is implemented once
    // in the base, but its symbol is found in the scopes of PIHDR and TIHDR, which list it as a
    // method.
    struct Msg {
        static const ::rt::Symbol& INVSR() { return "INVSR"_sym; }
    };

    // Both purchase families use these PI names; transfers in have no prefix of their own for
    // fields, unlike cash memos on the sale side.
    struct Fld {
        static const ::rt::Symbol& PISERIES() { return "PISERIES"_sym; }
        static const ::rt::Symbol& PILOCCODE() { return "PILOCCODE"_sym; }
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
        // Declared by the class for transfers in, as SIPOSTING is for transfers out on the sale
        // side. Its presence in this shared list does not mean that a PIHDR table has the field.
        static const ::rt::Symbol& PIPOSTING() { return "PIPOSTING"_sym; }
        static const ::rt::Symbol& PIURCODE() { return "PIURCODE"_sym; }
        static const ::rt::Symbol& PITIME() { return "PITIME"_sym; }
        static const ::rt::Symbol& PIPRINTED() { return "PIPRINTED"_sym; }
        static const ::rt::Symbol& PITRANS() { return "PITRANS"_sym; }
        static const ::rt::Symbol& PITXSEQNO() { return "PITXSEQNO"_sym; }
        static const ::rt::Symbol& PIMODIFYDT() { return "PIMODIFYDT"_sym; }
        static const ::rt::Symbol& PIMODIFYTM() { return "PIMODIFYTM"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PIHDR: its members, its orders (Tag).
struct PIHDR {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        // Both purchase families carry this symbol themselves, whereas on the sale side it is in
        // the base's Msg. Shared purchase code cannot take it from names::PINVHDRSERVER::Msg.
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
    };

    // Purchase orders end in NO, DT and SUP. There is no ST order as in the sale families, so an
    // order name cannot be formed by swapping the prefix alone.
    struct Tag {
        static ::rt::Value PI_NO() { return ::rt::Value("PI_NO"); }
        static ::rt::Value PI_DT() { return ::rt::Value("PI_DT"); }
        static ::rt::Value PI_SUP() { return ::rt::Value("PI_SUP"); }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
};

// TIHDR: its members, its orders (Tag).
struct TIHDR {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
    };

    struct Tag {
        static ::rt::Value TI_NO() { return ::rt::Value("TI_NO"); }
        static ::rt::Value TI_DT() { return ::rt::Value("TI_DT"); }
        static ::rt::Value TI_SUP() { return ::rt::Value("TI_SUP"); }
    };

    // A transfer in is addressed with the PI fields of names::PINVHDRSERVER::Fld, although its
    // orders begin with TI.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::INVHDRSERVER> : ::names::INVHDRSERVER {};
// The leading colons matter: ::SIHDR is the real class and ::names::SIHDR the struct of names, two
// unrelated types that share a name. By inheriting, the specialisation takes over the nested
// scopes without repeating them.
template <>
struct rt::ClassNames<::SIHDR> : ::names::SIHDR {};
template <>
struct rt::ClassNames<::SI2HDR> : ::names::SI2HDR {};
template <>
struct rt::ClassNames<::TOHDR> : ::names::TOHDR {};
template <>
struct rt::ClassNames<::CMHDR> : ::names::CMHDR {};
template <>
struct rt::ClassNames<::PINVHDRSERVER> : ::names::PINVHDRSERVER {};
template <>
struct rt::ClassNames<::PIHDR> : ::names::PIHDR {};
// C++ requires such a specialisation to be declared before anything makes the compiler instantiate
// rt::ClassNames for that class. This is why the header must be included ahead of the class
// definitions that use RT_CLASS, and why a new class needs its entry here first.
template <>
struct rt::ClassNames<::TIHDR> : ::names::TIHDR {};
