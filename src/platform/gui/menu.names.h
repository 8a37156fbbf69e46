// Written by cmake/declared_classes.py from src/platform/gui/menu.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace gui {
class MENU;
class TOOLBAR;
}  // namespace gui

namespace names::gui {

// MENU: its members.
struct MENU {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& REGISTERITEM() { return "REGISTERITEM"_sym; }
        static const ::rt::Symbol& ENABLEITEM() { return "ENABLEITEM"_sym; }
        static const ::rt::Symbol& DISABLEITEM() { return "DISABLEITEM"_sym; }
        static const ::rt::Symbol& CHECKITEM() { return "CHECKITEM"_sym; }
        static const ::rt::Symbol& UNCHECKITEM() { return "UNCHECKITEM"_sym; }
        static const ::rt::Symbol& DELETEITEM() { return "DELETEITEM"_sym; }
        static const ::rt::Symbol& INSERTITEM() { return "INSERTITEM"_sym; }
        static const ::rt::Symbol& ISVISIBLE() { return "ISVISIBLE"_sym; }
        static const ::rt::Symbol& GETSUBMENU() { return "GETSUBMENU"_sym; }
        static const ::rt::Symbol& SETAUTOUPDATE() { return "SETAUTOUPDATE"_sym; }
        static const ::rt::Symbol& SETACCELERATOR() { return "SETACCELERATOR"_sym; }
        static const ::rt::Symbol& SHOWASPOPUP() { return "SHOWASPOPUP"_sym; }
        static const ::rt::Symbol& SETMENUCAPTION() { return "SETMENUCAPTION"_sym; }
        static const ::rt::Symbol& HYPERLABEL() { return "HYPERLABEL"_sym; }
        static const ::rt::Symbol& HANDLE() { return "HANDLE"_sym; }
        static const ::rt::Symbol& AITEMS() { return "AITEMS"_sym; }
        static const ::rt::Symbol& TOOLBAR() { return "TOOLBAR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TOOLBAR: its members.
struct TOOLBAR {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& APPENDITEM() { return "APPENDITEM"_sym; }
        static const ::rt::Symbol& ENABLEITEM() { return "ENABLEITEM"_sym; }
        static const ::rt::Symbol& DISABLEITEM() { return "DISABLEITEM"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& HIDE() { return "HIDE"_sym; }
        static const ::rt::Symbol& BUTTONSTYLE() { return "BUTTONSTYLE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::gui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::gui::MENU> : ::names::gui::MENU {};
template <>
struct rt::ClassNames<::gui::TOOLBAR> : ::names::gui::TOOLBAR {};
