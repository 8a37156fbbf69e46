// Written by cmake/declared_classes.py from src/ui/controls/calendar.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/controls/calendar.h"

// CALENDARCONTROL: its members.
struct ui::CALENDARCONTROL::Msg {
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

// CALENDARWINDOW: its members, its controls.
struct ui::CALENDARWINDOW::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SELECT() { return "SELECT"_sym; }
    static const ::rt::Symbol& SELECTBYENTER() { return "SELECTBYENTER"_sym; }
    static const ::rt::Symbol& CURRENTDATE() { return "CURRENTDATE"_sym; }
};

struct ui::CALENDARWINDOW::Ctl {
    static const ::rt::Symbol& ODCCALENDAR() { return "ODCCALENDAR"_sym; }
};

// TBMONTHCALENDARSLE: its members.
struct ui::TBMONTHCALENDARSLE::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
};
