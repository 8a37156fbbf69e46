// Written by cmake/declared_classes.py from src/accounts/windows/bank/pdclists.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/bank/pdclists.h"
#include "platform/runtime/symbol.h"

// PDCBROWSER: its members.
struct PDCBROWSER::Msg {
    static const ::rt::Symbol& MPDCSR() { return "MPDCSR"_sym; }
    static const ::rt::Symbol& LALLOWMODIFY() { return "LALLOWMODIFY"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    static const ::rt::Symbol& CANCELPDC() { return "CANCELPDC"_sym; }
    static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
    static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
};

// PDCRECEIPTBROWSER: its members.
struct PDCRECEIPTBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
};

// PDCISSUEBROWSER: its members.
struct PDCISSUEBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBMODIFY() { return "TBMODIFY"_sym; }
};

// PDCLISTBROWSER: its members.
struct PDCLISTBROWSER::Msg {
    static const ::rt::Symbol& MPDCMSR() { return "MPDCMSR"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
};

// PDCISSUELISTBROWSER: its members.
struct PDCISSUELISTBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
};

// PDCRECEIPTLISTBROWSER: its members.
struct PDCRECEIPTLISTBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
};
