// Written by cmake/declared_classes.py from src/ui/grid/griddialogs.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class BROWSERSEARCHWINDOW;
class BROWSERORDERWINDOW;
class BROWSERFILTERWINDOW;
}  // namespace ui

namespace names::ui {

// BROWSERSEARCHWINDOW: its members.
struct BROWSERSEARCHWINDOW {
    struct Msg {
        static const ::rt::Symbol& OTBBROWSER() { return "OTBBROWSER"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
        static const ::rt::Symbol& SETVALUE() { return "SETVALUE"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// BROWSERORDERWINDOW: its members.
struct BROWSERORDERWINDOW {
    struct Msg {
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// BROWSERFILTERWINDOW: its members.
struct BROWSERFILTERWINDOW {
    struct Msg {
        static const ::rt::Symbol& OTBBROWSER() { return "OTBBROWSER"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
        static const ::rt::Symbol& PREPCONDITION() { return "PREPCONDITION"_sym; }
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
struct rt::ClassNames<::ui::BROWSERSEARCHWINDOW> : ::names::ui::BROWSERSEARCHWINDOW {};
template <>
struct rt::ClassNames<::ui::BROWSERORDERWINDOW> : ::names::ui::BROWSERORDERWINDOW {};
template <>
struct rt::ClassNames<::ui::BROWSERFILTERWINDOW> : ::names::ui::BROWSERFILTERWINDOW {};
