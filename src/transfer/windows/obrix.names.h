// Written by cmake/declared_classes.py from src/transfer/windows/obrix.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "transfer/windows/obrix.h"

// OBRIXEXPORTTXTSALESSEP: its members.
struct transfer::OBRIXEXPORTTXTSALESSEP::Msg {
    static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
    static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
    static const ::rt::Symbol& MGARRAY() { return "MGARRAY"_sym; }
    static const ::rt::Symbol& MGRNGARRAY() { return "MGRNGARRAY"_sym; }
    static const ::rt::Symbol& MGLIST() { return "MGLIST"_sym; }
    static const ::rt::Symbol& PATH() { return "PATH"_sym; }
    static const ::rt::Symbol& STKCODE() { return "STKCODE"_sym; }
    static const ::rt::Symbol& LRURAL() { return "LRURAL"_sym; }
    static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
    static const ::rt::Symbol& LSENDOMBREL() { return "LSENDOMBREL"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBGROUPLIST() { return "PBGROUPLIST"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    static const ::rt::Symbol& EXPORTRURALSALESBRASK() { return "EXPORTRURALSALESBRASK"_sym; }
    static const ::rt::Symbol& EXPORTSALESBRASK() { return "EXPORTSALESBRASK"_sym; }
    static const ::rt::Symbol& EXPORTSALES() { return "EXPORTSALES"_sym; }
    static const ::rt::Symbol& EXPORTSALESOMBREL() { return "EXPORTSALESOMBREL"_sym; }
    static const ::rt::Symbol& EXPORTSALESBRASKOMBREL() { return "EXPORTSALESBRASKOMBREL"_sym; }
    static const ::rt::Symbol& EXPORTRURALSALES() { return "EXPORTRURALSALES"_sym; }
};

// OBRIXEXPORTTXTSALES: its members.
struct transfer::OBRIXEXPORTTXTSALES::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    static const ::rt::Symbol& EXPORTSALESOMBREL() { return "EXPORTSALESOMBREL"_sym; }
};

// VIEWOBRIXRURALFILESSEP: its members.
struct transfer::VIEWOBRIXRURALFILESSEP::Msg {
    static const ::rt::Symbol& PATH() { return "PATH"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
};
