// Written by cmake/declared_classes.py from src/accounts/windows/transfer/opbaldiffwin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class OPBALDIFFWIN;

namespace names {

// OPBALDIFFWIN: its members, its fields, its controls.
struct OPBALDIFFWIN {
    struct Msg {
        static const ::rt::Symbol& ADIFFARRAY() { return "ADIFFARRAY"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
        static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
        static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
        static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& SELECTED() { return "SELECTED"_sym; }
        static const ::rt::Symbol& OACISNO() { return "OACISNO"_sym; }
        static const ::rt::Symbol& OACNAME() { return "OACNAME"_sym; }
        static const ::rt::Symbol& OCLBAL() { return "OCLBAL"_sym; }
        static const ::rt::Symbol& NOPBAL() { return "NOPBAL"_sym; }
        static const ::rt::Symbol& NACISNO() { return "NACISNO"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBDESELECTALL() { return "OCCPBDESELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBINVERTALL() { return "OCCPBINVERTALL"_sym; }
        static const ::rt::Symbol& OCCPBSELECTALL() { return "OCCPBSELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
        static const ::rt::Symbol& ODCDIFFBROWSER() { return "ODCDIFFBROWSER"_sym; }
        static const ::rt::Symbol& ODCLBLACCURBAL() { return "ODCLBLACCURBAL"_sym; }
    };

    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::OPBALDIFFWIN> : ::names::OPBALDIFFWIN {};
