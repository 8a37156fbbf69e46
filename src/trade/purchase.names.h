// Written by cmake/declared_classes.py from src/trade/purchase.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class PITAXSYSITEM;
class PITAXSYSTEM;

namespace names {

// PITAXSYSITEM: its members.
struct PITAXSYSITEM {
    struct Msg {
        static const ::rt::Symbol& PIGAMT() { return "PIGAMT"_sym; }
        static const ::rt::Symbol& PIDDAMT() { return "PIDDAMT"_sym; }
        static const ::rt::Symbol& PIABTAMT() { return "PIABTAMT"_sym; }
        static const ::rt::Symbol& PITPRAMT() { return "PITPRAMT"_sym; }
        static const ::rt::Symbol& PIHDAMT() { return "PIHDAMT"_sym; }
        static const ::rt::Symbol& PITAXABLE() { return "PITAXABLE"_sym; }
        static const ::rt::Symbol& PIFTAXABLE() { return "PIFTAXABLE"_sym; }
        static const ::rt::Symbol& PITXAMT() { return "PITXAMT"_sym; }
        static const ::rt::Symbol& PIFTXAMT() { return "PIFTXAMT"_sym; }
        static const ::rt::Symbol& PISCAMT() { return "PISCAMT"_sym; }
        static const ::rt::Symbol& PIADSCAMT() { return "PIADSCAMT"_sym; }
        static const ::rt::Symbol& PIPROMOAMT() { return "PIPROMOAMT"_sym; }
        static const ::rt::Symbol& PILOTDIS() { return "PILOTDIS"_sym; }
        static const ::rt::Symbol& INITWITHZERO() { return "INITWITHZERO"_sym; }
        static const ::rt::Symbol& PINETAMT() { return "PINETAMT"_sym; }
        static const ::rt::Symbol& PTAXABLE() { return "PTAXABLE"_sym; }
        static const ::rt::Symbol& PTAXABLEOFFREE() { return "PTAXABLEOFFREE"_sym; }
        static const ::rt::Symbol& PTAXABLEOFMRP() { return "PTAXABLEOFMRP"_sym; }
        static const ::rt::Symbol& PTAXABLEOFMRPFREE() { return "PTAXABLEOFMRPFREE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PITAXSYSTEM: its members.
struct PITAXSYSTEM {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& PCALCAMTTX() { return "PCALCAMTTX"_sym; }
        static const ::rt::Symbol& PCALCPINETAMT() { return "PCALCPINETAMT"_sym; }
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
struct rt::ClassNames<::PITAXSYSITEM> : ::names::PITAXSYSITEM {};
template <>
struct rt::ClassNames<::PITAXSYSTEM> : ::names::PITAXSYSTEM {};
