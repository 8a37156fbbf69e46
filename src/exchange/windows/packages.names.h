// Written by cmake/declared_classes.py from src/exchange/windows/packages.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class EXPIMPARRSERVER;
class EXPIMPBROWSER;
class EXPIMPWINDOW;
class EXPIMPDTLWINDOW;

namespace names {

// EXPIMPARRSERVER: its members.
struct EXPIMPARRSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// EXPIMPBROWSER: its members.
struct EXPIMPBROWSER {
    struct Msg {
        static const ::rt::Symbol& FILEMAPTBL() { return "FILEMAPTBL"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& CREATEPACKARR() { return "CREATEPACKARR"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// EXPIMPWINDOW: its members, its controls.
struct EXPIMPWINDOW {
    struct Msg {
        static const ::rt::Symbol& FILEMAPTBL() { return "FILEMAPTBL"_sym; }
        static const ::rt::Symbol& TBVALID_MPACKID() { return "TBVALID_MPACKID"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_MPACKID() { return "ODCSC_MPACKID"_sym; }
        static const ::rt::Symbol& ODCMPACKID() { return "ODCMPACKID"_sym; }
        static const ::rt::Symbol& ODCEXPIMPDTLBROWSER() { return "ODCEXPIMPDTLBROWSER"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// EXPIMPDTLWINDOW: its members, its controls.
struct EXPIMPDTLWINDOW {
    struct Msg {
        static const ::rt::Symbol& TMPIMPFILE() { return "TMPIMPFILE"_sym; }
        static const ::rt::Symbol& TMPEXPFILE() { return "TMPEXPFILE"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MIMPFILE() { return "TBSLEVALID_MIMPFILE"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MEXPFILE() { return "TBSLEVALID_MEXPFILE"_sym; }
        static const ::rt::Symbol& TBVALID_MIMPFIELD() { return "TBVALID_MIMPFIELD"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_MIMPFILE() { return "ODCSC_MIMPFILE"_sym; }
        static const ::rt::Symbol& ODCMIMPFILE() { return "ODCMIMPFILE"_sym; }
        static const ::rt::Symbol& ODCSC_MIMPFIELD() { return "ODCSC_MIMPFIELD"_sym; }
        static const ::rt::Symbol& ODCMIMPFIELD() { return "ODCMIMPFIELD"_sym; }
        static const ::rt::Symbol& ODCSC_MEXPFILE() { return "ODCSC_MEXPFILE"_sym; }
        static const ::rt::Symbol& ODCMEXPFILE() { return "ODCMEXPFILE"_sym; }
        static const ::rt::Symbol& ODCSC_MEXPFIELD() { return "ODCSC_MEXPFIELD"_sym; }
        static const ::rt::Symbol& ODCMEXPFIELD() { return "ODCMEXPFIELD"_sym; }
        static const ::rt::Symbol& ODCSC_MEXPBLOCK() { return "ODCSC_MEXPBLOCK"_sym; }
        static const ::rt::Symbol& ODCMEXPBLOCK() { return "ODCMEXPBLOCK"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::EXPIMPARRSERVER> : ::names::EXPIMPARRSERVER {};
template <>
struct rt::ClassNames<::EXPIMPBROWSER> : ::names::EXPIMPBROWSER {};
template <>
struct rt::ClassNames<::EXPIMPWINDOW> : ::names::EXPIMPWINDOW {};
template <>
struct rt::ClassNames<::EXPIMPDTLWINDOW> : ::names::EXPIMPDTLWINDOW {};
