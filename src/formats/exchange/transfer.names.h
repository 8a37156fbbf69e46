// Written by cmake/declared_classes.py from src/formats/exchange/transfer.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TRANSFERFORMATDESC;
class CTRANSFERFORMATDESC;

namespace names {

// TRANSFERFORMATDESC: its members.
struct TRANSFERFORMATDESC {
    struct Msg {
        static const ::rt::Symbol& OFORMAT() { return "OFORMAT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& START() { return "START"_sym; }
        static const ::rt::Symbol& TRANSFERDESC() { return "TRANSFERDESC"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CTRANSFERFORMATDESC: its members.
struct CTRANSFERFORMATDESC {
    struct Msg {
        static const ::rt::Symbol& OFORMAT() { return "OFORMAT"_sym; }
        static const ::rt::Symbol& MDESCARR() { return "MDESCARR"_sym; }
        static const ::rt::Symbol& MFILEARR() { return "MFILEARR"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& START() { return "START"_sym; }
        static const ::rt::Symbol& TRANSFERDESC() { return "TRANSFERDESC"_sym; }
        static const ::rt::Symbol& TRANSFERARRDESC() { return "TRANSFERARRDESC"_sym; }
        static const ::rt::Symbol& UPDATEFMTDESC() { return "UPDATEFMTDESC"_sym; }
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
struct rt::ClassNames<::TRANSFERFORMATDESC> : ::names::TRANSFERFORMATDESC {};
template <>
struct rt::ClassNames<::CTRANSFERFORMATDESC> : ::names::CTRANSFERFORMATDESC {};
