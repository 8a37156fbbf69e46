// Written by cmake/declared_classes.py from src/reports/windows/preview.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class PREVIEWWINDOW;

namespace names {

// PREVIEWWINDOW: its members, its controls.
struct PREVIEWWINDOW {
    struct Msg {
        static const ::rt::Symbol& CFILENAME() { return "CFILENAME"_sym; }
        static const ::rt::Symbol& LEDITABLE() { return "LEDITABLE"_sym; }
        static const ::rt::Symbol& ATTACHEDCLASS() { return "ATTACHEDCLASS"_sym; }
        static const ::rt::Symbol& CREATE() { return "CREATE"_sym; }
        static const ::rt::Symbol& PORTNAME() { return "PORTNAME"_sym; }
        static const ::rt::Symbol& PREVIEWGRAPH() { return "PREVIEWGRAPH"_sym; }
        static const ::rt::Symbol& PREVIEWPRINT() { return "PREVIEWPRINT"_sym; }
        static const ::rt::Symbol& PREVIEWEMAIL() { return "PREVIEWEMAIL"_sym; }
        static const ::rt::Symbol& PREVIEWDESTROY() { return "PREVIEWDESTROY"_sym; }
        static const ::rt::Symbol& EDITSAVE() { return "EDITSAVE"_sym; }
        static const ::rt::Symbol& EDITQUIT() { return "EDITQUIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCCTEXT() { return "ODCCTEXT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::PREVIEWWINDOW> : ::names::PREVIEWWINDOW {};
