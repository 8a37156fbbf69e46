// Written by cmake/declared_classes.py from src/trade/sales.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class SITAXSYSITEM;
class SITAXSYSTEM;

namespace names {

// SITAXSYSITEM: its members.
struct SITAXSYSITEM {
    struct Msg {
        static const ::rt::Symbol& DISCTVAL() { return "DISCTVAL"_sym; }
        static const ::rt::Symbol& WODISCVAL() { return "WODISCVAL"_sym; }
        static const ::rt::Symbol& DISTDISC() { return "DISTDISC"_sym; }
        static const ::rt::Symbol& TAXVAL() { return "TAXVAL"_sym; }
        static const ::rt::Symbol& FTAXVAL() { return "FTAXVAL"_sym; }
        static const ::rt::Symbol& SCVAL() { return "SCVAL"_sym; }
        static const ::rt::Symbol& ADSCVAL() { return "ADSCVAL"_sym; }
        static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
        static const ::rt::Symbol& EXDUTY() { return "EXDUTY"_sym; }
        static const ::rt::Symbol& MRPTAXABLE() { return "MRPTAXABLE"_sym; }
        static const ::rt::Symbol& FMRPTAXABLE() { return "FMRPTAXABLE"_sym; }
        static const ::rt::Symbol& ABTAMT() { return "ABTAMT"_sym; }
        static const ::rt::Symbol& PROMOAMT() { return "PROMOAMT"_sym; }
        static const ::rt::Symbol& FDISCTVAL() { return "FDISCTVAL"_sym; }
        static const ::rt::Symbol& FWODISCVAL() { return "FWODISCVAL"_sym; }
        static const ::rt::Symbol& FDISTDISC() { return "FDISTDISC"_sym; }
        static const ::rt::Symbol& LOTDISC() { return "LOTDISC"_sym; }
        static const ::rt::Symbol& WSDISCTVAL() { return "WSDISCTVAL"_sym; }
        static const ::rt::Symbol& FWSDISCTVAL() { return "FWSDISCTVAL"_sym; }
        static const ::rt::Symbol& INITWITHZERO() { return "INITWITHZERO"_sym; }
        static const ::rt::Symbol& STAXABLE() { return "STAXABLE"_sym; }
        static const ::rt::Symbol& STAXABLEOFFREE() { return "STAXABLEOFFREE"_sym; }
        static const ::rt::Symbol& STAXABLEOFMRP() { return "STAXABLEOFMRP"_sym; }
        static const ::rt::Symbol& STAXABLEOFMRPFREE() { return "STAXABLEOFMRPFREE"_sym; }
        static const ::rt::Symbol& POSTAMT() { return "POSTAMT"_sym; }
        static const ::rt::Symbol& ADDVALUEBYOTHER() { return "ADDVALUEBYOTHER"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SITAXSYSTEM: its members.
struct SITAXSYSTEM {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SCALCITVALUE() { return "SCALCITVALUE"_sym; }
        static const ::rt::Symbol& SCALCTAXANDHDDISC() { return "SCALCTAXANDHDDISC"_sym; }
        static const ::rt::Symbol& CCALCITVALUE() { return "CCALCITVALUE"_sym; }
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
struct rt::ClassNames<::SITAXSYSITEM> : ::names::SITAXSYSITEM {};
template <>
struct rt::ClassNames<::SITAXSYSTEM> : ::names::SITAXSYSTEM {};
