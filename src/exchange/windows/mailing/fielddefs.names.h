// Written by cmake/declared_classes.py from src/exchange/windows/mailing/fielddefs.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class NAMEEXTWINDOW;
class NAMEEXTBROWSER;

namespace names {

// NAMEEXTWINDOW: its members, its controls.
struct NAMEEXTWINDOW {
    struct Msg {
        static const ::rt::Symbol& NENAME() { return "NENAME"_sym; }
        static const ::rt::Symbol& ENABLEDISABLECTRL() { return "ENABLEDISABLECTRL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCNEDESC() { return "ODCNEDESC"_sym; }
        static const ::rt::Symbol& ODCNETYPE() { return "ODCNETYPE"_sym; }
        static const ::rt::Symbol& ODCNEWIDTH() { return "ODCNEWIDTH"_sym; }
        static const ::rt::Symbol& ODCNEDECIMAL() { return "ODCNEDECIMAL"_sym; }
        static const ::rt::Symbol& ODCSC_NEPROMPT() { return "ODCSC_NEPROMPT"_sym; }
        static const ::rt::Symbol& ODCSC_NETYPE() { return "ODCSC_NETYPE"_sym; }
        static const ::rt::Symbol& ODCSC_NEWIDTH() { return "ODCSC_NEWIDTH"_sym; }
        static const ::rt::Symbol& ODCSC_NEDECIMAL() { return "ODCSC_NEDECIMAL"_sym; }
        static const ::rt::Symbol& ODCNEINDEX() { return "ODCNEINDEX"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// NAMEEXTBROWSER: its members.
struct NAMEEXTBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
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
struct rt::ClassNames<::NAMEEXTWINDOW> : ::names::NAMEEXTWINDOW {};
template <>
struct rt::ClassNames<::NAMEEXTBROWSER> : ::names::NAMEEXTBROWSER {};
