// Written by cmake/declared_classes.py from src/exchange/windows/onlinewin.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/onlinewin.h"
#include "platform/runtime/symbol.h"

// OMBRELWIN: its members, its controls.
struct exchange_windows::OMBRELWIN::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
    static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
    static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
    static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
    static const ::rt::Symbol& VERIFYPURCHASEORDER() { return "VERIFYPURCHASEORDER"_sym; }
    static const ::rt::Symbol& AOMBRELARRAY() { return "AOMBRELARRAY"_sym; }
    static const ::rt::Symbol& MSR() { return "MSR"_sym; }
};

struct exchange_windows::OMBRELWIN::Ctl {
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBDESELECTALL() { return "OCCPBDESELECTALL"_sym; }
    static const ::rt::Symbol& OCCPBINVERTALL() { return "OCCPBINVERTALL"_sym; }
    static const ::rt::Symbol& OCCPBSELECTALL() { return "OCCPBSELECTALL"_sym; }
    static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
    static const ::rt::Symbol& ODCOMBRELBROWSER() { return "ODCOMBRELBROWSER"_sym; }
};
