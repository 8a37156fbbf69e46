// Written by cmake/declared_classes.py from src/ui/picklists/infowin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class INFORMATIONWINDOW;
class TAXDETAILWINDOW;
}  // namespace ui

namespace names::ui {

// INFORMATIONWINDOW: its members, its controls.
struct INFORMATIONWINDOW {
    struct Msg {
        static const ::rt::Symbol& OWNERWINDOW() { return "OWNERWINDOW"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
        static const ::rt::Symbol& SETDOSFONT() { return "SETDOSFONT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMLEINFORMATION() { return "ODCMLEINFORMATION"_sym; }
        static const ::rt::Symbol& ODCGRPINFO() { return "ODCGRPINFO"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// TAXDETAILWINDOW: its members, its controls.
struct TAXDETAILWINDOW {
    struct Msg {
        static const ::rt::Symbol& NOOFLINES() { return "NOOFLINES"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCTAXTYPEDESC() { return "ODCTAXTYPEDESC"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::INFORMATIONWINDOW> : ::names::ui::INFORMATIONWINDOW {};
template <>
struct rt::ClassNames<::ui::TAXDETAILWINDOW> : ::names::ui::TAXDETAILWINDOW {};
