// Written by cmake/declared_classes.py from src/ui/core/trnlogbrowser.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class TRNLOGBROWSER;
class TRNLOGREMOVEWINDOW;
class VIEWGLOBAL;
}  // namespace ui

namespace names::ui {

// TRNLOGBROWSER: its members.
struct TRNLOGBROWSER {
    struct Msg {
        static const ::rt::Symbol& CTRNID() { return "CTRNID"_sym; }
        static const ::rt::Symbol& LSENDTRNLOGSELECT() { return "LSENDTRNLOGSELECT"_sym; }
        static const ::rt::Symbol& MSEQNO() { return "MSEQNO"_sym; }
        static const ::rt::Symbol& CPROMPT() { return "CPROMPT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& GETBROWSERCOL() { return "GETBROWSERCOL"_sym; }
        static const ::rt::Symbol& TBSELECT() { return "TBSELECT"_sym; }
        static const ::rt::Symbol& UPDATEVERIFIED() { return "UPDATEVERIFIED"_sym; }
        static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
        static const ::rt::Symbol& TRNLOGSELECT() { return "TRNLOGSELECT"_sym; }
        static const ::rt::Symbol& UTRNLOGSELECT() { return "UTRNLOGSELECT"_sym; }
        static const ::rt::Symbol& CTRNLOGSELECT() { return "CTRNLOGSELECT"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TRNLOGREMOVEWINDOW: its members.
struct TRNLOGREMOVEWINDOW {
    struct Msg {
        static const ::rt::Symbol& OTRNLOGBROWSER() { return "OTRNLOGBROWSER"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// VIEWGLOBAL: its members.
struct VIEWGLOBAL {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& GETCOLS() { return "GETCOLS"_sym; }
        static const ::rt::Symbol& MARKCANCEL() { return "MARKCANCEL"_sym; }
        static const ::rt::Symbol& TIMER() { return "TIMER"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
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
struct rt::ClassNames<::ui::TRNLOGBROWSER> : ::names::ui::TRNLOGBROWSER {};
template <>
struct rt::ClassNames<::ui::TRNLOGREMOVEWINDOW> : ::names::ui::TRNLOGREMOVEWINDOW {};
template <>
struct rt::ClassNames<::ui::VIEWGLOBAL> : ::names::ui::VIEWGLOBAL {};
