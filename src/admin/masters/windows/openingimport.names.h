// Written by cmake/declared_classes.py from src/admin/masters/windows/openingimport.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class IMPPDBAL;

namespace names {

// IMPPDBAL: its members.
struct IMPPDBAL {
    struct Msg {
        static const ::rt::Symbol& OWNERWIN() { return "OWNERWIN"_sym; }
        static const ::rt::Symbol& STOCKTBL() { return "STOCKTBL"_sym; }
        static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
        static const ::rt::Symbol& MZEROBALANCE() { return "MZEROBALANCE"_sym; }
        static const ::rt::Symbol& MNEGATIVEBAL() { return "MNEGATIVEBAL"_sym; }
        static const ::rt::Symbol& MCOMPANY() { return "MCOMPANY"_sym; }
        static const ::rt::Symbol& MOLDCOMP() { return "MOLDCOMP"_sym; }
        static const ::rt::Symbol& MOLDCOALIAS() { return "MOLDCOALIAS"_sym; }
        static const ::rt::Symbol& MOLDDIR() { return "MOLDDIR"_sym; }
        static const ::rt::Symbol& PCOMPANY() { return "PCOMPANY"_sym; }
        static const ::rt::Symbol& PCRNGARRAY() { return "PCRNGARRAY"_sym; }
        static const ::rt::Symbol& PCARRAY() { return "PCARRAY"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& EDITFOCUSCHANGE() { return "EDITFOCUSCHANGE"_sym; }
        static const ::rt::Symbol& PBPRINCIPLELIST() { return "PBPRINCIPLELIST"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& IMPPDBAL() { return "IMPPDBAL"_sym; }
        static const ::rt::Symbol& DISPAERROR() { return "DISPAERROR"_sym; }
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
struct rt::ClassNames<::IMPPDBAL> : ::names::IMPPDBAL {};
