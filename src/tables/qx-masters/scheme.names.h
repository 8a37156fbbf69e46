// Written by cmake/declared_classes.py from src/tables/qx-masters/scheme.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class C_SCHMST;
class C_CSCHMS;
class CPDSCHMAS;
class PDCSCHMAS;

namespace names {

// C_SCHMST: its members, its fields, its orders (Tag).
struct C_SCHMST {
    struct Msg {
        static const ::rt::Symbol& PRNSCHEME() { return "PRNSCHEME"_sym; }
        static const ::rt::Symbol& GETTOTSCHEMES() { return "GETTOTSCHEMES"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& IDATE() { return "IDATE"_sym; }
        static const ::rt::Symbol& FDATE() { return "FDATE"_sym; }
        static const ::rt::Symbol& BASEQTY() { return "BASEQTY"_sym; }
        static const ::rt::Symbol& FREEQTY() { return "FREEQTY"_sym; }
        static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
    };

    struct Tag {
        static ::rt::Value SC_PD() { return ::rt::Value("SC_PD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// C_CSCHMS: its fields, its orders (Tag).
struct C_CSCHMS {
    struct Fld {
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& IDATE() { return "IDATE"_sym; }
        static const ::rt::Symbol& FDATE() { return "FDATE"_sym; }
        static const ::rt::Symbol& BASEQTY() { return "BASEQTY"_sym; }
        static const ::rt::Symbol& FREEQTY() { return "FREEQTY"_sym; }
        static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
    };

    struct Tag {
        static ::rt::Value SCC_PD() { return ::rt::Value("SCC_PD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// CPDSCHMAS: its members.
struct CPDSCHMAS {
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& SMPDNAME() { return "SMPDNAME"_sym; }
        static const ::rt::Symbol& SMPDPACKING() { return "SMPDPACKING"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PDCSCHMAS: its members.
struct PDCSCHMAS {
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& SMPDNAME() { return "SMPDNAME"_sym; }
        static const ::rt::Symbol& SMPDPACKING() { return "SMPDPACKING"_sym; }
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
struct rt::ClassNames<::C_SCHMST> : ::names::C_SCHMST {};
template <>
struct rt::ClassNames<::C_CSCHMS> : ::names::C_CSCHMS {};
template <>
struct rt::ClassNames<::CPDSCHMAS> : ::names::CPDSCHMAS {};
template <>
struct rt::ClassNames<::PDCSCHMAS> : ::names::PDCSCHMAS {};
