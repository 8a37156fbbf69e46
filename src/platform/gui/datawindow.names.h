// Written by cmake/declared_classes.py from src/platform/gui/datawindow.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace gui {
class FormSurface;
class FormFrame;
class DATAWINDOW;
}  // namespace gui

namespace names::gui {

// FormSurface: its members.
struct FormSurface {
    struct Msg {
        static const ::rt::Symbol& LASTFOCUS() { return "LASTFOCUS"_sym; }
        static const ::rt::Symbol& SETFOCUS() { return "SETFOCUS"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// FormFrame: its members.
struct FormFrame {
    struct Msg {
        static const ::rt::Symbol& ADDCONTROL() { return "ADDCONTROL"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& ALLOWSCROLL() { return "ALLOWSCROLL"_sym; }
        static const ::rt::Symbol& SURFACE() { return "SURFACE"_sym; }
        static const ::rt::Symbol& UPDATESCROLLPOS() { return "UPDATESCROLLPOS"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// DATAWINDOW: its members.
struct DATAWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& HIDE() { return "HIDE"_sym; }
        static const ::rt::Symbol& USE() { return "USE"_sym; }
        static const ::rt::Symbol& SETMODAL() { return "SETMODAL"_sym; }
        static const ::rt::Symbol& LOADUNLOADDATA() { return "LOADUNLOADDATA"_sym; }
        static const ::rt::Symbol& DATAAWARE() { return "DATAAWARE"_sym; }
        static const ::rt::Symbol& __SETUPDATACONTROL() { return "__SETUPDATACONTROL"_sym; }
        static const ::rt::Symbol& __SETUPNONDATACONTROL() { return "__SETUPNONDATACONTROL"_sym; }
        static const ::rt::Symbol& __DATADIALOGMODE() { return "__DATADIALOGMODE"_sym; }
        static const ::rt::Symbol& FORMFRAME() { return "FORMFRAME"_sym; }
        static const ::rt::Symbol& SURFACE() { return "SURFACE"_sym; }
        static const ::rt::Symbol& SERVER() { return "SERVER"_sym; }
        static const ::rt::Symbol& RADIOGROUPS() { return "RADIOGROUPS"_sym; }
        static const ::rt::Symbol& DATACONTROLS() { return "DATACONTROLS"_sym; }
        static const ::rt::Symbol& CURRENTCONTROL() { return "CURRENTCONTROL"_sym; }
        static const ::rt::Symbol& PREVENTAUTOLAYOUT() { return "PREVENTAUTOLAYOUT"_sym; }
        static const ::rt::Symbol& ISDATADIALOG() { return "ISDATADIALOG"_sym; }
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
struct rt::ClassNames<::gui::FormSurface> : ::names::gui::FormSurface {};
template <>
struct rt::ClassNames<::gui::FormFrame> : ::names::gui::FormFrame {};
template <>
struct rt::ClassNames<::gui::DATAWINDOW> : ::names::gui::DATAWINDOW {};
