// Written by cmake/declared_classes.py from src/accounts/windows/rangewindow.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/rangewindow.h"
#include "platform/runtime/symbol.h"

// CPOSTINGRANGEWINDOW: its members.
struct CPOSTINGRANGEWINDOW::Msg {
    static const ::rt::Symbol& ADATERANGE() { return "ADATERANGE"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
};

// POSTINGRANGEWINDOW: its members.
struct POSTINGRANGEWINDOW::Msg {
    static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
    static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
    static const ::rt::Symbol& ADATERANGE() { return "ADATERANGE"_sym; }
    static const ::rt::Symbol& IDATE() { return "IDATE"_sym; }
    static const ::rt::Symbol& LDATE() { return "LDATE"_sym; }
    static const ::rt::Symbol& MSRARRAY() { return "MSRARRAY"_sym; }
    static const ::rt::Symbol& MSRRNGARRAY() { return "MSRRNGARRAY"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& PBSERIES() { return "PBSERIES"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};
