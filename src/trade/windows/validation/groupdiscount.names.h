// Written by cmake/declared_classes.py from src/trade/windows/validation/groupdiscount.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/windows/validation/groupdiscount.h"

// CREATEMASTERGROUPDISCOUNT: its members.
struct trade_windows::CREATEMASTERGROUPDISCOUNT::Msg {
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
    static const ::rt::Symbol& DISCTBL() { return "DISCTBL"_sym; }
    static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
    static const ::rt::Symbol& MCASH() { return "MCASH"_sym; }
    static const ::rt::Symbol& MCREDIT() { return "MCREDIT"_sym; }
    static const ::rt::Symbol& MLESS() { return "MLESS"_sym; }
    static const ::rt::Symbol& MSPCOMRT() { return "MSPCOMRT"_sym; }
    static const ::rt::Symbol& MSCHDISC() { return "MSCHDISC"_sym; }
    static const ::rt::Symbol& MMGCODE() { return "MMGCODE"_sym; }
    static const ::rt::Symbol& CUARRAY() { return "CUARRAY"_sym; }
    static const ::rt::Symbol& CURNGARRAY() { return "CURNGARRAY"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& PBCUSTOMERLIST() { return "PBCUSTOMERLIST"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& UPDATEGROUP() { return "UPDATEGROUP"_sym; }
};
