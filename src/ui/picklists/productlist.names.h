// Written by cmake/declared_classes.py from src/ui/picklists/productlist.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/picklists/productlist.h"

// PRODUCTLISTBROWSER: its members.
struct ui::PRODUCTLISTBROWSER::Msg {
    static const ::rt::Symbol& OINVHDRBROWSER() { return "OINVHDRBROWSER"_sym; }
    static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
    static const ::rt::Symbol& PDLINKTBL() { return "PDLINKTBL"_sym; }
    static const ::rt::Symbol& MPDARRAY() { return "MPDARRAY"_sym; }
    static const ::rt::Symbol& UPDATELOT() { return "UPDATELOT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    static const ::rt::Symbol& USEARRAY() { return "USEARRAY"_sym; }
    static const ::rt::Symbol& CHANGEPDCODE() { return "CHANGEPDCODE"_sym; }
    static const ::rt::Symbol& CHANGEPDCODECSV() { return "CHANGEPDCODECSV"_sym; }
    static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
    static const ::rt::Symbol& CLOSEWIN() { return "CLOSEWIN"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};
