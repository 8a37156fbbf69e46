// Written by cmake/declared_classes.py from src/formats/windows/editformat.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "formats/windows/editformat.h"
#include "platform/runtime/symbol.h"

// EDITFORMAT: its members, its controls.
struct EDITFORMAT::Msg {
    static const ::rt::Symbol& FMTARRAY() { return "FMTARRAY"_sym; }
    static const ::rt::Symbol& OWNERBROWSER() { return "OWNERBROWSER"_sym; }
    static const ::rt::Symbol& OCALLINGWINDOW() { return "OCALLINGWINDOW"_sym; }
    static const ::rt::Symbol& UPDDATAARRAY() { return "UPDDATAARRAY"_sym; }
    static const ::rt::Symbol& KEYF2() { return "KEYF2"_sym; }
    static const ::rt::Symbol& UPDATELINE() { return "UPDATELINE"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
};

struct EDITFORMAT::Ctl {
    static const ::rt::Symbol& ODCMEDITFORMATBROWSER() { return "ODCMEDITFORMATBROWSER"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
};
