// Written by cmake/declared_classes.py from src/formats/windows/formatlist.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class FORMATDESCBROWSER;

namespace names {

// FORMATDESCBROWSER: its members.
struct FORMATDESCBROWSER {
    struct Msg {
        static const ::rt::Symbol& FORMATDESCWINDOW() { return "FORMATDESCWINDOW"_sym; }
        static const ::rt::Symbol& FORMATEDITWINDOW() { return "FORMATEDITWINDOW"_sym; }
        static const ::rt::Symbol& MCAPTION() { return "MCAPTION"_sym; }
        static const ::rt::Symbol& MPATH() { return "MPATH"_sym; }
        static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
        static const ::rt::Symbol& MFILENAME() { return "MFILENAME"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& CHANGEWINDOW() { return "CHANGEWINDOW"_sym; }
        static const ::rt::Symbol& EDITFORMAT() { return "EDITFORMAT"_sym; }
        static const ::rt::Symbol& DEFAULTFMT() { return "DEFAULTFMT"_sym; }
        static const ::rt::Symbol& COPYFORMAT() { return "COPYFORMAT"_sym; }
        static const ::rt::Symbol& VARLIST() { return "VARLIST"_sym; }
        static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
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
struct rt::ClassNames<::FORMATDESCBROWSER> : ::names::FORMATDESCBROWSER {};
