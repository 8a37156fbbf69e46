// Written by cmake/declared_classes.py from src/platform/gui/event.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace gui {
// Incomplete types are enough here, as the classes serve only as template arguments at the end of
// the file. That lets event.h include this header ahead of its class definitions.
class EVENT;
class KEYEVENT;
class CONTROLEVENT;
class SCROLLEVENT;
class FOCUSCHANGEEVENT;
class TABSELECTEVENT;
class EDITFOCUSCHANGEEVENT;
class CONTROLFOCUSCHANGEEVENT;
class MENUCOMMANDEVENT;
class MOUSEEVENT;
class RESIZEEVENT;
class MOVEEVENT;
class EXPOSEEVENT;
class CONTROLNOTIFYEVENT;
class DRAGEVENT;
}  // namespace gui

namespace names::gui {

// EVENT: its members.
struct EVENT {
    // Each name is a function, so a misspelt member fails to compile, where a misspelt string
    // would go unnoticed. The functions return references, so the symbol that _sym yields must
    // outlive the call.
    struct Msg {
        static const ::rt::Symbol& UMSG() { return "UMSG"_sym; }
        static const ::rt::Symbol& MESSAGE() { return "MESSAGE"_sym; }
        static const ::rt::Symbol& WPARAM() { return "WPARAM"_sym; }
        static const ::rt::Symbol& LPARAM() { return "LPARAM"_sym; }
        static const ::rt::Symbol& HWND() { return "HWND"_sym; }
        static const ::rt::Symbol& WINDOW() { return "WINDOW"_sym; }
    };

