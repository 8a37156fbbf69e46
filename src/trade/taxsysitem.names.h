// Written by cmake/declared_classes.py from src/trade/taxsysitem.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Declares the global class before a struct of the same name appears inside names, so that the
// specialisation at the end can say ::TAXSYSITEM. An incomplete type is enough for a template
// argument, which is why this header can be included ahead of the class definition.
class TAXSYSITEM;

namespace names {

// TAXSYSITEM: its members.
struct TAXSYSITEM {
    // Each function is named after the very text it returns, so a misspelt member in calling code
    // fails to compile, where a misspelt "..."_sym literal would compile as a different symbol. A
    // function and its literal must therefore change together. Being static, they are called
    // through the scope alone and need no TAXSYSITEM object.
    struct Msg {
        // From here to CARGO the names follow the order of the RT_IVAR lists in the class, which
        // makes the two easy to compare. They are plain data members of the class, reached by name
        // through these symbols.
        static const ::rt::Symbol& OTAXSYSTEM() { return "OTAXSYSTEM"_sym; }
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
        static const ::rt::Symbol& DESC() { return "DESC"_sym; }
        static const ::rt::Symbol& PURCHAC() { return "PURCHAC"_sym; }
        static const ::rt::Symbol& NTAXRT() { return "NTAXRT"_sym; }
        static const ::rt::Symbol& TAXAC() { return "TAXAC"_sym; }
        static const ::rt::Symbol& SCRATE() { return "SCRATE"_sym; }
        static const ::rt::Symbol& SCAC() { return "SCAC"_sym; }
        static const ::rt::Symbol& ABTRT() { return "ABTRT"_sym; }
        static const ::rt::Symbol& ABTF() { return "ABTF"_sym; }
        static const ::rt::Symbol& TOTVAL() { return "TOTVAL"_sym; }
        static const ::rt::Symbol& DISCVAL() { return "DISCVAL"_sym; }
        static const ::rt::Symbol& SCHDISCVAL() { return "SCHDISCVAL"_sym; }
        static const ::rt::Symbol& ABTVAL() { return "ABTVAL"_sym; }
        static const ::rt::Symbol& FTOTVAL() { return "FTOTVAL"_sym; }
        static const ::rt::Symbol& FDISCVAL() { return "FDISCVAL"_sym; }
        static const ::rt::Symbol& FSCHDISCVAL() { return "FSCHDISCVAL"_sym; }
        static const ::rt::Symbol& FABTVAL() { return "FABTVAL"_sym; }
        static const ::rt::Symbol& LOTDISCVAL() { return "LOTDISCVAL"_sym; }
        static const ::rt::Symbol& MRPTAXABLE() { return "MRPTAXABLE"_sym; }
        static const ::rt::Symbol& FMRPTAXABLE() { return "FMRPTAXABLE"_sym; }
        static const ::rt::Symbol& TAXVAL() { return "TAXVAL"_sym; }
        static const ::rt::Symbol& SCVAL() { return "SCVAL"_sym; }
        // The CD names repeat the plain totals with a prefix, and an F after it marks the same
        // amount for free goods: CDTOTVAL and CDFTOTVAL go with TOTVAL and FTOTVAL. Mixing up two
        // of them compiles without complaint, because every symbol has the same type.
        static const ::rt::Symbol& CDTOTVAL() { return "CDTOTVAL"_sym; }
        static const ::rt::Symbol& CDDISCVAL() { return "CDDISCVAL"_sym; }
        static const ::rt::Symbol& CDSCHDISCVAL() { return "CDSCHDISCVAL"_sym; }
        static const ::rt::Symbol& CDABTVAL() { return "CDABTVAL"_sym; }
        static const ::rt::Symbol& CDFTOTVAL() { return "CDFTOTVAL"_sym; }
        static const ::rt::Symbol& CDFDISCVAL() { return "CDFDISCVAL"_sym; }
        static const ::rt::Symbol& CDFSCHDISCVAL() { return "CDFSCHDISCVAL"_sym; }
        static const ::rt::Symbol& CDFABTVAL() { return "CDFABTVAL"_sym; }
        static const ::rt::Symbol& CDLOTDISCVAL() { return "CDLOTDISCVAL"_sym; }
        static const ::rt::Symbol& CDMRPTAXABLE() { return "CDMRPTAXABLE"_sym; }
        static const ::rt::Symbol& CDFMRPTAXABLE() { return "CDFMRPTAXABLE"_sym; }
        static const ::rt::Symbol& CDTAXVAL() { return "CDTAXVAL"_sym; }
        static const ::rt::Symbol& CDSCVAL() { return "CDSCVAL"_sym; }
        static const ::rt::Symbol& TXBEFOREDS() { return "TXBEFOREDS"_sym; }
        static const ::rt::Symbol& TXMRPFLAG() { return "TXMRPFLAG"_sym; }
        static const ::rt::Symbol& TXLTEFLAG() { return "TXLTEFLAG"_sym; }
        static const ::rt::Symbol& TXFQTYFLAG() { return "TXFQTYFLAG"_sym; }
        static const ::rt::Symbol& TXICFQFLAG() { return "TXICFQFLAG"_sym; }
        static const ::rt::Symbol& TXFQGVFLAG() { return "TXFQGVFLAG"_sym; }
        static const ::rt::Symbol& REPLRTNVAL() { return "REPLRTNVAL"_sym; }
        static const ::rt::Symbol& REPLRCDVAL() { return "REPLRCDVAL"_sym; }
        static const ::rt::Symbol& PROMOAMT() { return "PROMOAMT"_sym; }
        static const ::rt::Symbol& CDPROMOAMT() { return "CDPROMOAMT"_sym; }
        static const ::rt::Symbol& CARGO() { return "CARGO"_sym; }
        // Methods share one scope with the fields above. A field and a method of the same name
        // would give two functions with the same signature, which C++ rejects.
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& INITWITHZERO() { return "INITWITHZERO"_sym; }
        static const ::rt::Symbol& INITCDWITHZERO() { return "INITCDWITHZERO"_sym; }
        // TAXRT is declared with RT_ACCESS, not RT_IVAR: it is read like a field by name but runs
        // a method, and the stored rate is NTAXRT.
        static const ::rt::Symbol& TAXRT() { return "TAXRT"_sym; }
        static const ::rt::Symbol& SIPOSTAMT() { return "SIPOSTAMT"_sym; }
        static const ::rt::Symbol& SITAXABLEAMT() { return "SITAXABLEAMT"_sym; }
        static const ::rt::Symbol& PIPOSTAMT() { return "PIPOSTAMT"_sym; }
        static const ::rt::Symbol& WSIPOSTAMT() { return "WSIPOSTAMT"_sym; }
        static const ::rt::Symbol& CDPOSTAMT() { return "CDPOSTAMT"_sym; }
    };

    // These scopes are declared but never defined, as the class has no names of these kinds. They
    // still exist as types, so naming something inside one is a compile error at the point of use
    // and does not silently pick up a scope of the same name from further out.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::TAXSYSITEM> : ::names::TAXSYSITEM {};
