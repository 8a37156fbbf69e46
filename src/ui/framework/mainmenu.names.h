// Written by cmake/declared_classes.py from src/ui/framework/mainmenu.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/framework/mainmenu.h"

// TBMAINMENU: its members.
struct ui::TBMAINMENU::Msg {
    static const ::rt::Symbol& UNCHECKITEMBMP() { return "UNCHECKITEMBMP"_sym; }
    static const ::rt::Symbol& ADISABLEITEM() { return "ADISABLEITEM"_sym; }
    static const ::rt::Symbol& ASUSEROPTIONSELECTIONMENU() { return "ASUSEROPTIONSELECTIONMENU"_sym; }
    static const ::rt::Symbol& SETAUTOUPDATE() { return "SETAUTOUPDATE"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
    static const ::rt::Symbol& USERCONTROL() { return "USERCONTROL"_sym; }
    static const ::rt::Symbol& DISABLESUBMENU() { return "DISABLESUBMENU"_sym; }
    static const ::rt::Symbol& TREGISTERITEM() { return "TREGISTERITEM"_sym; }
    static const ::rt::Symbol& DEFAULTMENUITEMSFORUSER() { return "DEFAULTMENUITEMSFORUSER"_sym; }
    static const ::rt::Symbol& DISABLEDMENUITEMSFORUSER() { return "DISABLEDMENUITEMSFORUSER"_sym; }
    static const ::rt::Symbol& GETITEMSFOREVENTFORUSER() { return "GETITEMSFOREVENTFORUSER"_sym; }
    static const ::rt::Symbol& USERMASTERID() { return "USERMASTERID"_sym; }
    static const ::rt::Symbol& URMENUACCESSID() { return "URMENUACCESSID"_sym; }
    static const ::rt::Symbol& WHATSNEWMENUID() { return "WHATSNEWMENUID"_sym; }
};
