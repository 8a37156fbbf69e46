// Written by cmake/declared_classes.py from src/transfer/windows/retailsales.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "transfer/windows/retailsales.h"

// VRQLARKSPINDLE: its members, its controls.
struct transfer::VRQLARKSPINDLE::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& EXPORTDATATOVRQ() { return "EXPORTDATATOVRQ"_sym; }
};

struct transfer::VRQLARKSPINDLE::Ctl {
    static const ::rt::Symbol& ODCMOPTION() { return "ODCMOPTION"_sym; }
    static const ::rt::Symbol& OCCVRQEXPORTSALESFILES() { return "OCCVRQEXPORTSALESFILES"_sym; }
    static const ::rt::Symbol& OCCVIEWSALESTRANSFILE() { return "OCCVIEWSALESTRANSFILE"_sym; }
    static const ::rt::Symbol& OCCVIEWSALESPRODFILE() { return "OCCVIEWSALESPRODFILE"_sym; }
    static const ::rt::Symbol& OCCVIEWSALESCUSTFILE() { return "OCCVIEWSALESCUSTFILE"_sym; }
    static const ::rt::Symbol& OCCTRANSFERSALESFILES() { return "OCCTRANSFERSALESFILES"_sym; }
    static const ::rt::Symbol& ODCMTRANSFEROPTION() { return "ODCMTRANSFEROPTION"_sym; }
    static const ::rt::Symbol& ODCMDATEFROM() { return "ODCMDATEFROM"_sym; }
    static const ::rt::Symbol& ODCTRANSFRQTY() { return "ODCTRANSFRQTY"_sym; }
    static const ::rt::Symbol& ODCTRANSDISC() { return "ODCTRANSDISC"_sym; }
    static const ::rt::Symbol& ODCTRANSADDR() { return "ODCTRANSADDR"_sym; }
    static const ::rt::Symbol& ODCTRANSTEL() { return "ODCTRANSTEL"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
};
