// Written by cmake/declared_classes.py from src/ui/controls/calendar.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class CALENDARCONTROL;
class CALENDARWINDOW;
class TBMONTHCALENDARSLE;
}  // namespace ui

namespace names::ui {

// CALENDARCONTROL: its members.
struct CALENDARCONTROL {
    struct Msg {
        static const ::rt::Symbol& PWHITE() { return "PWHITE"_sym; }
        static const ::rt::Symbol& PGREY() { return "PGREY"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& DRAW3DBOX() { return "DRAW3DBOX"_sym; }
        static const ::rt::Symbol& DRAWBOX() { return "DRAWBOX"_sym; }
        static const ::rt::Symbol& DRAWDAYS() { return "DRAWDAYS"_sym; }
        static const ::rt::Symbol& DRAWOUTLINE() { return "DRAWOUTLINE"_sym; }
        static const ::rt::Symbol& HIGHLIGHTDAY() { return "HIGHLIGHTDAY"_sym; }
        static const ::rt::Symbol& MOVEDAYS() { return "MOVEDAYS"_sym; }
        static const ::rt::Symbol& MOVEMONTHS() { return "MOVEMONTHS"_sym; }
        static const ::rt::Symbol& DRAWARROWS() { return "DRAWARROWS"_sym; }
        static const ::rt::Symbol& UNHIGHLIGHTDAY() { return "UNHIGHLIGHTDAY"_sym; }
        static const ::rt::Symbol& DRAWTEXT() { return "DRAWTEXT"_sym; }
        static const ::rt::Symbol& CURRENTDATE() { return "CURRENTDATE"_sym; }
        static const ::rt::Symbol& FDOW() { return "FDOW"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CALENDARWINDOW: its members, its controls.
struct CALENDARWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SELECT() { return "SELECT"_sym; }
        static const ::rt::Symbol& SELECTBYENTER() { return "SELECTBYENTER"_sym; }
        static const ::rt::Symbol& CURRENTDATE() { return "CURRENTDATE"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCCALENDAR() { return "ODCCALENDAR"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBMONTHCALENDARSLE: its members.
struct TBMONTHCALENDARSLE {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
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
struct rt::ClassNames<::ui::CALENDARCONTROL> : ::names::ui::CALENDARCONTROL {};
template <>
struct rt::ClassNames<::ui::CALENDARWINDOW> : ::names::ui::CALENDARWINDOW {};
template <>
struct rt::ClassNames<::ui::TBMONTHCALENDARSLE> : ::names::ui::TBMONTHCALENDARSLE {};
