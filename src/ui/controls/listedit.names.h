// Written by cmake/declared_classes.py from src/ui/controls/listedit.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class TBLISTSLE;
class TBLISTWINDOW;
class TBSELECTIONPUSHBUTTON1;
}  // namespace ui

namespace names::ui {

// TBLISTSLE: its members.
struct TBLISTSLE {
    struct Msg {
        static const ::rt::Symbol& CREATETABLE() { return "CREATETABLE"_sym; }
        static const ::rt::Symbol& FILLUSING() { return "FILLUSING"_sym; }
        static const ::rt::Symbol& SETTOOLTIP() { return "SETTOOLTIP"_sym; }
        static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
        static const ::rt::Symbol& ACHOICES() { return "ACHOICES"_sym; }
        static const ::rt::Symbol& LISTSIZE() { return "LISTSIZE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBLISTWINDOW: its members, its controls.
struct TBLISTWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCCHOICELIST() { return "ODCCHOICELIST"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBSELECTIONPUSHBUTTON1: its members.
struct TBSELECTIONPUSHBUTTON1 {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& CREATEARRAY() { return "CREATEARRAY"_sym; }
        static const ::rt::Symbol& GETSELECTION() { return "GETSELECTION"_sym; }
        static const ::rt::Symbol& NROWS() { return "NROWS"_sym; }
        static const ::rt::Symbol& NCOLS() { return "NCOLS"_sym; }
        static const ::rt::Symbol& ORIGINSELWIN() { return "ORIGINSELWIN"_sym; }
        static const ::rt::Symbol& CLEARSELECTION() { return "CLEARSELECTION"_sym; }
        static const ::rt::Symbol& LASTSELECTION() { return "LASTSELECTION"_sym; }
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
struct rt::ClassNames<::ui::TBLISTSLE> : ::names::ui::TBLISTSLE {};
template <>
struct rt::ClassNames<::ui::TBLISTWINDOW> : ::names::ui::TBLISTWINDOW {};
template <>
struct rt::ClassNames<::ui::TBSELECTIONPUSHBUTTON1> : ::names::ui::TBSELECTIONPUSHBUTTON1 {};
