// Written by cmake/declared_classes.py from src/platform/gui/shell.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace gui {
class STATUSBARITEM;
class STATUSBAR;
class SHELLWINDOW;
class SPLITWINDOW;
}  // namespace gui

namespace names::gui {

// STATUSBARITEM: its members.
struct STATUSBARITEM {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& NAMESYM() { return "NAMESYM"_sym; }
        static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
        static const ::rt::Symbol& STYLE() { return "STYLE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// STATUSBAR: its members.
struct STATUSBAR {
    struct Msg {
        static const ::rt::Symbol& ADDITEM() { return "ADDITEM"_sym; }
        static const ::rt::Symbol& SETTEXT() { return "SETTEXT"_sym; }
        static const ::rt::Symbol& GETTEXT() { return "GETTEXT"_sym; }
        static const ::rt::Symbol& SETMESSAGE() { return "SETMESSAGE"_sym; }
        static const ::rt::Symbol& DISPLAYTIME() { return "DISPLAYTIME"_sym; }
        static const ::rt::Symbol& DISPLAYKEYBOARD() { return "DISPLAYKEYBOARD"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SHELLWINDOW: its members.
struct SHELLWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& STATUSMESSAGE() { return "STATUSMESSAGE"_sym; }
        static const ::rt::Symbol& GETALLCHILDREN() { return "GETALLCHILDREN"_sym; }
        static const ::rt::Symbol& CLOSEALLCHILDREN() { return "CLOSEALLCHILDREN"_sym; }
        static const ::rt::Symbol& ARRANGECHILDREN() { return "ARRANGECHILDREN"_sym; }
        static const ::rt::Symbol& ADDTRAYICON() { return "ADDTRAYICON"_sym; }
        static const ::rt::Symbol& SHOWBALLOONTRAYTIP() { return "SHOWBALLOONTRAYTIP"_sym; }
        static const ::rt::Symbol& ENABLESTATUSBAR() { return "ENABLESTATUSBAR"_sym; }
        static const ::rt::Symbol& STATUSBAR() { return "STATUSBAR"_sym; }
        static const ::rt::Symbol& ACTIVECHILD() { return "ACTIVECHILD"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SPLITWINDOW: its members.
struct SPLITWINDOW {
    struct Msg {
        static const ::rt::Symbol& SETPANE() { return "SETPANE"_sym; }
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
struct rt::ClassNames<::gui::STATUSBARITEM> : ::names::gui::STATUSBARITEM {};
template <>
struct rt::ClassNames<::gui::STATUSBAR> : ::names::gui::STATUSBAR {};
template <>
struct rt::ClassNames<::gui::SHELLWINDOW> : ::names::gui::SHELLWINDOW {};
template <>
struct rt::ClassNames<::gui::SPLITWINDOW> : ::names::gui::SPLITWINDOW {};
