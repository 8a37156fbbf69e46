// Written by cmake/declared_classes.py from src/ui/core/corecontrols.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class TBCOMBOBOXCOMPARISON;
class DISCTYPECOMBOBOX;
class SELECTIONLISTBOX;
}  // namespace ui

namespace names::ui {

// TBCOMBOBOXCOMPARISON: its members.
struct TBCOMBOBOXCOMPARISON {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
        static const ::rt::Symbol& NOT() { return "NOT"_sym; }
        static const ::rt::Symbol& VALUEN() { return "VALUEN"_sym; }
        static const ::rt::Symbol& FILTERSTRING() { return "FILTERSTRING"_sym; }
        static const ::rt::Symbol& VALUEC() { return "VALUEC"_sym; }
        static const ::rt::Symbol& VALUED() { return "VALUED"_sym; }
        static const ::rt::Symbol& VALUEL() { return "VALUEL"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// DISCTYPECOMBOBOX: its members.
struct DISCTYPECOMBOBOX {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SELECTIONLISTBOX: its members.
struct SELECTIONLISTBOX {
    struct Msg {
        static const ::rt::Symbol& INITIALSELECTED() { return "INITIALSELECTED"_sym; }
        static const ::rt::Symbol& LSENDSELECTITEM() { return "LSENDSELECTITEM"_sym; }
        static const ::rt::Symbol& LSENDDESELECTITEM() { return "LSENDDESELECTITEM"_sym; }
        static const ::rt::Symbol& LSENDCHANGESELECTED() { return "LSENDCHANGESELECTED"_sym; }
        static const ::rt::Symbol& SELECTIONCHR() { return "SELECTIONCHR"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& ADDITEM() { return "ADDITEM"_sym; }
        static const ::rt::Symbol& SELECTITEM() { return "SELECTITEM"_sym; }
        static const ::rt::Symbol& DESELECTITEM() { return "DESELECTITEM"_sym; }
        static const ::rt::Symbol& SETITEM() { return "SETITEM"_sym; }
        static const ::rt::Symbol& ISSELECTEDCHR() { return "ISSELECTEDCHR"_sym; }
        static const ::rt::Symbol& CHANGESELECTED() { return "CHANGESELECTED"_sym; }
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
struct rt::ClassNames<::ui::TBCOMBOBOXCOMPARISON> : ::names::ui::TBCOMBOBOXCOMPARISON {};
template <>
struct rt::ClassNames<::ui::DISCTYPECOMBOBOX> : ::names::ui::DISCTYPECOMBOBOX {};
template <>
struct rt::ClassNames<::ui::SELECTIONLISTBOX> : ::names::ui::SELECTIONLISTBOX {};
