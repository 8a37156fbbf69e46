// Written by cmake/declared_classes.py from src/admin/urmenu.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class URMENUSERVER;
class URMENU;

namespace names {

// URMENUSERVER: its members, its fields, its orders (Tag).
struct URMENUSERVER {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
        static const ::rt::Symbol& POSTCHANGENEWDBF() { return "POSTCHANGENEWDBF"_sym; }
        static const ::rt::Symbol& GETMENUID() { return "GETMENUID"_sym; }
        static const ::rt::Symbol& UPDATEMENUID() { return "UPDATEMENUID"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& UMURCODE() { return "UMURCODE"_sym; }
        static const ::rt::Symbol& UMMENUID() { return "UMMENUID"_sym; }
    };

    struct Tag {
        static ::rt::Value UM_CD() { return ::rt::Value("UM_CD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// URMENU: its members.
struct URMENU {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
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
struct rt::ClassNames<::URMENUSERVER> : ::names::URMENUSERVER {};
template <>
struct rt::ClassNames<::URMENU> : ::names::URMENU {};
