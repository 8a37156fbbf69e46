// Written by cmake/declared_classes.py from src/exchange/windows/mailing/lettertypes.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/mailing/lettertypes.h"
#include "platform/runtime/symbol.h"

// LETHDRWINDOW: its members, its controls.
struct LETHDRWINDOW::Msg {
    static const ::rt::Symbol& RCOUNT() { return "RCOUNT"_sym; }
    static const ::rt::Symbol& TBVALID_MLHCODE() { return "TBVALID_MLHCODE"_sym; }
    static const ::rt::Symbol& TBVALID() { return "TBVALID"_sym; }
    static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    static const ::rt::Symbol& GLOBALLTCD() { return "GLOBALLTCD"_sym; }
};

struct LETHDRWINDOW::Ctl {
    static const ::rt::Symbol& ODCSC_LHCODE() { return "ODCSC_LHCODE"_sym; }
    static const ::rt::Symbol& ODCMLHCODE() { return "ODCMLHCODE"_sym; }
    static const ::rt::Symbol& ODCSC_LHNAME() { return "ODCSC_LHNAME"_sym; }
    static const ::rt::Symbol& ODCMLHNAME() { return "ODCMLHNAME"_sym; }
    static const ::rt::Symbol& ODCMLHCLDTL() { return "ODCMLHCLDTL"_sym; }
    static const ::rt::Symbol& ODCMLHEDITDTL() { return "ODCMLHEDITDTL"_sym; }
    static const ::rt::Symbol& ODCLETDTLBROWSER() { return "ODCLETDTLBROWSER"_sym; }
};

// LETDTLWINDOW: its members, its controls.
struct LETDTLWINDOW::Msg {
    static const ::rt::Symbol& ENABLEDISABLECTRL() { return "ENABLEDISABLECTRL"_sym; }
};

struct LETDTLWINDOW::Ctl {
    static const ::rt::Symbol& ODCSC_LDPROMPT() { return "ODCSC_LDPROMPT"_sym; }
    static const ::rt::Symbol& ODCMLDPROMPT() { return "ODCMLDPROMPT"_sym; }
    static const ::rt::Symbol& ODCSC_LDTYPE() { return "ODCSC_LDTYPE"_sym; }
    static const ::rt::Symbol& ODCMLDTYPE() { return "ODCMLDTYPE"_sym; }
    static const ::rt::Symbol& ODCSC_LDWIDTH() { return "ODCSC_LDWIDTH"_sym; }
    static const ::rt::Symbol& ODCMLDWIDTH() { return "ODCMLDWIDTH"_sym; }
    static const ::rt::Symbol& ODCSC_LDDEC() { return "ODCSC_LDDEC"_sym; }
    static const ::rt::Symbol& ODCMLDDEC() { return "ODCMLDDEC"_sym; }
};

// LETHDRBROWSER: its members.
struct LETHDRBROWSER::Msg {
    static const ::rt::Symbol& TBMODIFY() { return "TBMODIFY"_sym; }
    static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
};
