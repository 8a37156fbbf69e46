// Written by cmake/declared_classes.py from src/formats/windows/varwindow.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "formats/windows/varwindow.h"
#include "platform/runtime/symbol.h"

// VARWINDOW: its members, its controls.
struct VARWINDOW::Msg {
    static const ::rt::Symbol& OVARSERVER() { return "OVARSERVER"_sym; }
    static const ::rt::Symbol& MSR() { return "MSR"_sym; }
    static const ::rt::Symbol& CREATESTRU() { return "CREATESTRU"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
};

struct VARWINDOW::Ctl {
    static const ::rt::Symbol& ODCVARBROWSER() { return "ODCVARBROWSER"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
};
