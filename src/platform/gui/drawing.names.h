// Written by cmake/declared_classes.py from src/platform/gui/drawing.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace gui {
class DRAWINGOBJECT;
class LINEOBJECT;
class TEXTOBJECT;
class RECTANGLEOBJECT;
class PIEOBJECT;
class BITMAPOBJECT;
class MULTIMEDIACONTAINER;
}  // namespace gui

namespace names::gui {

// DRAWINGOBJECT: its members.
struct DRAWINGOBJECT {
    struct Msg {
        static const ::rt::Symbol& ORIGIN() { return "ORIGIN"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// LINEOBJECT: its members.
struct LINEOBJECT {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TEXTOBJECT: its members.
struct TEXTOBJECT {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// RECTANGLEOBJECT: its members.
struct RECTANGLEOBJECT {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PIEOBJECT: its members.
struct PIEOBJECT {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// BITMAPOBJECT: its members.
struct BITMAPOBJECT {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// MULTIMEDIACONTAINER: its members.
struct MULTIMEDIACONTAINER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
        static const ::rt::Symbol& HIDE() { return "HIDE"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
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
struct rt::ClassNames<::gui::DRAWINGOBJECT> : ::names::gui::DRAWINGOBJECT {};
template <>
struct rt::ClassNames<::gui::LINEOBJECT> : ::names::gui::LINEOBJECT {};
template <>
struct rt::ClassNames<::gui::TEXTOBJECT> : ::names::gui::TEXTOBJECT {};
template <>
struct rt::ClassNames<::gui::RECTANGLEOBJECT> : ::names::gui::RECTANGLEOBJECT {};
template <>
struct rt::ClassNames<::gui::PIEOBJECT> : ::names::gui::PIEOBJECT {};
template <>
struct rt::ClassNames<::gui::BITMAPOBJECT> : ::names::gui::BITMAPOBJECT {};
template <>
struct rt::ClassNames<::gui::MULTIMEDIACONTAINER> : ::names::gui::MULTIMEDIACONTAINER {};
