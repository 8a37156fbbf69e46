// Written by cmake/declared_classes.py from src/ui/picklists/masterlookups.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/picklists/masterlookups.h"

// CPRODUCTBROWSER: its members.
struct ui::CPRODUCTBROWSER::Msg {
    static const ::rt::Symbol& OPD1_GPGEN() { return "OPD1_GPGEN"_sym; }
    static const ::rt::Symbol& PDDTLTBL() { return "PDDTLTBL"_sym; }
    static const ::rt::Symbol& WITHBATCHBROWSER() { return "WITHBATCHBROWSER"_sym; }
    static const ::rt::Symbol& MITEM() { return "MITEM"_sym; }
    static const ::rt::Symbol& ODCMPARTYCODE() { return "ODCMPARTYCODE"_sym; }
    static const ::rt::Symbol& CUSTFLAG() { return "CUSTFLAG"_sym; }
    static const ::rt::Symbol& PDDTL() { return "PDDTL"_sym; }
    static const ::rt::Symbol& HOPDLIST() { return "HOPDLIST"_sym; }
    static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
};
