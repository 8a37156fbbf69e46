// Written by cmake/declared_classes.py from src/platform/gui/window.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace gui {
// A bare declaration is enough: the class serves here only as the template argument of
// rt::ClassNames below, and an incomplete type may stand there. So the class's own header can
// include this one ahead of the definition.
class WINDOW;
class APPWINDOW;
}  // namespace gui

namespace names::gui {

// WINDOW: its members.
struct WINDOW {
    // The name stands twice in each line, as the function and as the literal, and the compiler
    // does not compare the two: keep them equal. What it does catch is a wrong name at the caller:
    // Msg::SHOW() compiles and gives the symbol SHOW, Msg::SHWO() does not compile.
    struct Msg {
        // A function and not a static data member, so there is no object here whose initialization
        // order among source files could matter. Defined inside the struct, it is implicitly
        // inline, and several source files may include it.
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& HIDE() { return "HIDE"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& ENDWINDOW() { return "ENDWINDOW"_sym; }
        static const ::rt::Symbol& ENABLE() { return "ENABLE"_sym; }
        static const ::rt::Symbol& DISABLE() { return "DISABLE"_sym; }
        static const ::rt::Symbol& SETFOCUS() { return "SETFOCUS"_sym; }
        static const ::rt::Symbol& TIMER() { return "TIMER"_sym; }
        static const ::rt::Symbol& REGISTERTIMER() { return "REGISTERTIMER"_sym; }
        static const ::rt::Symbol& STATUSMESSAGE() { return "STATUSMESSAGE"_sym; }
        static const ::rt::Symbol& DRAW() { return "DRAW"_sym; }
        static const ::rt::Symbol& QUERYCLOSE() { return "QUERYCLOSE"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
        static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
        static const ::rt::Symbol& KEYCHAR() { return "KEYCHAR"_sym; }
        static const ::rt::Symbol& EDITFOCUSCHANGE() { return "EDITFOCUSCHANGE"_sym; }
        static const ::rt::Symbol& CONTROLFOCUSCHANGE() { return "CONTROLFOCUSCHANGE"_sym; }
        static const ::rt::Symbol& FOCUSCHANGE() { return "FOCUSCHANGE"_sym; }
        static const ::rt::Symbol& BUTTONCLICK() { return "BUTTONCLICK"_sym; }
        static const ::rt::Symbol& BUTTONDOUBLECLICK() { return "BUTTONDOUBLECLICK"_sym; }
        static const ::rt::Symbol& LISTBOXSELECT() { return "LISTBOXSELECT"_sym; }
        static const ::rt::Symbol& LISTBOXCLICK() { return "LISTBOXCLICK"_sym; }
        static const ::rt::Symbol& EDITCHANGE() { return "EDITCHANGE"_sym; }
        static const ::rt::Symbol& TABSELECT() { return "TABSELECT"_sym; }
        // The underscores are part of the symbol's text, so this is a different symbol from
        // MENUCOMMAND.
        static const ::rt::Symbol& __PREMENUCOMMAND() { return "__PREMENUCOMMAND"_sym; }
        static const ::rt::Symbol& MENUCOMMAND() { return "MENUCOMMAND"_sym; }
        static const ::rt::Symbol& __COMMANDFROMEVENT() { return "__COMMANDFROMEVENT"_sym; }
        static const ::rt::Symbol& ACTIVATE() { return "ACTIVATE"_sym; }
        static const ::rt::Symbol& DEACTIVATE() { return "DEACTIVATE"_sym; }
        static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
        static const ::rt::Symbol& RESIZE() { return "RESIZE"_sym; }
        static const ::rt::Symbol& MOVE() { return "MOVE"_sym; }
        static const ::rt::Symbol& MOUSEBUTTONDOWN() { return "MOUSEBUTTONDOWN"_sym; }
        static const ::rt::Symbol& MOUSEBUTTONUP() { return "MOUSEBUTTONUP"_sym; }
        static const ::rt::Symbol& MOUSEBUTTONDOUBLECLICK() { return "MOUSEBUTTONDOUBLECLICK"_sym; }
        static const ::rt::Symbol& MOUSEMOVE() { return "MOUSEMOVE"_sym; }
        static const ::rt::Symbol& DROP() { return "DROP"_sym; }
        static const ::rt::Symbol& HORIZONTALSCROLL() { return "HORIZONTALSCROLL"_sym; }
        static const ::rt::Symbol& VERTICALSCROLL() { return "VERTICALSCROLL"_sym; }
        static const ::rt::Symbol& REPAINT() { return "REPAINT"_sym; }
        static const ::rt::Symbol& DISPATCH() { return "DISPATCH"_sym; }
        static const ::rt::Symbol& TOTOP() { return "TOTOP"_sym; }
        static const ::rt::Symbol& SHOWINCENTER() { return "SHOWINCENTER"_sym; }
        static const ::rt::Symbol& MENU() { return "MENU"_sym; }
        static const ::rt::Symbol& CONTEXTMENU() { return "CONTEXTMENU"_sym; }
        static const ::rt::Symbol& TOOLBAR() { return "TOOLBAR"_sym; }
        static const ::rt::Symbol& ICON() { return "ICON"_sym; }
        static const ::rt::Symbol& ICONSM() { return "ICONSM"_sym; }
        static const ::rt::Symbol& HELPDISPLAY() { return "HELPDISPLAY"_sym; }
        static const ::rt::Symbol& RESULT() { return "RESULT"_sym; }
        static const ::rt::Symbol& ISACTIVE() { return "ISACTIVE"_sym; }
        static const ::rt::Symbol& ISMINIMIZED() { return "ISMINIMIZED"_sym; }
        static const ::rt::Symbol& OWNERS() { return "OWNERS"_sym; }
    };

    // Declared only, like the four after it: an incomplete type can be named, but asking it for a
    // member does not compile until a definition of the struct has been seen.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// APPWINDOW: its members.
struct APPWINDOW {
    // Holds the names of this class alone. The struct does not derive from names::gui::WINDOW, so
    // APPWINDOW::Msg::SHOW() does not compile; that symbol is reached through WINDOW::Msg.
    struct Msg {
        static const ::rt::Symbol& ENABLEBORDER() { return "ENABLEBORDER"_sym; }
        static const ::rt::Symbol& ENABLEMAXBOX() { return "ENABLEMAXBOX"_sym; }
        static const ::rt::Symbol& ENABLEMINBOX() { return "ENABLEMINBOX"_sym; }
        static const ::rt::Symbol& ENABLESYSTEMMENU() { return "ENABLESYSTEMMENU"_sym; }
    };

    // A type of its own, unrelated to WINDOW::Fld despite the same name.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::gui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::gui::WINDOW> : ::names::gui::WINDOW {};
// An explicit specialization has to be declared before the first use that would instantiate the
// template for this class, or the program is ill-formed. The struct adds nothing itself: its
// public base supplies the scopes, so rt::ClassNames<::gui::APPWINDOW>::Msg::ENABLEBORDER() finds
// the function above. The leading :: keeps the class in gui apart from the struct of the same name
// in names::gui.
template <>
struct rt::ClassNames<::gui::APPWINDOW> : ::names::gui::APPWINDOW {};
