// Written by cmake/declared_classes.py from src/accounts/vouchers/linkserver.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class LINKBROWSERSERVER;

namespace names {

// LINKBROWSERSERVER: its members.
struct LINKBROWSERSERVER {
    struct Msg {
        static const ::rt::Symbol& GRLEDGER() { return "GRLEDGER"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& LINKDATE() { return "LINKDATE"_sym; }
        static const ::rt::Symbol& LINKPART() { return "LINKPART"_sym; }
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
struct rt::ClassNames<::LINKBROWSERSERVER> : ::names::LINKBROWSERSERVER {};
