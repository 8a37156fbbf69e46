// Written by cmake/declared_classes.py from src/exchange/windows/expimpqrywin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace exchange_windows {
class EXPIMPQRYWIN;
}  // namespace exchange_windows

namespace names::exchange_windows {

// EXPIMPQRYWIN: its members.
struct EXPIMPQRYWIN {
    struct Msg {
        static const ::rt::Symbol& CSVARRAY() { return "CSVARRAY"_sym; }
        static const ::rt::Symbol& CSVRNGARRAY() { return "CSVRNGARRAY"_sym; }
        static const ::rt::Symbol& LEXPORTFLAG() { return "LEXPORTFLAG"_sym; }
        static const ::rt::Symbol& PBEXPORTFILES() { return "PBEXPORTFILES"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& PBEXPORT() { return "PBEXPORT"_sym; }
        static const ::rt::Symbol& PBIMPORT() { return "PBIMPORT"_sym; }
        static const ::rt::Symbol& PBEXPORTIMPORT() { return "PBEXPORTIMPORT"_sym; }
        static const ::rt::Symbol& PBEXPORTIMPORTFILES() { return "PBEXPORTIMPORTFILES"_sym; }
        static const ::rt::Symbol& PBIMPORTFILES() { return "PBIMPORTFILES"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::exchange_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::exchange_windows::EXPIMPQRYWIN> : ::names::exchange_windows::EXPIMPQRYWIN {};
