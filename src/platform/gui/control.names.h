// Written by cmake/declared_classes.py from src/platform/gui/control.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace gui {
// Gives the run-time names of the controls' members a checked C++ spelling, so that a misspelt
// name fails to compile, where a misspelt string would show only when the program runs. The
// forward declarations let rt::ClassNames be specialised on classes that are still incomplete. The
// structs in names::gui hold the symbols, and the specialisations at the end tie each struct to
// its class by inheritance. A specialisation has to be seen before the template is first used for
// that class, so control.h includes this header ahead of the class bodies with their RT_CLASS.
class CONTROL;
class TEXTCONTROL;
class EXTENTEDTEXTCONTROLPROPERTY;
class RADIOBUTTONGROUP;
class BUTTON;
class CHECKBOX;
class RADIOBUTTON;
class FIXEDICON;
class FIXEDBITMAP;
class PROGRESSBAR;
class SCROLLBAR;
class HYPERLINK;
class CUSTOMCONTROL;
class TABCONTROL;
class TREEVIEW;
}  // namespace gui

namespace names::gui {

// CONTROL: its members.
struct CONTROL {
    // These are functions and not static objects, so nothing here depends on the order in which
    // source files are initialised. They return references, which relies on the _sym literal
    // yielding a symbol that outlives the call; a temporary would leave the caller with a dangling
    // reference.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& HIDE() { return "HIDE"_sym; }
        static const ::rt::Symbol& ENABLE() { return "ENABLE"_sym; }
        static const ::rt::Symbol& DISABLE() { return "DISABLE"_sym; }
        static const ::rt::Symbol& SETFOCUS() { return "SETFOCUS"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& CONTEXTMENU() { return "CONTEXTMENU"_sym; }
        static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
        static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
        static const ::rt::Symbol& KEYCHAR() { return "KEYCHAR"_sym; }
        static const ::rt::Symbol& FOCUSCHANGE() { return "FOCUSCHANGE"_sym; }
        static const ::rt::Symbol& MOUSEBUTTONDOWN() { return "MOUSEBUTTONDOWN"_sym; }
        static const ::rt::Symbol& MOUSEBUTTONUP() { return "MOUSEBUTTONUP"_sym; }
        static const ::rt::Symbol& MOUSEBUTTONDOUBLECLICK() { return "MOUSEBUTTONDOUBLECLICK"_sym; }
        static const ::rt::Symbol& MOUSEMOVE() { return "MOUSEMOVE"_sym; }
        static const ::rt::Symbol& DISPATCH() { return "DISPATCH"_sym; }
        static const ::rt::Symbol& PERFORMVALIDATIONS() { return "PERFORMVALIDATIONS"_sym; }
        static const ::rt::Symbol& __UPDATE() { return "__UPDATE"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
        // Differs from VALUE by its underscores alone, yet the two are not interchangeable:
        // set_value stands behind this one and assign_value, which also raises VALUECHANGED,
        // behind the other. Both compile wherever a symbol is accepted.
        static const ::rt::Symbol& __VALUE() { return "__VALUE"_sym; }
        static const ::rt::Symbol& TEXTVALUE() { return "TEXTVALUE"_sym; }
        static const ::rt::Symbol& CURRENTTEXT() { return "CURRENTTEXT"_sym; }
        static const ::rt::Symbol& MODIFIED() { return "MODIFIED"_sym; }
        static const ::rt::Symbol& VALUECHANGED() { return "VALUECHANGED"_sym; }
        static const ::rt::Symbol& STATUS() { return "STATUS"_sym; }
        static const ::rt::Symbol& FIELDSPEC() { return "FIELDSPEC"_sym; }
        static const ::rt::Symbol& CARGO() { return "CARGO"_sym; }
        // The value assigned under this name decides whether a resize moves the control. With
        // kOwnerAlignProportional, a control at {40, 30, 50, 20} in a client area that doubles
        // both ways ends at {80, 60, 100, 40}; with 10 it stays put.
        static const ::rt::Symbol& OWNERALIGNMENT() { return "OWNERALIGNMENT"_sym; }
        static const ::rt::Symbol& ISACTIVE() { return "ISACTIVE"_sym; }
        static const ::rt::Symbol& SETTABSTOP() { return "SETTABSTOP"_sym; }
        static const ::rt::Symbol& FOCUSWHENUPARROW() { return "FOCUSWHENUPARROW"_sym; }
    };

    // Declared without a body, these five scopes can be named but hold nothing, and using a member
    // of one is a compile error. Declaring them in each struct also keeps a lookup that starts
    // here from going on to a scope of the same name elsewhere.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TEXTCONTROL: its members.
struct TEXTCONTROL {
    // Holds just the names TEXTCONTROL adds. This Msg does not derive from CONTROL's, so KEYDOWN,
    // for instance, has to be reached through CONTROL::Msg although the control class itself
    // inherits the handler.
    struct Msg {
        static const ::rt::Symbol& DISPATCHKEYDOWN() { return "DISPATCHKEYDOWN"_sym; }
        static const ::rt::Symbol& UPDATEDSELF() { return "UPDATEDSELF"_sym; }
        // Reading this gives nil until a hyperlabel is assigned, and each later hyperlabel brings
        // a new object, so a reference kept from before no longer describes the control.
        static const ::rt::Symbol& EXTENTEDTEXTCONTROLPROPERTY() { return "EXTENTEDTEXTCONTROLPROPERTY"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// EXTENTEDTEXTCONTROLPROPERTY: its members.
struct EXTENTEDTEXTCONTROLPROPERTY {
    struct Msg {
        static const ::rt::Symbol& OCTRL() { return "OCTRL"_sym; }
        // Same spelling as the name in CONTROL::Msg, and so the same symbol; the receiver decides
        // what it means. Set on the control, the mark can be read back from the property object,
        // and a new hyperlabel resets it to false.
        static const ::rt::Symbol& FOCUSWHENUPARROW() { return "FOCUSWHENUPARROW"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// RADIOBUTTONGROUP: its members.
struct RADIOBUTTONGROUP {
    // INIT, VALUE and the rest come from the base classes and are not repeated here, though
    // RADIOBUTTONGROUP overrides some of them: an override answers to the name its base already
    // has.
    struct Msg {
        static const ::rt::Symbol& FILLUSING() { return "FILLUSING"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// BUTTON: its members.
struct BUTTON {
    struct Msg {
        static const ::rt::Symbol& IMAGE() { return "IMAGE"_sym; }
        static const ::rt::Symbol& CLICK() { return "CLICK"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHECKBOX: its members.
struct CHECKBOX {
    struct Msg {
        static const ::rt::Symbol& CHECKED() { return "CHECKED"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// RADIOBUTTON: its members.
struct RADIOBUTTON {
    struct Msg {
        // A check box has CHECKED in this place. The two are separate names although both C++
        // classes call their field checked, so code written for one kind does not compile against
        // the other's Msg.
        static const ::rt::Symbol& PRESSED() { return "PRESSED"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// FIXEDICON: its members.
struct FIXEDICON {
    struct Msg {
        static const ::rt::Symbol& ICON() { return "ICON"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// FIXEDBITMAP: its members.
struct FIXEDBITMAP {
    struct Msg {
        static const ::rt::Symbol& BITMAP() { return "BITMAP"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PROGRESSBAR: its members.
struct PROGRESSBAR {
    struct Msg {
        static const ::rt::Symbol& POSITION() { return "POSITION"_sym; }
        // One name for a pair of bounds, which the class keeps as range_min and range_max.
        // SCROLLBAR has a RANGE too, with a different default upper bound: 100 there, 1000 here.
        static const ::rt::Symbol& RANGE() { return "RANGE"_sym; }
        static const ::rt::Symbol& ADVANCE() { return "ADVANCE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SCROLLBAR: its members.
struct SCROLLBAR {
    struct Msg {
        static const ::rt::Symbol& THUMBPOSITION() { return "THUMBPOSITION"_sym; }
        static const ::rt::Symbol& PAGESIZE() { return "PAGESIZE"_sym; }
        static const ::rt::Symbol& RANGE() { return "RANGE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// HYPERLINK: its members.
struct HYPERLINK {
    struct Msg {
        static const ::rt::Symbol& OPENLINK() { return "OPENLINK"_sym; }
        static const ::rt::Symbol& TARGET() { return "TARGET"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CUSTOMCONTROL: its members.
struct CUSTOMCONTROL {
    struct Msg {
        static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TABCONTROL: its members.
struct TABCONTROL {
    struct Msg {
        static const ::rt::Symbol& APPENDTAB() { return "APPENDTAB"_sym; }
        static const ::rt::Symbol& SELECTTAB() { return "SELECTTAB"_sym; }
        // Holds the symbol of the tab in front, not its caption or number. After tabs ONE and TWO
        // are appended ONE is in front; SELECTTAB with TWO makes this TWO, and selecting TWO again
        // sends the owner no second TABSELECT.
        static const ::rt::Symbol& CURRENTTAB() { return "CURRENTTAB"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TREEVIEW: its members.
struct TREEVIEW {
    struct Msg {
        // Two letters apart from SELECTITEM below; both are plain symbols, so the compiler cannot
        // tell when one is used for the other.
        static const ::rt::Symbol& SELECTEDITEM() { return "SELECTEDITEM"_sym; }
        static const ::rt::Symbol& SELECTITEM() { return "SELECTITEM"_sym; }
        static const ::rt::Symbol& ADDITEM() { return "ADDITEM"_sym; }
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
struct rt::ClassNames<::gui::CONTROL> : ::names::gui::CONTROL {};
// The argument is the real class in ::gui and the base is the struct of the same name in
// ::names::gui. Deriving from the struct makes Msg and the other scopes members of ClassNames
// without copying them.
template <>
struct rt::ClassNames<::gui::TEXTCONTROL> : ::names::gui::TEXTCONTROL {};
template <>
struct rt::ClassNames<::gui::EXTENTEDTEXTCONTROLPROPERTY> : ::names::gui::EXTENTEDTEXTCONTROLPROPERTY {};
template <>
struct rt::ClassNames<::gui::RADIOBUTTONGROUP> : ::names::gui::RADIOBUTTONGROUP {};
template <>
struct rt::ClassNames<::gui::BUTTON> : ::names::gui::BUTTON {};
template <>
struct rt::ClassNames<::gui::CHECKBOX> : ::names::gui::CHECKBOX {};
template <>
struct rt::ClassNames<::gui::RADIOBUTTON> : ::names::gui::RADIOBUTTON {};
template <>
struct rt::ClassNames<::gui::FIXEDICON> : ::names::gui::FIXEDICON {};
template <>
struct rt::ClassNames<::gui::FIXEDBITMAP> : ::names::gui::FIXEDBITMAP {};
template <>
struct rt::ClassNames<::gui::PROGRESSBAR> : ::names::gui::PROGRESSBAR {};
template <>
struct rt::ClassNames<::gui::SCROLLBAR> : ::names::gui::SCROLLBAR {};
template <>
struct rt::ClassNames<::gui::HYPERLINK> : ::names::gui::HYPERLINK {};
template <>
struct rt::ClassNames<::gui::CUSTOMCONTROL> : ::names::gui::CUSTOMCONTROL {};
template <>
struct rt::ClassNames<::gui::TABCONTROL> : ::names::gui::TABCONTROL {};
// Like those above, this stands at global scope because a specialisation must be declared in a
// namespace that encloses the template's own; inside namespace gui it would not compile.
template <>
struct rt::ClassNames<::gui::TREEVIEW> : ::names::gui::TREEVIEW {};
