// Written by cmake/declared_classes.py from src/exchange/windows/exppelldata.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace exchange_windows {
class EXPPELLDATA;
}  // namespace exchange_windows

namespace names::exchange_windows {

// EXPPELLDATA: its members, its controls.
struct EXPPELLDATA {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& PBEXPORT() { return "PBEXPORT"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMSTOREID() { return "ODCMSTOREID"_sym; }
        static const ::rt::Symbol& ODCMSTORENAME() { return "ODCMSTORENAME"_sym; }
        static const ::rt::Symbol& ODCMCMBQTY() { return "ODCMCMBQTY"_sym; }
        static const ::rt::Symbol& ODCMONLYMASTER() { return "ODCMONLYMASTER"_sym; }
        static const ::rt::Symbol& OCCPBEXPORT() { return "OCCPBEXPORT"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCSC_BHNO() { return "ODCSC_BHNO"_sym; }
        static const ::rt::Symbol& ODCSC_BHNO1() { return "ODCSC_BHNO1"_sym; }
        static const ::rt::Symbol& ODCTXTOPTION() { return "ODCTXTOPTION"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::exchange_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::exchange_windows::EXPPELLDATA> : ::names::exchange_windows::EXPPELLDATA {};
