// Written by cmake/declared_classes.py from src/ui/picklists/designerlookups.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/picklists/designerlookups.h"

// ARRAYSLE: its members.
struct ui::ARRAYSLE::Msg {
    static const ::rt::Symbol& CORDFIELD() { return "CORDFIELD"_sym; }
    static const ::rt::Symbol& ASTRU() { return "ASTRU"_sym; }
    static const ::rt::Symbol& ADATA() { return "ADATA"_sym; }
    static const ::rt::Symbol& ACOLS() { return "ACOLS"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
    static const ::rt::Symbol& TBSEEK() { return "TBSEEK"_sym; }
    static const ::rt::Symbol& ORDERKEYVAL() { return "ORDERKEYVAL"_sym; }
};

// FILESLE: its members.
struct ui::FILESLE::Msg {
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
};

// FIELDSPECSLE: its members.
struct ui::FIELDSPECSLE::Msg {
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
};

// ACTCLASSSLE: its members.
struct ui::ACTCLASSSLE::Msg {
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
};

// TBCOLSLE: its members.
struct ui::TBCOLSLE::Msg {
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
};

// FIELDSLE: its members.
struct ui::FIELDSLE::Msg {
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
};

// ARRAYSLEBROWSER: its members.
struct ui::ARRAYSLEBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
};
