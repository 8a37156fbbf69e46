// Written by cmake/declared_classes.py from src/accounts/windows/postings/receipts.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class REPOSTINACC;

namespace names {

// REPOSTINACC: its members.
struct REPOSTINACC {
    struct Msg {
        static const ::rt::Symbol& MINVSSR() { return "MINVSSR"_sym; }
        static const ::rt::Symbol& MFINV() { return "MFINV"_sym; }
        static const ::rt::Symbol& MLINV() { return "MLINV"_sym; }
        static const ::rt::Symbol& MSERIES() { return "MSERIES"_sym; }
        static const ::rt::Symbol& MTITLE() { return "MTITLE"_sym; }
        static const ::rt::Symbol& MVHSERIES() { return "MVHSERIES"_sym; }
        static const ::rt::Symbol& OSERVER() { return "OSERVER"_sym; }
        static const ::rt::Symbol& SIHDRTBL() { return "SIHDRTBL"_sym; }
        static const ::rt::Symbol& RCHTBL() { return "RCHTBL"_sym; }
        static const ::rt::Symbol& OWNERWIN() { return "OWNERWIN"_sym; }
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& INITIALIZEVALUES() { return "INITIALIZEVALUES"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& REPOSTINACCOUNT() { return "REPOSTINACCOUNT"_sym; }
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
struct rt::ClassNames<::REPOSTINACC> : ::names::REPOSTINACC {};
