// Written by cmake/declared_classes.py from src/formats/windows/accformatlist.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class FORMATDESCBROWSERAC;
class EFORMATDESCACSLE;
class IMPORTFORMATAC;

namespace names {

// FORMATDESCBROWSERAC: its members.
struct FORMATDESCBROWSERAC {
    struct Msg {
        static const ::rt::Symbol& FORMATDESCWINDOW() { return "FORMATDESCWINDOW"_sym; }
        static const ::rt::Symbol& FORMATEDITWINDOW() { return "FORMATEDITWINDOW"_sym; }
        static const ::rt::Symbol& MCAPTION() { return "MCAPTION"_sym; }
        static const ::rt::Symbol& MPATH() { return "MPATH"_sym; }
        static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
        static const ::rt::Symbol& MFILENAME() { return "MFILENAME"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& CHANGEWINDOW() { return "CHANGEWINDOW"_sym; }
        static const ::rt::Symbol& EDITFORMAT() { return "EDITFORMAT"_sym; }
        static const ::rt::Symbol& DEFAULTFMT() { return "DEFAULTFMT"_sym; }
        static const ::rt::Symbol& COPYFORMAT() { return "COPYFORMAT"_sym; }
        static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
        static const ::rt::Symbol& GETFMTBLOCKSAC() { return "GETFMTBLOCKSAC"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// EFORMATDESCACSLE: its members.
struct EFORMATDESCACSLE {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// IMPORTFORMATAC: its members.
struct IMPORTFORMATAC {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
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
struct rt::ClassNames<::FORMATDESCBROWSERAC> : ::names::FORMATDESCBROWSERAC {};
template <>
struct rt::ClassNames<::EFORMATDESCACSLE> : ::names::EFORMATDESCACSLE {};
template <>
struct rt::ClassNames<::IMPORTFORMATAC> : ::names::IMPORTFORMATAC {};
