// Written by cmake/declared_classes.py from src/platform/gui/drawing.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/gui/drawing.h"
#include "platform/runtime/symbol.h"

// DRAWINGOBJECT: its members.
struct gui::DRAWINGOBJECT::Msg {
    static const ::rt::Symbol& ORIGIN() { return "ORIGIN"_sym; }
};

// LINEOBJECT: its members.
struct gui::LINEOBJECT::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// TEXTOBJECT: its members.
struct gui::TEXTOBJECT::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// RECTANGLEOBJECT: its members.
struct gui::RECTANGLEOBJECT::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// PIEOBJECT: its members.
struct gui::PIEOBJECT::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// BITMAPOBJECT: its members.
struct gui::BITMAPOBJECT::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// MULTIMEDIACONTAINER: its members.
struct gui::MULTIMEDIACONTAINER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
    static const ::rt::Symbol& HIDE() { return "HIDE"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};
