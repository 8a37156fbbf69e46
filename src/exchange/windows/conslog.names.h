// Written by cmake/declared_classes.py from src/exchange/windows/conslog.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class CONSSERVER;
class CONSLOGWIN;

namespace names {

// CONSSERVER: its members, its fields.
struct CONSSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& DESCRIPTION() { return "DESCRIPTION"_sym; }
        static const ::rt::Symbol& STARTTIME() { return "STARTTIME"_sym; }
        static const ::rt::Symbol& ENDTIME() { return "ENDTIME"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CONSLOGWIN: its members, its controls.
struct CONSLOGWIN {
    struct Msg {
        static const ::rt::Symbol& OCONSARRSERVER() { return "OCONSARRSERVER"_sym; }
        static const ::rt::Symbol& GETBROWSERCOL() { return "GETBROWSERCOL"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMCONSBROWSER() { return "ODCMCONSBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CONSSERVER> : ::names::CONSSERVER {};
template <>
struct rt::ClassNames<::CONSLOGWIN> : ::names::CONSLOGWIN {};
