// Written by cmake/declared_classes.py from src/reports/windows/selectcolumn.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class SELECTCOLUMN;

namespace names {

// SELECTCOLUMN: its members, its controls.
struct SELECTCOLUMN {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& CELLDRAGDROP() { return "CELLDRAGDROP"_sym; }
        static const ::rt::Symbol& PBDESELECTALLVAL() { return "PBDESELECTALLVAL"_sym; }
        static const ::rt::Symbol& PBDESELECTCOL() { return "PBDESELECTCOL"_sym; }
        static const ::rt::Symbol& PBDESELECTVAL() { return "PBDESELECTVAL"_sym; }
        static const ::rt::Symbol& PBSELECTALLCOL() { return "PBSELECTALLCOL"_sym; }
        static const ::rt::Symbol& PBSELECTALLVAL() { return "PBSELECTALLVAL"_sym; }
        static const ::rt::Symbol& PBSELECTCOL() { return "PBSELECTCOL"_sym; }
        static const ::rt::Symbol& PBSELECTVAL() { return "PBSELECTVAL"_sym; }
        static const ::rt::Symbol& REFRESHSERVER() { return "REFRESHSERVER"_sym; }
        static const ::rt::Symbol& PBDESELECTALLCOL() { return "PBDESELECTALLCOL"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCCAPBROWSER() { return "ODCCAPBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBSELECTALLCOL() { return "OCCPBSELECTALLCOL"_sym; }
        static const ::rt::Symbol& OCCPBDESELECTALLCOL() { return "OCCPBDESELECTALLCOL"_sym; }
        static const ::rt::Symbol& OCCPBSELECTCOL() { return "OCCPBSELECTCOL"_sym; }
        static const ::rt::Symbol& OCCPBDESELECTCOL() { return "OCCPBDESELECTCOL"_sym; }
        static const ::rt::Symbol& ODCCOLBROWSER() { return "ODCCOLBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBSELECTALLVAL() { return "OCCPBSELECTALLVAL"_sym; }
        static const ::rt::Symbol& OCCPBDESELECTALLVAL() { return "OCCPBDESELECTALLVAL"_sym; }
        static const ::rt::Symbol& OCCPBSELECTVAL() { return "OCCPBSELECTVAL"_sym; }
        static const ::rt::Symbol& OCCPBDESELECTVAL() { return "OCCPBDESELECTVAL"_sym; }
        static const ::rt::Symbol& ODCVALBROWSER() { return "ODCVALBROWSER"_sym; }
        static const ::rt::Symbol& ODCMUNIT() { return "ODCMUNIT"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCHIDE() { return "OCCHIDE"_sym; }
        static const ::rt::Symbol& ODCTXTMUNIT() { return "ODCTXTMUNIT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SELECTCOLUMN> : ::names::SELECTCOLUMN {};
