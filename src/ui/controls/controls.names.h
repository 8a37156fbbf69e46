// Written by cmake/declared_classes.py from src/ui/controls/controls.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class TBSINGLELINEEDIT;
class TBMULTILINEEDIT;
class TBRICHEDIT;
class TBDATESLE;
class RICHEDIT20;
class TBGROUPBOX;
}  // namespace ui

namespace names::ui {

// TBSINGLELINEEDIT: its members.
struct TBSINGLELINEEDIT {
    struct Msg {
        static const ::rt::Symbol& BADFIELDSPEC() { return "BADFIELDSPEC"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBMULTILINEEDIT: its members.
struct TBMULTILINEEDIT {
    struct Msg {
        static const ::rt::Symbol& FOCUSSELECT() { return "FOCUSSELECT"_sym; }
        static const ::rt::Symbol& WFOCUSSEL() { return "WFOCUSSEL"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBRICHEDIT: its members.
struct TBRICHEDIT {
    struct Msg {
        static const ::rt::Symbol& TOP() { return "TOP"_sym; }
        static const ::rt::Symbol& LEFT() { return "LEFT"_sym; }
        static const ::rt::Symbol& BOTTOM() { return "BOTTOM"_sym; }
        static const ::rt::Symbol& RIGHT() { return "RIGHT"_sym; }
        static const ::rt::Symbol& PRINTPAGENO() { return "PRINTPAGENO"_sym; }
        static const ::rt::Symbol& PRINTWITHMARGIN() { return "PRINTWITHMARGIN"_sym; }
        static const ::rt::Symbol& TOPMARGIN() { return "TOPMARGIN"_sym; }
        static const ::rt::Symbol& LEFTMARGIN() { return "LEFTMARGIN"_sym; }
        static const ::rt::Symbol& BOTTOMMARGIN() { return "BOTTOMMARGIN"_sym; }
        static const ::rt::Symbol& RIGHTMARGIN() { return "RIGHTMARGIN"_sym; }
        static const ::rt::Symbol& BACKGROUNDCOLOR() { return "BACKGROUNDCOLOR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBDATESLE: its members.
struct TBDATESLE {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// RICHEDIT20: its members.
struct RICHEDIT20 {
    struct Msg {
        static const ::rt::Symbol& URLSET() { return "URLSET"_sym; }
        static const ::rt::Symbol& ISAUTOURL() { return "ISAUTOURL"_sym; }
        static const ::rt::Symbol& UNDO() { return "UNDO"_sym; }
        static const ::rt::Symbol& REDO() { return "REDO"_sym; }
        static const ::rt::Symbol& GETREDONAME() { return "GETREDONAME"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBGROUPBOX: its members.
struct TBGROUPBOX {
    struct Msg {
        static const ::rt::Symbol& MOVETO() { return "MOVETO"_sym; }
        static const ::rt::Symbol& CONTROLALL() { return "CONTROLALL"_sym; }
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
struct rt::ClassNames<::ui::TBSINGLELINEEDIT> : ::names::ui::TBSINGLELINEEDIT {};
template <>
struct rt::ClassNames<::ui::TBMULTILINEEDIT> : ::names::ui::TBMULTILINEEDIT {};
template <>
struct rt::ClassNames<::ui::TBRICHEDIT> : ::names::ui::TBRICHEDIT {};
template <>
struct rt::ClassNames<::ui::TBDATESLE> : ::names::ui::TBDATESLE {};
template <>
struct rt::ClassNames<::ui::RICHEDIT20> : ::names::ui::RICHEDIT20 {};
template <>
struct rt::ClassNames<::ui::TBGROUPBOX> : ::names::ui::TBGROUPBOX {};
