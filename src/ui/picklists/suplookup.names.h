// Written by cmake/declared_classes.py from src/ui/picklists/suplookup.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/picklists/suplookup.h"

// EPREFEREDSUPARRSLE: its members.
struct ui::EPREFEREDSUPARRSLE::Msg {
    static const ::rt::Symbol& DISCMSTTBL() { return "DISCMSTTBL"_sym; }
    static const ::rt::Symbol& PGPCD() { return "PGPCD"_sym; }
    static const ::rt::Symbol& PSUPCD() { return "PSUPCD"_sym; }
    static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
    static const ::rt::Symbol& TBSEEK() { return "TBSEEK"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& FILLSUPPLIERS() { return "FILLSUPPLIERS"_sym; }
    static const ::rt::Symbol& SERVERSEEK() { return "SERVERSEEK"_sym; }
    static const ::rt::Symbol& ORDERKEYVAL() { return "ORDERKEYVAL"_sym; }
    static const ::rt::Symbol& TAG() { return "TAG"_sym; }
    static const ::rt::Symbol& TBFILTER() { return "TBFILTER"_sym; }
};

// EPREFEREDSUPCDARRSLE: its members.
struct ui::EPREFEREDSUPCDARRSLE::Msg {
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
};

// EPREFEREDSUPNAMEARRSLE: its members.
struct ui::EPREFEREDSUPNAMEARRSLE::Msg {
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
};
