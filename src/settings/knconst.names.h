// Written by cmake/declared_classes.py from src/settings/knconst.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "settings/knconst.h"

// KNCONSTCLASS: its members.
struct KNCONSTCLASS::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& INITFILENAME() { return "INITFILENAME"_sym; }
    static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
    static const ::rt::Symbol& DEFAULTDIRFILENAME() { return "DEFAULTDIRFILENAME"_sym; }
    static const ::rt::Symbol& ADJSERIES() { return "ADJSERIES"_sym; }
    static const ::rt::Symbol& F5REPLISUSERIES() { return "F5REPLISUSERIES"_sym; }
    static const ::rt::Symbol& F5SRETSERIES() { return "F5SRETSERIES"_sym; }
    static const ::rt::Symbol& ISSUESERIES() { return "ISSUESERIES"_sym; }
    static const ::rt::Symbol& PRETSERIES() { return "PRETSERIES"_sym; }
    static const ::rt::Symbol& RECEIPTSERIES() { return "RECEIPTSERIES"_sym; }
    static const ::rt::Symbol& REPLISUSERIES() { return "REPLISUSERIES"_sym; }
    static const ::rt::Symbol& REPLRECDSERIES() { return "REPLRECDSERIES"_sym; }
    static const ::rt::Symbol& SRETSERIES() { return "SRETSERIES"_sym; }
};
