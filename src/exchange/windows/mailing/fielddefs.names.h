// Written by cmake/declared_classes.py from src/exchange/windows/mailing/fielddefs.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/mailing/fielddefs.h"
#include "platform/runtime/symbol.h"

// NAMEEXTWINDOW: its members, its controls.
struct NAMEEXTWINDOW::Msg {
    static const ::rt::Symbol& NENAME() { return "NENAME"_sym; }
    static const ::rt::Symbol& ENABLEDISABLECTRL() { return "ENABLEDISABLECTRL"_sym; }
};

struct NAMEEXTWINDOW::Ctl {
    static const ::rt::Symbol& ODCNEDESC() { return "ODCNEDESC"_sym; }
    static const ::rt::Symbol& ODCNETYPE() { return "ODCNETYPE"_sym; }
    static const ::rt::Symbol& ODCNEWIDTH() { return "ODCNEWIDTH"_sym; }
    static const ::rt::Symbol& ODCNEDECIMAL() { return "ODCNEDECIMAL"_sym; }
    static const ::rt::Symbol& ODCSC_NEPROMPT() { return "ODCSC_NEPROMPT"_sym; }
    static const ::rt::Symbol& ODCSC_NETYPE() { return "ODCSC_NETYPE"_sym; }
    static const ::rt::Symbol& ODCSC_NEWIDTH() { return "ODCSC_NEWIDTH"_sym; }
    static const ::rt::Symbol& ODCSC_NEDECIMAL() { return "ODCSC_NEDECIMAL"_sym; }
    static const ::rt::Symbol& ODCNEINDEX() { return "ODCNEINDEX"_sym; }
};

// NAMEEXTBROWSER: its members.
struct NAMEEXTBROWSER::Msg {
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};
