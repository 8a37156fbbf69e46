// Written by cmake/declared_classes.py from src/exchange/windows/exportinv.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/exportinv.h"
#include "platform/runtime/symbol.h"

// EXPORTINV: its members.
struct exchange_windows::EXPORTINV::Msg {
    static const ::rt::Symbol& FIRST() { return "FIRST"_sym; }
    static const ::rt::Symbol& LAST() { return "LAST"_sym; }
    static const ::rt::Symbol& PATH() { return "PATH"_sym; }
    static const ::rt::Symbol& DRIVEL() { return "DRIVEL"_sym; }
    static const ::rt::Symbol& INVSR() { return "INVSR"_sym; }
    static const ::rt::Symbol& LSENDMAIL() { return "LSENDMAIL"_sym; }
    static const ::rt::Symbol& MSERIES() { return "MSERIES"_sym; }
    static const ::rt::Symbol& LEXPORTBATCH() { return "LEXPORTBATCH"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    static const ::rt::Symbol& FILLDRIVEL() { return "FILLDRIVEL"_sym; }
    static const ::rt::Symbol& SHOWDIRECT() { return "SHOWDIRECT"_sym; }
    static const ::rt::Symbol& CHECK_DRIVE() { return "CHECK_DRIVE"_sym; }
    static const ::rt::Symbol& EXPORTPURCHASEORDER() { return "EXPORTPURCHASEORDER"_sym; }
    static const ::rt::Symbol& EXPORTPURCHASEINVOICE() { return "EXPORTPURCHASEINVOICE"_sym; }
    static const ::rt::Symbol& EXPORTPURCHASECHALLAN() { return "EXPORTPURCHASECHALLAN"_sym; }
};
