// Written by cmake/declared_classes.py from src/formats/windows/formateditor.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "formats/windows/formateditor.h"
#include "platform/runtime/symbol.h"

// FORMATEDITOR: its members, its controls.
struct FORMATEDITOR::Msg {
    static const ::rt::Symbol& ADATAARRAY() { return "ADATAARRAY"_sym; }
    static const ::rt::Symbol& FMTARRAY() { return "FMTARRAY"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    static const ::rt::Symbol& TBVALID_MFMTBLOCK() { return "TBVALID_MFMTBLOCK"_sym; }
    static const ::rt::Symbol& KEYF2() { return "KEYF2"_sym; }
    static const ::rt::Symbol& UPDATELINE() { return "UPDATELINE"_sym; }
    static const ::rt::Symbol& FONTHELP() { return "FONTHELP"_sym; }
    static const ::rt::Symbol& TBOK() { return "TBOK"_sym; }
    static const ::rt::Symbol& TBCANCEL() { return "TBCANCEL"_sym; }
    static const ::rt::Symbol& TBDELONOK() { return "TBDELONOK"_sym; }
    static const ::rt::Symbol& TBDELETE() { return "TBDELETE"_sym; }
    static const ::rt::Symbol& DISABLECANCELBUTTON() { return "DISABLECANCELBUTTON"_sym; }
    static const ::rt::Symbol& DETAILCOUNT() { return "DETAILCOUNT"_sym; }
    static const ::rt::Symbol& TBDETAILWINDOWATTOP() { return "TBDETAILWINDOWATTOP"_sym; }
    static const ::rt::Symbol& TBDETAILWINDOWATTOPONGRID() { return "TBDETAILWINDOWATTOPONGRID"_sym; }
};

struct FORMATEDITOR::Ctl {
    static const ::rt::Symbol& ODCSC_FMTBLOCK() { return "ODCSC_FMTBLOCK"_sym; }
    static const ::rt::Symbol& ODCMFMTBLOCK() { return "ODCMFMTBLOCK"_sym; }
    static const ::rt::Symbol& ODCMEDITBROWSER() { return "ODCMEDITBROWSER"_sym; }
};

// FORMATDETAIL: its members, its controls.
struct FORMATDETAIL::Msg {
    static const ::rt::Symbol& TBWINDOWPOS() { return "TBWINDOWPOS"_sym; }
};

struct FORMATDETAIL::Ctl {
    static const ::rt::Symbol& ODCMFMTLINENO() { return "ODCMFMTLINENO"_sym; }
    static const ::rt::Symbol& ODCMFMTLINE() { return "ODCMFMTLINE"_sym; }
};
