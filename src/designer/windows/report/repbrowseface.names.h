// Written by cmake/declared_classes.py from src/designer/windows/report/repbrowseface.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "designer/windows/report/repbrowseface.h"
#include "platform/runtime/symbol.h"

// REP_PRINTBROWSE: its members.
struct REP_PRINTBROWSE::Msg {
    static const ::rt::Symbol& PARAMARRAY() { return "PARAMARRAY"_sym; }
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
    static const ::rt::Symbol& DRAWWINDOW() { return "DRAWWINDOW"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
};
