// Written by cmake/declared_classes.py from src/trade/purchase.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/purchase.h"

// PITAXSYSITEM: its members.
struct PITAXSYSITEM::Msg {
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

// PITAXSYSTEM: its members.
struct PITAXSYSTEM::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& PCALCAMTTX() { return "PCALCAMTTX"_sym; }
    static const ::rt::Symbol& PCALCPINETAMT() { return "PCALCPINETAMT"_sym; }
    static const ::rt::Symbol& CCALCITVALUE() { return "CCALCITVALUE"_sym; }
};
