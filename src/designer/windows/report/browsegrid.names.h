// Written by cmake/declared_classes.py from src/designer/windows/report/browsegrid.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "designer/windows/report/browsegrid.h"
#include "platform/runtime/symbol.h"

// REPBROWSEGRID: its members.
struct REPBROWSEGRID::Msg {
    static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
    static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
    static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
    static const ::rt::Symbol& PBPRINT() { return "PBPRINT"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};
