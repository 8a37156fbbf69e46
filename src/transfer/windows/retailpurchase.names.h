// Written by cmake/declared_classes.py from src/transfer/windows/retailpurchase.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "transfer/windows/retailpurchase.h"

// VRQLARKSPINDLEPURCHASE: its members, its controls.
struct transfer::VRQLARKSPINDLEPURCHASE::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& EXPORTDATATOVRQ() { return "EXPORTDATATOVRQ"_sym; }
};

struct transfer::VRQLARKSPINDLEPURCHASE::Ctl {
    static const ::rt::Symbol& ODCMOPTION() { return "ODCMOPTION"_sym; }
    static const ::rt::Symbol& OCCVRQEXPORTPURCHASEFILES() { return "OCCVRQEXPORTPURCHASEFILES"_sym; }
    static const ::rt::Symbol& OCCVIEWPURCHASETRANSFILE() { return "OCCVIEWPURCHASETRANSFILE"_sym; }
    static const ::rt::Symbol& OCCVIEWPURCHASEMASTERFILE() { return "OCCVIEWPURCHASEMASTERFILE"_sym; }
    static const ::rt::Symbol& OCCTRANSFERPURCHASEFILES() { return "OCCTRANSFERPURCHASEFILES"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
};
