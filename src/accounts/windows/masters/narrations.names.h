// Written by cmake/declared_classes.py from src/accounts/windows/masters/narrations.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/masters/narrations.h"
#include "platform/runtime/symbol.h"

// NARRATIONWINDOW: its members, its controls.
struct NARRATIONWINDOW::Msg {
    static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
    static const ::rt::Symbol& VNTYPE() { return "VNTYPE"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MSPVTSERIES() { return "TBSLEVALID_MSPVTSERIES"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MSPVTNAME() { return "TBSLEVALID_MSPVTNAME"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MSPACISNO() { return "TBSLEVALID_MSPACISNO"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MSPACNAME() { return "TBSLEVALID_MSPACNAME"_sym; }
};

struct NARRATIONWINDOW::Ctl {
    static const ::rt::Symbol& ODCTXTLINE1() { return "ODCTXTLINE1"_sym; }
    static const ::rt::Symbol& ODCTXTLINE() { return "ODCTXTLINE"_sym; }
    static const ::rt::Symbol& ODCMSPPART() { return "ODCMSPPART"_sym; }
    static const ::rt::Symbol& ODCMSPVTSERIES() { return "ODCMSPVTSERIES"_sym; }
    static const ::rt::Symbol& ODCMSPVTNAME() { return "ODCMSPVTNAME"_sym; }
    static const ::rt::Symbol& ODCMSPACISNO() { return "ODCMSPACISNO"_sym; }
    static const ::rt::Symbol& ODCMSPACNAME() { return "ODCMSPACNAME"_sym; }
    static const ::rt::Symbol& ODCSC_SPVTSERIES() { return "ODCSC_SPVTSERIES"_sym; }
    static const ::rt::Symbol& ODCSC_SPPART() { return "ODCSC_SPPART"_sym; }
    static const ::rt::Symbol& ODCSC_SPACISNO() { return "ODCSC_SPACISNO"_sym; }
};

// NARRATIONBROWSER: its members.
struct NARRATIONBROWSER::Msg {
    static const ::rt::Symbol& OMLE() { return "OMLE"_sym; }
    static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
};
