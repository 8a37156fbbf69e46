// Written by cmake/declared_classes.py from src/admin/windows/companylookups.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class COMPANYSLEBROWSER;
class ECOMPANYNAMESLE;
class ECOMPANYCODESLE;

namespace names {

// COMPANYSLEBROWSER: its members.
struct COMPANYSLEBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ECOMPANYNAMESLE: its members.
struct ECOMPANYNAMESLE {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ECOMPANYCODESLE: its members.
struct ECOMPANYCODESLE {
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
struct rt::ClassNames<::COMPANYSLEBROWSER> : ::names::COMPANYSLEBROWSER {};
template <>
struct rt::ClassNames<::ECOMPANYNAMESLE> : ::names::ECOMPANYNAMESLE {};
template <>
struct rt::ClassNames<::ECOMPANYCODESLE> : ::names::ECOMPANYCODESLE {};
