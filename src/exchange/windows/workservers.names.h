// Written by cmake/declared_classes.py from src/exchange/windows/workservers.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace exchange_windows {
class M1ARRAY;
class M2ARRAY;
class M3ARRAY;
class M4ARRAY;
class M6ARRAY;
class T1ARRAY;
class T2ARRAY;
class T3ARRAY;
}  // namespace exchange_windows

namespace names::exchange_windows {

// M1ARRAY: its members.
struct M1ARRAY {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// M2ARRAY: its members.
struct M2ARRAY {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// M3ARRAY: its members.
struct M3ARRAY {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// M4ARRAY: its members.
struct M4ARRAY {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// M6ARRAY: its members.
struct M6ARRAY {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// T1ARRAY: its members.
struct T1ARRAY {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// T2ARRAY: its members.
struct T2ARRAY {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// T3ARRAY: its members.
struct T3ARRAY {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::exchange_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::exchange_windows::M1ARRAY> : ::names::exchange_windows::M1ARRAY {};
template <>
struct rt::ClassNames<::exchange_windows::M2ARRAY> : ::names::exchange_windows::M2ARRAY {};
template <>
struct rt::ClassNames<::exchange_windows::M3ARRAY> : ::names::exchange_windows::M3ARRAY {};
template <>
struct rt::ClassNames<::exchange_windows::M4ARRAY> : ::names::exchange_windows::M4ARRAY {};
template <>
struct rt::ClassNames<::exchange_windows::M6ARRAY> : ::names::exchange_windows::M6ARRAY {};
template <>
struct rt::ClassNames<::exchange_windows::T1ARRAY> : ::names::exchange_windows::T1ARRAY {};
template <>
struct rt::ClassNames<::exchange_windows::T2ARRAY> : ::names::exchange_windows::T2ARRAY {};
template <>
struct rt::ClassNames<::exchange_windows::T3ARRAY> : ::names::exchange_windows::T3ARRAY {};
