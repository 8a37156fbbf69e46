// Written by cmake/declared_classes.py from src/reports/windows/kn/reportparawin.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "reports/windows/kn/reportparawin.h"

// REPORTPARAWIN: its controls.
struct REPORTPARAWIN::Ctl {
    static const ::rt::Symbol& ODCMINVCHLNQTY() { return "ODCMINVCHLNQTY"_sym; }
    static const ::rt::Symbol& OCCPBDEFAULT() { return "OCCPBDEFAULT"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
};
