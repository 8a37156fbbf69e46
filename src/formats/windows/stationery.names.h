// Written by cmake/declared_classes.py from src/formats/windows/stationery.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class STATIONARYCLASS;

namespace names {

// STATIONARYCLASS: its members.
struct STATIONARYCLASS {
    struct Msg {
        static const ::rt::Symbol& LPRINTFILE() { return "LPRINTFILE"_sym; }
        static const ::rt::Symbol& STANDPLAIN() { return "STANDPLAIN"_sym; }
        static const ::rt::Symbol& STANDPRINTED() { return "STANDPRINTED"_sym; }
        static const ::rt::Symbol& MSTATIONARY() { return "MSTATIONARY"_sym; }
        static const ::rt::Symbol& PSTATIONARY() { return "PSTATIONARY"_sym; }
        static const ::rt::Symbol& MFMTFILE() { return "MFMTFILE"_sym; }
        static const ::rt::Symbol& PFMTFILE() { return "PFMTFILE"_sym; }
        static const ::rt::Symbol& FIRST() { return "FIRST"_sym; }
        static const ::rt::Symbol& LAST() { return "LAST"_sym; }
        static const ::rt::Symbol& COPIES() { return "COPIES"_sym; }
        static const ::rt::Symbol& MPROMPT() { return "MPROMPT"_sym; }
        static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& LISTBOXSELECT() { return "LISTBOXSELECT"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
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
struct rt::ClassNames<::STATIONARYCLASS> : ::names::STATIONARYCLASS {};
