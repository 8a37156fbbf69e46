// Written by cmake/declared_classes.py from src/ui/dialogs/progress.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class SCROLLBARPROCESS;
class MULTISCROLLBARWINDOW;
}  // namespace ui

namespace names::ui {

// SCROLLBARPROCESS: its members, its controls.
struct SCROLLBARPROCESS {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& UPDATEVALUE() { return "UPDATEVALUE"_sym; }
        static const ::rt::Symbol& OK() { return "OK"_sym; }
        static const ::rt::Symbol& PBABORT() { return "PBABORT"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& CBFUNCTION() { return "CBFUNCTION"_sym; }
        static const ::rt::Symbol& UARG2() { return "UARG2"_sym; }
        static const ::rt::Symbol& UARG3() { return "UARG3"_sym; }
        static const ::rt::Symbol& UARG4() { return "UARG4"_sym; }
        static const ::rt::Symbol& UARG5() { return "UARG5"_sym; }
        static const ::rt::Symbol& ISOK() { return "ISOK"_sym; }
        static const ::rt::Symbol& CAPTIONSTR() { return "CAPTIONSTR"_sym; }
        static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
        static const ::rt::Symbol& RUNNINGMSG() { return "RUNNINGMSG"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSUBTITLE() { return "ODCSUBTITLE"_sym; }
        static const ::rt::Symbol& ODCEXTRATITLE() { return "ODCEXTRATITLE"_sym; }
        static const ::rt::Symbol& ODCPERCENTAGETITLE() { return "ODCPERCENTAGETITLE"_sym; }
        static const ::rt::Symbol& ODCPROCESSBAR() { return "ODCPROCESSBAR"_sym; }
        static const ::rt::Symbol& OCCOK() { return "OCCOK"_sym; }
        static const ::rt::Symbol& OCCPBABORT() { return "OCCPBABORT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// MULTISCROLLBARWINDOW: its members, its controls.
struct MULTISCROLLBARWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& UPDATEVALUE() { return "UPDATEVALUE"_sym; }
        static const ::rt::Symbol& UPDATEMAINVALUE() { return "UPDATEMAINVALUE"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMAINTITLE() { return "ODCMAINTITLE"_sym; }
        static const ::rt::Symbol& ODCMAINPERCENTAGETITLE() { return "ODCMAINPERCENTAGETITLE"_sym; }
        static const ::rt::Symbol& ODCMAINPROCESSBAR() { return "ODCMAINPROCESSBAR"_sym; }
        static const ::rt::Symbol& ODCSUBTITLE() { return "ODCSUBTITLE"_sym; }
        static const ::rt::Symbol& ODCEXTRATITLE() { return "ODCEXTRATITLE"_sym; }
        static const ::rt::Symbol& ODCPERCENTAGETITLE() { return "ODCPERCENTAGETITLE"_sym; }
        static const ::rt::Symbol& ODCPROCESSBAR() { return "ODCPROCESSBAR"_sym; }
        static const ::rt::Symbol& OCCOK() { return "OCCOK"_sym; }
        static const ::rt::Symbol& OCCPBABORT() { return "OCCPBABORT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::SCROLLBARPROCESS> : ::names::ui::SCROLLBARPROCESS {};
template <>
struct rt::ClassNames<::ui::MULTISCROLLBARWINDOW> : ::names::ui::MULTISCROLLBARWINDOW {};
