// Written by cmake/declared_classes.py from src/accounts/windows/postings/purchaseposting.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class PURCHPOST;

namespace names {

// PURCHPOST: its members.
struct PURCHPOST {
    struct Msg {
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& MSR() { return "MSR"_sym; }
        static const ::rt::Symbol& IDATE() { return "IDATE"_sym; }
        static const ::rt::Symbol& LDATE() { return "LDATE"_sym; }
        static const ::rt::Symbol& LDIRECTFLAG() { return "LDIRECTFLAG"_sym; }
        static const ::rt::Symbol& LEDITVOUCHER() { return "LEDITVOUCHER"_sym; }
        static const ::rt::Symbol& MSRARRAY() { return "MSRARRAY"_sym; }
        static const ::rt::Symbol& MSRRNGARRAY() { return "MSRRNGARRAY"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& PBSERIES() { return "PBSERIES"_sym; }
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
struct rt::ClassNames<::PURCHPOST> : ::names::PURCHPOST {};
