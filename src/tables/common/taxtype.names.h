// Written by cmake/declared_classes.py from src/tables/common/taxtype.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Gives the names of the tax type table as C++ identifiers, so that a misspelt one fails to
// compile instead of failing in a look-up at run time. Msg, Fld and Tag separate members, fields
// and orders, since similar names can mean different things in each. The specialization of
// rt::ClassNames at the end inherits these scopes and so ties them to the class; it needs only
// this forward declaration. The table class and names::TAXTYPE share a name, which is why the
// leading colons matter there.
class TAXTYPE;

namespace names {

// TAXTYPE: its members, its fields, its orders (Tag).
struct TAXTYPE {
    // Names of accesses and methods, not of stored data. Msg::RSTRATE is the access that looks at
    // the central flag and may answer 0, whereas Fld::TXRSTRATE is the stored rate itself. Using
    // one for the other would give a different value for central tax types.
    struct Msg {
        static const ::rt::Symbol& CSTRATE() { return "CSTRATE"_sym; }
        static const ::rt::Symbol& RSTRATE() { return "RSTRATE"_sym; }
        static const ::rt::Symbol& ISCST() { return "ISCST"_sym; }
        static const ::rt::Symbol& ISLST() { return "ISLST"_sym; }
        static const ::rt::Symbol& TAXDESC() { return "TAXDESC"_sym; }
        static const ::rt::Symbol& GETTAXAMT() { return "GETTAXAMT"_sym; }
        static const ::rt::Symbol& GETSCAMT() { return "GETSCAMT"_sym; }
        static const ::rt::Symbol& GETADSCAMT() { return "GETADSCAMT"_sym; }
        static const ::rt::Symbol& GETTAXSCAMOUNT() { return "GETTAXSCAMOUNT"_sym; }
        static const ::rt::Symbol& GETTAXSCAMOUNTNEW() { return "GETTAXSCAMOUNTNEW"_sym; }
        static const ::rt::Symbol& FILLFROMTAX() { return "FILLFROMTAX"_sym; }
        static const ::rt::Symbol& APPENDRECORD() { return "APPENDRECORD"_sym; }
        static const ::rt::Symbol& ADDONEREC() { return "ADDONEREC"_sym; }
        static const ::rt::Symbol& CDPOSTAC() { return "CDPOSTAC"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // The text in each function has to equal the field name in the table declaration, as that text
    // is what a look-up goes by. Being functions, the names can be listed by address in a constant
    // array and called when needed, as ADDONEREC and APPENDRECORD do to pair fields with
    // arguments.
    struct Fld {
        static const ::rt::Symbol& TXSEQNO() { return "TXSEQNO"_sym; }
        static const ::rt::Symbol& TXDESC() { return "TXDESC"_sym; }
        static const ::rt::Symbol& TXABTRATE() { return "TXABTRATE"_sym; }
        static const ::rt::Symbol& TXABTFLAG() { return "TXABTFLAG"_sym; }
        static const ::rt::Symbol& TXABTDESC() { return "TXABTDESC"_sym; }
        static const ::rt::Symbol& TXABTAC() { return "TXABTAC"_sym; }
        static const ::rt::Symbol& TXCSTFLAG() { return "TXCSTFLAG"_sym; }
        static const ::rt::Symbol& TXRSTRATE() { return "TXRSTRATE"_sym; }
        static const ::rt::Symbol& TXPOSTAC() { return "TXPOSTAC"_sym; }
        static const ::rt::Symbol& TXTAXAC() { return "TXTAXAC"_sym; }
        static const ::rt::Symbol& TXFORM() { return "TXFORM"_sym; }
        static const ::rt::Symbol& TXFLAG() { return "TXFLAG"_sym; }
        static const ::rt::Symbol& TXLESSBY() { return "TXLESSBY"_sym; }
        static const ::rt::Symbol& TXLESSMRP() { return "TXLESSMRP"_sym; }
        static const ::rt::Symbol& TXSCHRG() { return "TXSCHRG"_sym; }
        static const ::rt::Symbol& TXSCHAC() { return "TXSCHAC"_sym; }
        static const ::rt::Symbol& TXADSCHRG() { return "TXADSCHRG"_sym; }
        static const ::rt::Symbol& TXADSCHAC() { return "TXADSCHAC"_sym; }
        static const ::rt::Symbol& TXBEFOREDS() { return "TXBEFOREDS"_sym; }
        static const ::rt::Symbol& TXMRPFLAG() { return "TXMRPFLAG"_sym; }
        static const ::rt::Symbol& TXABATERT() { return "TXABATERT"_sym; }
        static const ::rt::Symbol& TXLTEFLAG() { return "TXLTEFLAG"_sym; }
        static const ::rt::Symbol& TXMRPINCIC() { return "TXMRPINCIC"_sym; }
        static const ::rt::Symbol& TXFQTYFLAG() { return "TXFQTYFLAG"_sym; }
        static const ::rt::Symbol& TXICFQFLAG() { return "TXICFQFLAG"_sym; }
        static const ::rt::Symbol& TXFQGVFLAG() { return "TXFQGVFLAG"_sym; }
        static const ::rt::Symbol& TXPROMORT() { return "TXPROMORT"_sym; }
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
        // Follows the first of the two names which the declaration gives this field.
        static const ::rt::Symbol& TXINCL() { return "TXINCL"_sym; }
        // Holds the separate central rate of the older layout, which POSTCHANGE moves and sets to
        // 0; the CSTRATE access does not read it.
        static const ::rt::Symbol& TXCSTRATE() { return "TXCSTRATE"_sym; }
        static const ::rt::Symbol& TXCSTSEQNO() { return "TXCSTSEQNO"_sym; }
        static const ::rt::Symbol& TXNTSEQNO() { return "TXNTSEQNO"_sym; }
        static const ::rt::Symbol& TXITEMDESC() { return "TXITEMDESC"_sym; }
        static const ::rt::Symbol& TXSCHNO() { return "TXSCHNO"_sym; }
        static const ::rt::Symbol& TXSCHSRNO() { return "TXSCHSRNO"_sym; }
        static const ::rt::Symbol& TXINCLLTE() { return "TXINCLLTE"_sym; }
        // Not a short form of TXABATERT: both are fields of their own in the declaration.
        static const ::rt::Symbol& ABATERT() { return "ABATERT"_sym; }
        static const ::rt::Symbol& TXVATINCL() { return "TXVATINCL"_sym; }
    };

    struct Tag {
        // Returns a value holding text rather than a symbol, unlike the names above. The text must
        // stay the same as the tag name in the declaration of TAXTYPE.CDX.
        static ::rt::Value TX_NO() { return ::rt::Value("TX_NO"); }
    };

    // Declared without a body, so the scopes exist by name, but using anything inside them does
    // not compile.
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::TAXTYPE> : ::names::TAXTYPE {};
