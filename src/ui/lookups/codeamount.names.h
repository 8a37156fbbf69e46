// Written by cmake/declared_classes.py from src/ui/lookups/codeamount.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/lookups/codeamount.h"

// EDITCODEAMTARRAY: its members, its controls.
struct ui::EDITCODEAMTARRAY::Msg {
    static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
    static const ::rt::Symbol& CODEAMTSERVER() { return "CODEAMTSERVER"_sym; }
    static const ::rt::Symbol& LEDITABLE() { return "LEDITABLE"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& PBF10() { return "PBF10"_sym; }
    static const ::rt::Symbol& TBOK() { return "TBOK"_sym; }
    static const ::rt::Symbol& CELLEDIT() { return "CELLEDIT"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
};

struct ui::EDITCODEAMTARRAY::Ctl {
    static const ::rt::Symbol& ODCMPOSTINGBROWSER() { return "ODCMPOSTINGBROWSER"_sym; }
    static const ::rt::Symbol& OCCPBF10() { return "OCCPBF10"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
};
