// Written by cmake/declared_classes.py from src/reports/redirection.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "reports/redirection.h"

// TBREPORTREDIRECTION: its members.
struct TBREPORTREDIRECTION::Msg {
    static const ::rt::Symbol& EXTERNALDATASOURCE() { return "EXTERNALDATASOURCE"_sym; }
    static const ::rt::Symbol& EXTERNALDATAMODULE() { return "EXTERNALDATAMODULE"_sym; }
    static const ::rt::Symbol& LCHECKPAGE() { return "LCHECKPAGE"_sym; }
    static const ::rt::Symbol& REDIRECTIONFILE() { return "REDIRECTIONFILE"_sym; }
    static const ::rt::Symbol& START() { return "START"_sym; }
    static const ::rt::Symbol& CHECKPAGE() { return "CHECKPAGE"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& OUTPUTFILEOPEN() { return "OUTPUTFILEOPEN"_sym; }
    static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
};
