// Written by cmake/declared_classes.py from src/trade/windows/validation/batchrates.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/windows/validation/batchrates.h"

// UPDATEINSTRATE: its members.
struct trade_windows::UPDATEINSTRATE::Msg {
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
    static const ::rt::Symbol& GPARRAY() { return "GPARRAY"_sym; }
    static const ::rt::Symbol& GPRNGARRAY() { return "GPRNGARRAY"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& PBGPLIST() { return "PBGPLIST"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
};

// UPDATENETRATE: its members.
struct trade_windows::UPDATENETRATE::Msg {
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
    static const ::rt::Symbol& GPARRAY() { return "GPARRAY"_sym; }
    static const ::rt::Symbol& GPRNGARRAY() { return "GPRNGARRAY"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& PBGPLIST() { return "PBGPLIST"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
};

// UPDATEBATCH: its members.
struct trade_windows::UPDATEBATCH::Msg {
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& MALL() { return "MALL"_sym; }
    static const ::rt::Symbol& MBLANK() { return "MBLANK"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& BUTTONCLICK() { return "BUTTONCLICK"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
};

// UPDATEBATCHPART: its members.
struct trade_windows::UPDATEBATCHPART::Msg {
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& VALUEBY() { return "VALUEBY"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
};
