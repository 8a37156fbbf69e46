// Written by cmake/declared_classes.py from src/exchange/windows/consolidationconsole.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/consolidationconsole.h"
#include "platform/runtime/symbol.h"

// VELMORACONSOLE: its members.
struct exchange_windows::VELMORACONSOLE::Msg {
    static const ::rt::Symbol& MDATEFROM() { return "MDATEFROM"_sym; }
    static const ::rt::Symbol& MDATEUPTO() { return "MDATEUPTO"_sym; }
    static const ::rt::Symbol& PDATE() { return "PDATE"_sym; }
    static const ::rt::Symbol& COLLECTADJ() { return "COLLECTADJ"_sym; }
    static const ::rt::Symbol& EXPORTACCOUNT() { return "EXPORTACCOUNT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    static const ::rt::Symbol& DELETEFILES() { return "DELETEFILES"_sym; }
    static const ::rt::Symbol& CREATEFILES() { return "CREATEFILES"_sym; }
    static const ::rt::Symbol& OPENCONNECTION() { return "OPENCONNECTION"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};
