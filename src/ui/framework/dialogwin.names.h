// Written by cmake/declared_classes.py from src/ui/framework/dialogwin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class TBDIALOGWINDOW;
class TBDATADIALOG;
}  // namespace ui

namespace names::ui {

// TBDIALOGWINDOW: its members.
struct TBDIALOGWINDOW {
    struct Msg {
        static const ::rt::Symbol& SYMESCKEYMETHOD() { return "SYMESCKEYMETHOD"_sym; }
        static const ::rt::Symbol& LCLOSINGDOWN() { return "LCLOSINGDOWN"_sym; }
        static const ::rt::Symbol& ENDDIALOG() { return "ENDDIALOG"_sym; }
        static const ::rt::Symbol& SHOWINCENTER() { return "SHOWINCENTER"_sym; }
        static const ::rt::Symbol& ENABLEBORDER() { return "ENABLEBORDER"_sym; }
        static const ::rt::Symbol& __DOVALIDATE() { return "__DOVALIDATE"_sym; }
        static const ::rt::Symbol& EDITFOCUSCHANGEISDISABLE() { return "EDITFOCUSCHANGEISDISABLE"_sym; }
        static const ::rt::Symbol& ENABLEMAXBOX() { return "ENABLEMAXBOX"_sym; }
        static const ::rt::Symbol& ENABLEMINBOX() { return "ENABLEMINBOX"_sym; }
        static const ::rt::Symbol& ENABLESYSTEMMENU() { return "ENABLESYSTEMMENU"_sym; }
        static const ::rt::Symbol& ISENABLED() { return "ISENABLED"_sym; }
        static const ::rt::Symbol& REMOVEKEYEVENTS() { return "REMOVEKEYEVENTS"_sym; }
        static const ::rt::Symbol& SETTABORDERAFTER() { return "SETTABORDERAFTER"_sym; }
        static const ::rt::Symbol& ABNORMALDESTROY() { return "ABNORMALDESTROY"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBDATADIALOG: its members.
struct TBDATADIALOG {
    struct Msg {
        static const ::rt::Symbol& ALLCONTROLS() { return "ALLCONTROLS"_sym; }
        static const ::rt::Symbol& ENABLEMAXBOX() { return "ENABLEMAXBOX"_sym; }
        static const ::rt::Symbol& ENABLEMINBOX() { return "ENABLEMINBOX"_sym; }
        static const ::rt::Symbol& ENABLESYSTEMMENU() { return "ENABLESYSTEMMENU"_sym; }
        static const ::rt::Symbol& ISENABLED() { return "ISENABLED"_sym; }
        static const ::rt::Symbol& REMOVEKEYEVENTS() { return "REMOVEKEYEVENTS"_sym; }
        static const ::rt::Symbol& SETTABORDERAFTER() { return "SETTABORDERAFTER"_sym; }
        static const ::rt::Symbol& ABNORMALDESTROY() { return "ABNORMALDESTROY"_sym; }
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
struct rt::ClassNames<::ui::TBDIALOGWINDOW> : ::names::ui::TBDIALOGWINDOW {};
template <>
struct rt::ClassNames<::ui::TBDATADIALOG> : ::names::ui::TBDATADIALOG {};
