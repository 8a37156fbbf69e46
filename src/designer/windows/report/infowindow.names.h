// Written by cmake/declared_classes.py from src/designer/windows/report/infowindow.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class INFOWINDOW;
class REPMULTILINEEDIT;
class LISTWINDOW;

namespace names {

// INFOWINDOW: its members, its controls.
struct INFOWINDOW {
    struct Msg {
        static const ::rt::Symbol& OWNERWINDOW() { return "OWNERWINDOW"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& NEWSIZE() { return "NEWSIZE"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
        static const ::rt::Symbol& MLEINFORMATION() { return "MLEINFORMATION"_sym; }
        static const ::rt::Symbol& REQUIRELIST() { return "REQUIRELIST"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMLEINFORMATION() { return "ODCMLEINFORMATION"_sym; }
        static const ::rt::Symbol& ODCGRPINFO() { return "ODCGRPINFO"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
        static const ::rt::Symbol& ODCREQUIRELIST() { return "ODCREQUIRELIST"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// REPMULTILINEEDIT: its members.
struct REPMULTILINEEDIT {
    struct Msg {
        static const ::rt::Symbol& NCURPOS() { return "NCURPOS"_sym; }
        static const ::rt::Symbol& INSERT() { return "INSERT"_sym; }
        static const ::rt::Symbol& LIST() { return "LIST"_sym; }
        static const ::rt::Symbol& __CURPOS() { return "__CURPOS"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// LISTWINDOW: its members, its controls.
struct LISTWINDOW {
    struct Msg {
        static const ::rt::Symbol& OEDIT() { return "OEDIT"_sym; }
        static const ::rt::Symbol& KEYENTER() { return "KEYENTER"_sym; }
        static const ::rt::Symbol& KEYESC() { return "KEYESC"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMLISTBOX() { return "ODCMLISTBOX"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::INFOWINDOW> : ::names::INFOWINDOW {};
template <>
struct rt::ClassNames<::REPMULTILINEEDIT> : ::names::REPMULTILINEEDIT {};
template <>
struct rt::ClassNames<::LISTWINDOW> : ::names::LISTWINDOW {};
