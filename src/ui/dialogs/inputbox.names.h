// Written by cmake/declared_classes.py from src/ui/dialogs/inputbox.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class INPUTBOX;
class MODIFYBOX;
class INPUTBOXCOMBO;
}  // namespace ui

namespace names::ui {

// INPUTBOX: its members, its controls.
struct INPUTBOX {
    struct Msg {
        static const ::rt::Symbol& OKPRESSED() { return "OKPRESSED"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCCONTROL() { return "ODCCONTROL"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCPROMPT() { return "ODCPROMPT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// MODIFYBOX: its members, its controls.
struct MODIFYBOX {
    struct Msg {
        static const ::rt::Symbol& OKPRESSED() { return "OKPRESSED"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCCONTROL() { return "ODCCONTROL"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCCONTROL1() { return "ODCCONTROL1"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// INPUTBOXCOMBO: its members, its controls.
struct INPUTBOXCOMBO {
    struct Msg {
        static const ::rt::Symbol& OKPRESSED() { return "OKPRESSED"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCCTEXT() { return "ODCCTEXT"_sym; }
        static const ::rt::Symbol& ODCCONTROL() { return "ODCCONTROL"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::INPUTBOX> : ::names::ui::INPUTBOX {};
template <>
struct rt::ClassNames<::ui::MODIFYBOX> : ::names::ui::MODIFYBOX {};
template <>
struct rt::ClassNames<::ui::INPUTBOXCOMBO> : ::names::ui::INPUTBOXCOMBO {};
