// Written by cmake/declared_classes.py from src/platform/gui/commondlg.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace gui {
class STANDARDDIALOG;
class OPENDIALOG;
class SAVEASDIALOG;
class STANDARDFOLDERDIALOG;
class STANDARDFONTDIALOG;
class STANDARDCOLORDIALOG;
class TEXTBOX;
class ERRORBOX;
class INFOBOX;
class WARNINGBOX;
class HELPDISPLAY;
}  // namespace gui

namespace names::gui {

// STANDARDDIALOG: its members.
struct STANDARDDIALOG {
    struct Msg {
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
        static const ::rt::Symbol& RESULT() { return "RESULT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// OPENDIALOG: its members.
struct OPENDIALOG {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& SETFILTER() { return "SETFILTER"_sym; }
        static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
        static const ::rt::Symbol& FILTERINDEX() { return "FILTERINDEX"_sym; }
        static const ::rt::Symbol& INITIALDIRECTORY() { return "INITIALDIRECTORY"_sym; }
        static const ::rt::Symbol& DEFEXTENSION() { return "DEFEXTENSION"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SAVEASDIALOG: its members.
struct SAVEASDIALOG {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// STANDARDFOLDERDIALOG: its members.
struct STANDARDFOLDERDIALOG {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& FOLDERNAME() { return "FOLDERNAME"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// STANDARDFONTDIALOG: its members.
struct STANDARDFONTDIALOG {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& FONT() { return "FONT"_sym; }
        static const ::rt::Symbol& FONTFACE() { return "FONTFACE"_sym; }
        static const ::rt::Symbol& FONTSIZE() { return "FONTSIZE"_sym; }
        static const ::rt::Symbol& FONTFAMILY() { return "FONTFAMILY"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// STANDARDCOLORDIALOG: its members.
struct STANDARDCOLORDIALOG {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& COLOR() { return "COLOR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TEXTBOX: its members.
struct TEXTBOX {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ERRORBOX: its members.
struct ERRORBOX {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// INFOBOX: its members.
struct INFOBOX {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// WARNINGBOX: its members.
struct WARNINGBOX {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// HELPDISPLAY: its members.
struct HELPDISPLAY {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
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
struct rt::ClassNames<::gui::STANDARDDIALOG> : ::names::gui::STANDARDDIALOG {};
template <>
struct rt::ClassNames<::gui::OPENDIALOG> : ::names::gui::OPENDIALOG {};
template <>
struct rt::ClassNames<::gui::SAVEASDIALOG> : ::names::gui::SAVEASDIALOG {};
template <>
struct rt::ClassNames<::gui::STANDARDFOLDERDIALOG> : ::names::gui::STANDARDFOLDERDIALOG {};
template <>
struct rt::ClassNames<::gui::STANDARDFONTDIALOG> : ::names::gui::STANDARDFONTDIALOG {};
template <>
struct rt::ClassNames<::gui::STANDARDCOLORDIALOG> : ::names::gui::STANDARDCOLORDIALOG {};
template <>
struct rt::ClassNames<::gui::TEXTBOX> : ::names::gui::TEXTBOX {};
template <>
struct rt::ClassNames<::gui::ERRORBOX> : ::names::gui::ERRORBOX {};
template <>
struct rt::ClassNames<::gui::INFOBOX> : ::names::gui::INFOBOX {};
template <>
struct rt::ClassNames<::gui::WARNINGBOX> : ::names::gui::WARNINGBOX {};
template <>
struct rt::ClassNames<::gui::HELPDISPLAY> : ::names::gui::HELPDISPLAY {};
