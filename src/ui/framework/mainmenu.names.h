// Written by cmake/declared_classes.py from src/ui/framework/mainmenu.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class TBMAINMENU;
}  // namespace ui

namespace names::ui {

// TBMAINMENU: its members.
struct TBMAINMENU {
    struct Msg {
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

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::TBMAINMENU> : ::names::ui::TBMAINMENU {};
