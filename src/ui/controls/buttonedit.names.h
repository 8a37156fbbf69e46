// Written by cmake/declared_classes.py from src/ui/controls/buttonedit.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class TBBUTTONSLE;
class TBFOLDERDIALOGSLE;
class TBFILEOPENDIALOGSLE;
class TBFILESAVEDIALOGSLE;
class TBFONTDIALOGSLE;
class TBACAMOUNTSLE;
class TBMULTISELECTIONSLE;
}  // namespace ui

namespace names::ui {

// TBBUTTONSLE: its members.
struct TBBUTTONSLE {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& CLOSETABLE() { return "CLOSETABLE"_sym; }
        static const ::rt::Symbol& BUTTONTEXT() { return "BUTTONTEXT"_sym; }
        static const ::rt::Symbol& GETBUTTONAREA() { return "GETBUTTONAREA"_sym; }
        static const ::rt::Symbol& OPENTABLE() { return "OPENTABLE"_sym; }
        static const ::rt::Symbol& SLEVALIDATION() { return "SLEVALIDATION"_sym; }
        static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
        static const ::rt::Symbol& OPENINDIRECT() { return "OPENINDIRECT"_sym; }
        static const ::rt::Symbol& DRAWBUTTON() { return "DRAWBUTTON"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& MODIFIED() { return "MODIFIED"_sym; }
        static const ::rt::Symbol& VALUECHANGED() { return "VALUECHANGED"_sym; }
        static const ::rt::Symbol& DIALOGCAPTION() { return "DIALOGCAPTION"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBFOLDERDIALOGSLE: its members.
struct TBFOLDERDIALOGSLE {
    struct Msg {
        static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBFILEOPENDIALOGSLE: its members.
struct TBFILEOPENDIALOGSLE {
    struct Msg {
        static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
        static const ::rt::Symbol& FILTER() { return "FILTER"_sym; }
        static const ::rt::Symbol& FILTERDESC() { return "FILTERDESC"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBFILESAVEDIALOGSLE: its members.
struct TBFILESAVEDIALOGSLE {
    struct Msg {
        static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBFONTDIALOGSLE: its members.
struct TBFONTDIALOGSLE {
    struct Msg {
        static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& FONTFAMILY() { return "FONTFAMILY"_sym; }
        static const ::rt::Symbol& FONTFACE() { return "FONTFACE"_sym; }
        static const ::rt::Symbol& FONTSIZE() { return "FONTSIZE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBACAMOUNTSLE: its members.
struct TBACAMOUNTSLE {
    struct Msg {
        static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& BUTTONTEXT() { return "BUTTONTEXT"_sym; }
        static const ::rt::Symbol& CAPTIONDR() { return "CAPTIONDR"_sym; }
        static const ::rt::Symbol& CAPTIONCR() { return "CAPTIONCR"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBMULTISELECTIONSLE: its members.
struct TBMULTISELECTIONSLE {
    struct Msg {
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
struct rt::ClassNames<::ui::TBBUTTONSLE> : ::names::ui::TBBUTTONSLE {};
template <>
struct rt::ClassNames<::ui::TBFOLDERDIALOGSLE> : ::names::ui::TBFOLDERDIALOGSLE {};
template <>
struct rt::ClassNames<::ui::TBFILEOPENDIALOGSLE> : ::names::ui::TBFILEOPENDIALOGSLE {};
template <>
struct rt::ClassNames<::ui::TBFILESAVEDIALOGSLE> : ::names::ui::TBFILESAVEDIALOGSLE {};
template <>
struct rt::ClassNames<::ui::TBFONTDIALOGSLE> : ::names::ui::TBFONTDIALOGSLE {};
template <>
struct rt::ClassNames<::ui::TBACAMOUNTSLE> : ::names::ui::TBACAMOUNTSLE {};
template <>
struct rt::ClassNames<::ui::TBMULTISELECTIONSLE> : ::names::ui::TBMULTISELECTIONSLE {};
