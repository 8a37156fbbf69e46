// Written by cmake/declared_classes.py from src/tables/kn-documents/adjhdr.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class ADJHDR;

namespace names {

// ADJHDR: its members, its fields, its orders (Tag).
struct ADJHDR {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& ADSR() { return "ADSR"_sym; }
        static const ::rt::Symbol& ADSERIES() { return "ADSERIES"_sym; }
        static const ::rt::Symbol& ADLOCCODE() { return "ADLOCCODE"_sym; }
        static const ::rt::Symbol& ADSEQNO() { return "ADSEQNO"_sym; }
        static const ::rt::Symbol& ADDATE() { return "ADDATE"_sym; }
        static const ::rt::Symbol& ADDOCNO() { return "ADDOCNO"_sym; }
        static const ::rt::Symbol& ADDOCDATE() { return "ADDOCDATE"_sym; }
        static const ::rt::Symbol& ADACCD() { return "ADACCD"_sym; }
        static const ::rt::Symbol& ADPURCHAC() { return "ADPURCHAC"_sym; }
        static const ::rt::Symbol& ADTAXAC() { return "ADTAXAC"_sym; }
        static const ::rt::Symbol& ADTAXAMT() { return "ADTAXAMT"_sym; }
        static const ::rt::Symbol& ADNETAMT() { return "ADNETAMT"_sym; }
    };

    struct Tag {
        static ::rt::Value Ad_no() { return ::rt::Value("Ad_no"); }
        static ::rt::Value AD_DT() { return ::rt::Value("AD_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ADJHDR> : ::names::ADJHDR {};
