// Written by cmake/declared_classes.py from src/ui/controls/typededit.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/controls/typededit.h"

// TBSLEWITHTYPE: its members.
struct ui::TBSLEWITHTYPE::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SETTYPES() { return "SETTYPES"_sym; }
    static const ::rt::Symbol& SHOWTYPEMENU() { return "SHOWTYPEMENU"_sym; }
    static const ::rt::Symbol& OPENTABLE() { return "OPENTABLE"_sym; }
    static const ::rt::Symbol& REFRESH() { return "REFRESH"_sym; }
    static const ::rt::Symbol& DRAWBUTTON() { return "DRAWBUTTON"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& __PREMENUCOMMAND() { return "__PREMENUCOMMAND"_sym; }
    static const ::rt::Symbol& VALUETYPENO() { return "VALUETYPENO"_sym; }
    static const ::rt::Symbol& VALUETYPE() { return "VALUETYPE"_sym; }
};

// TBSLEWITHTYPEMENUMAIN: its members.
struct ui::TBSLEWITHTYPEMENUMAIN::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
};

// TBSLEWITHTYPEMENUSUB: its members.
struct ui::TBSLEWITHTYPEMENUSUB::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};
