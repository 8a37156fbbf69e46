// Written by cmake/declared_classes.py from src/ui/picklists/batchlookup.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/picklists/batchlookup.h"

// EBATCHARRPXSLE: its members.
struct ui::EBATCHARRPXSLE::Msg {
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
    static const ::rt::Symbol& CLEARBATCHES() { return "CLEARBATCHES"_sym; }
    static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
    static const ::rt::Symbol& CREATETABLE() { return "CREATETABLE"_sym; }
    static const ::rt::Symbol& OPENTABLE() { return "OPENTABLE"_sym; }
    static const ::rt::Symbol& TBSEEK() { return "TBSEEK"_sym; }
    static const ::rt::Symbol& SETCOLORFORROW() { return "SETCOLORFORROW"_sym; }
    static const ::rt::Symbol& SERVERSEEK() { return "SERVERSEEK"_sym; }
    static const ::rt::Symbol& FILLBATCHES() { return "FILLBATCHES"_sym; }
    static const ::rt::Symbol& ORDERKEYVAL() { return "ORDERKEYVAL"_sym; }
    static const ::rt::Symbol& TAG() { return "TAG"_sym; }
    static const ::rt::Symbol& TBFILTER() { return "TBFILTER"_sym; }
    static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
};
