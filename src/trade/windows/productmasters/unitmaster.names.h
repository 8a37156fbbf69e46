// Written by cmake/declared_classes.py from src/trade/windows/productmasters/unitmaster.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/windows/productmasters/unitmaster.h"

// UNITBROWSER: its members.
struct UNITBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBWINDOWATTOP() { return "TBWINDOWATTOP"_sym; }
    static const ::rt::Symbol& TBWINDOWATTOPONGRID() { return "TBWINDOWATTOPONGRID"_sym; }
};

// UNITARRAYBROWSER: its members.
struct UNITARRAYBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& BROWSERCOLS() { return "BROWSERCOLS"_sym; }
};

// UNITDTLSERVER: its members.
struct UNITDTLSERVER::Msg {
    static const ::rt::Symbol& UNITTBL() { return "UNITTBL"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
};

// UNITWINDOW: its members, its controls.
struct UNITWINDOW::Msg {
    static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
    static const ::rt::Symbol& TBVALID_MCONVFACTOR() { return "TBVALID_MCONVFACTOR"_sym; }
    static const ::rt::Symbol& TBVALID_MUNIT2() { return "TBVALID_MUNIT2"_sym; }
    static const ::rt::Symbol& GLOBALUNCD() { return "GLOBALUNCD"_sym; }
};

struct UNITWINDOW::Ctl {
    static const ::rt::Symbol& ODCMUNITCD() { return "ODCMUNITCD"_sym; }
    static const ::rt::Symbol& ODCMUNIT1() { return "ODCMUNIT1"_sym; }
    static const ::rt::Symbol& ODCMCONVFACTOR() { return "ODCMCONVFACTOR"_sym; }
    static const ::rt::Symbol& ODCMUNIT2() { return "ODCMUNIT2"_sym; }
    static const ::rt::Symbol& ODCMSELL_LOOSE() { return "ODCMSELL_LOOSE"_sym; }
};
