// Written by cmake/declared_classes.py from src/transfer/windows/mrpptr.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "transfer/windows/mrpptr.h"

// VRQMRPPTREXPORTSEP: its members.
struct transfer::VRQMRPPTREXPORTSEP::Msg {
    static const ::rt::Symbol& MSTKCODE() { return "MSTKCODE"_sym; }
    static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
    static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
    static const ::rt::Symbol& LPACKAGE() { return "LPACKAGE"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    static const ::rt::Symbol& CREATEFILES() { return "CREATEFILES"_sym; }
    static const ::rt::Symbol& CREATEFILESBRASK() { return "CREATEFILESBRASK"_sym; }
    static const ::rt::Symbol& EXPORTPURCHASE() { return "EXPORTPURCHASE"_sym; }
    static const ::rt::Symbol& EXPORTPURCHASEBRASK() { return "EXPORTPURCHASEBRASK"_sym; }
};

// VRQMRPPTREXPORT: its members.
struct transfer::VRQMRPPTREXPORT::Msg {
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
};
