// Written by cmake/declared_classes.py from src/ui/lookups/arraytable.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class TBTABLEBARRAY;
}  // namespace ui

namespace names::ui {

// TBTABLEBARRAY: its members, its controls.
struct TBTABLEBARRAY {
    struct Msg {
        static const ::rt::Symbol& ODBF() { return "ODBF"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& GETDATA() { return "GETDATA"_sym; }
        static const ::rt::Symbol& ORDERKEYVAL() { return "ORDERKEYVAL"_sym; }
        static const ::rt::Symbol& SYMFORMCLASS() { return "SYMFORMCLASS"_sym; }
        static const ::rt::Symbol& OENTRYMENU() { return "OENTRYMENU"_sym; }
        static const ::rt::Symbol& NWIDTHMARGIN() { return "NWIDTHMARGIN"_sym; }
        static const ::rt::Symbol& NHEIGHTMARGIN() { return "NHEIGHTMARGIN"_sym; }
        static const ::rt::Symbol& NMINGRIDWIDTH() { return "NMINGRIDWIDTH"_sym; }
        static const ::rt::Symbol& NMINGRIDHEIGHT() { return "NMINGRIDHEIGHT"_sym; }
        static const ::rt::Symbol& LRESIZEGRID() { return "LRESIZEGRID"_sym; }
        static const ::rt::Symbol& SYMGRIDMODE() { return "SYMGRIDMODE"_sym; }
        static const ::rt::Symbol& LSELECTEDBYKEY() { return "LSELECTEDBYKEY"_sym; }
        static const ::rt::Symbol& OLISTSIZE() { return "OLISTSIZE"_sym; }
        static const ::rt::Symbol& TBSELECT() { return "TBSELECT"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCBROWSER() { return "ODCBROWSER"_sym; }
        static const ::rt::Symbol& ODCSELECTIONSLE() { return "ODCSELECTIONSLE"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::TBTABLEBARRAY> : ::names::ui::TBTABLEBARRAY {};
