// Written by cmake/declared_classes.py from src/formats/print/windows/fmtwindows.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class FMTREPORTWINDOWKN;
class FMTREPORTWINDOWQX;
class FMTREPORTWINDOWAC;

namespace names {

// FMTREPORTWINDOWKN: its members.
struct FMTREPORTWINDOWKN {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& DRAWFMTWINDOW() { return "DRAWFMTWINDOW"_sym; }
        static const ::rt::Symbol& UPDATEFMTPARAM() { return "UPDATEFMTPARAM"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// FMTREPORTWINDOWQX: its members.
struct FMTREPORTWINDOWQX {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& DRAWFMTWINDOW() { return "DRAWFMTWINDOW"_sym; }
        static const ::rt::Symbol& UPDATEFMTPARAM() { return "UPDATEFMTPARAM"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// FMTREPORTWINDOWAC: its members.
struct FMTREPORTWINDOWAC {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& DRAWFMTWINDOW() { return "DRAWFMTWINDOW"_sym; }
        static const ::rt::Symbol& UPDATEFMTPARAM() { return "UPDATEFMTPARAM"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::FMTREPORTWINDOWKN> : ::names::FMTREPORTWINDOWKN {};
template <>
struct rt::ClassNames<::FMTREPORTWINDOWQX> : ::names::FMTREPORTWINDOWQX {};
template <>
struct rt::ClassNames<::FMTREPORTWINDOWAC> : ::names::FMTREPORTWINDOWAC {};