    // Only declared here, like the four after it: the scope can be named, but looking up a member
    // in it does not compile, because EVENT lists no names of that kind.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// KEYEVENT: its members.
struct KEYEVENT {
    // Gathers names from two places: KEYCODE is declared with RT_ACCESS in event.h, the other
    // three are registered in event.cpp.
    struct Msg {
        static const ::rt::Symbol& KEYCODE() { return "KEYCODE"_sym; }
        static const ::rt::Symbol& ASCIICHAR() { return "ASCIICHAR"_sym; }
        static const ::rt::Symbol& REPEATCOUNT() { return "REPEATCOUNT"_sym; }
        static const ::rt::Symbol& ISKEYUP() { return "ISKEYUP"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CONTROLEVENT: its members.
struct CONTROLEVENT {
    // Holds just what CONTROLEVENT itself adds. The struct does not derive from the one for EVENT,
    // so WPARAM or HWND has to be taken from EVENT's scope, although the event object answers to
    // them.
    struct Msg {
        static const ::rt::Symbol& NAMESYM() { return "NAMESYM"_sym; }
        static const ::rt::Symbol& CONTROL() { return "CONTROL"_sym; }
        static const ::rt::Symbol& NAME() { return "NAME"_sym; }
        static const ::rt::Symbol& CONTROLID() { return "CONTROLID"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SCROLLEVENT: its members.
struct SCROLLEVENT {
    // CONTROL, which returns the same bar as SCROLLBAR, is inherited and so stands in
    // CONTROLEVENT's scope.
    struct Msg {
        static const ::rt::Symbol& POSITION() { return "POSITION"_sym; }
        static const ::rt::Symbol& SCROLLBAR() { return "SCROLLBAR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// FOCUSCHANGEEVENT: its members.
struct FOCUSCHANGEEVENT {
    // The same name recurs in the two other focus events' scopes. Each of those classes registers
    // GOTFOCUS for itself, as they share no base that has it.
    struct Msg {
        static const ::rt::Symbol& GOTFOCUS() { return "GOTFOCUS"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TABSELECTEVENT: its members.
struct TABSELECTEVENT {
    // Neither name has a C++ member behind it in the event class; event.cpp computes both from the
    // tab control.
    struct Msg {
        static const ::rt::Symbol& TABNAME() { return "TABNAME"_sym; }
        static const ::rt::Symbol& TABPAGE() { return "TABPAGE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// EDITFOCUSCHANGEEVENT: its members.
struct EDITFOCUSCHANGEEVENT {
    struct Msg {
        static const ::rt::Symbol& GOTFOCUS() { return "GOTFOCUS"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CONTROLFOCUSCHANGEEVENT: its members.
struct CONTROLFOCUSCHANGEEVENT {
    struct Msg {
        static const ::rt::Symbol& GOTFOCUS() { return "GOTFOCUS"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// MENUCOMMANDEVENT: its members.
struct MENUCOMMANDEVENT {
    // NAMESYM and NAME are repeated from CONTROLEVENT because a menu command is not a control
    // event and inherits neither.
    struct Msg {
        static const ::rt::Symbol& ITEMID() { return "ITEMID"_sym; }
        static const ::rt::Symbol& NAMESYM() { return "NAMESYM"_sym; }
        static const ::rt::Symbol& NAME() { return "NAME"_sym; }
        static const ::rt::Symbol& MENU() { return "MENU"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// MOUSEEVENT: its members.
struct MOUSEEVENT {
    // The strings have to match those registered in event.cpp letter for letter, since a symbol
    // spelt otherwise would name a member the class does not have.
    struct Msg {
        static const ::rt::Symbol& POSITION() { return "POSITION"_sym; }
        static const ::rt::Symbol& BUTTONID() { return "BUTTONID"_sym; }
        static const ::rt::Symbol& ISLEFTBUTTON() { return "ISLEFTBUTTON"_sym; }
        static const ::rt::Symbol& ISRIGHTBUTTON() { return "ISRIGHTBUTTON"_sym; }
        static const ::rt::Symbol& ISMIDDLEBUTTON() { return "ISMIDDLEBUTTON"_sym; }
        static const ::rt::Symbol& ISSHIFTBUTTON() { return "ISSHIFTBUTTON"_sym; }
        static const ::rt::Symbol& ISCONTROLBUTTON() { return "ISCONTROLBUTTON"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// RESIZEEVENT: its members.
struct RESIZEEVENT {
    // SIZE has the same spelling as the member of Element, but here it is a read-only access that
    // returns the size stored in the event.
    struct Msg {
        static const ::rt::Symbol& SIZE() { return "SIZE"_sym; }
        static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
        static const ::rt::Symbol& HEIGHT() { return "HEIGHT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// MOVEEVENT: its members.
struct MOVEEVENT {
    // Read-only here, whereas Element has both a getter and a setter for its ORIGIN.
    struct Msg {
        static const ::rt::Symbol& ORIGIN() { return "ORIGIN"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// EXPOSEEVENT: its members.
struct EXPOSEEVENT {
    // One name stands for two C++ fields, origin and extent, which the access joins into a box.
    struct Msg {
        static const ::rt::Symbol& EXPOSEDAREA() { return "EXPOSEDAREA"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CONTROLNOTIFYEVENT: its members.
struct CONTROLNOTIFYEVENT {
    // The link's start and end have no names here; the program sees them only through the text
    // that LINKTEXT cuts out.
    struct Msg {
        static const ::rt::Symbol& NOTIFYCODE() { return "NOTIFYCODE"_sym; }
        static const ::rt::Symbol& MOUSEMESSAGE() { return "MOUSEMESSAGE"_sym; }
        static const ::rt::Symbol& LINKTEXT() { return "LINKTEXT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// DRAGEVENT: its members.
struct DRAGEVENT {
    // FILENAME is a method that takes a file number, the other three are accesses; the scope
    // itself does not tell them apart. CONTROL is listed again because DRAGEVENT derives from
    // EVENT and carries its own control field.
    struct Msg {
        static const ::rt::Symbol& FILECOUNT() { return "FILECOUNT"_sym; }
        static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
        static const ::rt::Symbol& ORIGIN() { return "ORIGIN"_sym; }
        static const ::rt::Symbol& CONTROL() { return "CONTROL"_sym; }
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
struct rt::ClassNames<::gui::EVENT> : ::names::gui::EVENT {};
// The two KEYEVENTs differ: ::gui::KEYEVENT is the event class, ::names::gui::KEYEVENT the struct
// of names. Through the inheritance, ClassNames of the class has Msg, Fld and the rest as its own
// members.
template <>
struct rt::ClassNames<::gui::KEYEVENT> : ::names::gui::KEYEVENT {};
template <>
struct rt::ClassNames<::gui::CONTROLEVENT> : ::names::gui::CONTROLEVENT {};
// Derives from SCROLLEVENT's names alone, not from ClassNames of CONTROLEVENT, so the C++
// inheritance of the events is not mirrored here.
template <>
struct rt::ClassNames<::gui::SCROLLEVENT> : ::names::gui::SCROLLEVENT {};
template <>
struct rt::ClassNames<::gui::FOCUSCHANGEEVENT> : ::names::gui::FOCUSCHANGEEVENT {};
template <>
struct rt::ClassNames<::gui::TABSELECTEVENT> : ::names::gui::TABSELECTEVENT {};
template <>
struct rt::ClassNames<::gui::EDITFOCUSCHANGEEVENT> : ::names::gui::EDITFOCUSCHANGEEVENT {};
template <>
struct rt::ClassNames<::gui::CONTROLFOCUSCHANGEEVENT> : ::names::gui::CONTROLFOCUSCHANGEEVENT {};
template <>
struct rt::ClassNames<::gui::MENUCOMMANDEVENT> : ::names::gui::MENUCOMMANDEVENT {};
template <>
struct rt::ClassNames<::gui::MOUSEEVENT> : ::names::gui::MOUSEEVENT {};
template <>
struct rt::ClassNames<::gui::RESIZEEVENT> : ::names::gui::RESIZEEVENT {};
template <>
struct rt::ClassNames<::gui::MOVEEVENT> : ::names::gui::MOVEEVENT {};
template <>
struct rt::ClassNames<::gui::EXPOSEEVENT> : ::names::gui::EXPOSEEVENT {};
template <>
struct rt::ClassNames<::gui::CONTROLNOTIFYEVENT> : ::names::gui::CONTROLNOTIFYEVENT {};
// Like the others, this specialisation must be seen before anything instantiates ClassNames for
// the class; event.h ensures that by including this header before it defines DRAGEVENT.
template <>
struct rt::ClassNames<::gui::DRAGEVENT> : ::names::gui::DRAGEVENT {};
