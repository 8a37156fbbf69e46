// Written by cmake/declared_classes.py from src/accounts/windows/tax/vatcredit.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/tax/vatcredit.h"
#include "platform/runtime/symbol.h"

// VATCREDITBROWSER: its members.
struct VATCREDITBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBWINDOWATTOP() { return "TBWINDOWATTOP"_sym; }
    static const ::rt::Symbol& TBWINDOWATTOPONGRID() { return "TBWINDOWATTOPONGRID"_sym; }
};

// VATCREDITWINDOW: its members, its controls.
struct VATCREDITWINDOW::Msg {
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBINIT() { return "TBINIT"_sym; }
    static const ::rt::Symbol& TBREAD() { return "TBREAD"_sym; }
    static const ::rt::Symbol& TBUPDATE() { return "TBUPDATE"_sym; }
    static const ::rt::Symbol& TBFORMAT() { return "TBFORMAT"_sym; }
    static const ::rt::Symbol& TBVALIDATERECORD() { return "TBVALIDATERECORD"_sym; }
    static const ::rt::Symbol& TBFORMLOAD() { return "TBFORMLOAD"_sym; }
    static const ::rt::Symbol& TBFORMUNLOAD() { return "TBFORMUNLOAD"_sym; }
    static const ::rt::Symbol& TBVALID_MVSTYPE() { return "TBVALID_MVSTYPE"_sym; }
    static const ::rt::Symbol& TBVALID_MVSMONTHS() { return "TBVALID_MVSMONTHS"_sym; }
    static const ::rt::Symbol& TBVALID_MVSTOTALAMT() { return "TBVALID_MVSTOTALAMT"_sym; }
    static const ::rt::Symbol& TBVALID_MVSDATEFROM() { return "TBVALID_MVSDATEFROM"_sym; }
    static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
};

struct VATCREDITWINDOW::Ctl {
    static const ::rt::Symbol& ODCMVSDATE() { return "ODCMVSDATE"_sym; }
    static const ::rt::Symbol& ODCMVSTYPE() { return "ODCMVSTYPE"_sym; }
    static const ::rt::Symbol& ODCMVSDESC() { return "ODCMVSDESC"_sym; }
    static const ::rt::Symbol& ODCMVSTOTALAMT() { return "ODCMVSTOTALAMT"_sym; }
    static const ::rt::Symbol& ODCMVSMONTHS() { return "ODCMVSMONTHS"_sym; }
    static const ::rt::Symbol& ODCMVSMONTHAMT() { return "ODCMVSMONTHAMT"_sym; }
    static const ::rt::Symbol& ODCMVSDATEFROM() { return "ODCMVSDATEFROM"_sym; }
    static const ::rt::Symbol& ODCMVSDATEUPTO() { return "ODCMVSDATEUPTO"_sym; }
};
