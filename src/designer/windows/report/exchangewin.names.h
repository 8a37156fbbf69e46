// Written by cmake/declared_classes.py from src/designer/windows/report/exchangewin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class EXPORTWINDOW;
class IMPORTWINDOW;

namespace names {

// EXPORTWINDOW: its members, its controls.
struct EXPORTWINDOW {
    struct Msg {
        static const ::rt::Symbol& REPARRAY() { return "REPARRAY"_sym; }
        static const ::rt::Symbol& REPRNGARRAY() { return "REPRNGARRAY"_sym; }
        static const ::rt::Symbol& PBREPCODE() { return "PBREPCODE"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCEXPORTPATH() { return "ODCEXPORTPATH"_sym; }
        static const ::rt::Symbol& ODCREPCLCODE() { return "ODCREPCLCODE"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
        static const ::rt::Symbol& OCCPBREPCODE() { return "OCCPBREPCODE"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// IMPORTWINDOW: its members, its controls.
struct IMPORTWINDOW {
    struct Msg {
        static const ::rt::Symbol& TMREPTBL() { return "TMREPTBL"_sym; }
        static const ::rt::Symbol& TBSLEVALID_IMPORTPATH() { return "TBSLEVALID_IMPORTPATH"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCIMPORTPATH() { return "ODCIMPORTPATH"_sym; }
        static const ::rt::Symbol& ODCREPCLCODE() { return "ODCREPCLCODE"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::EXPORTWINDOW> : ::names::EXPORTWINDOW {};
template <>
struct rt::ClassNames<::IMPORTWINDOW> : ::names::IMPORTWINDOW {};
