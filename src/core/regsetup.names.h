// Written by cmake/declared_classes.py from src/core/regsetup.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace core {
class REGSETUP;
class TIMECHECKER;
}  // namespace core

namespace names::core {

// REGSETUP: its members.
struct REGSETUP {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& QUERYSTRING() { return "QUERYSTRING"_sym; }
        static const ::rt::Symbol& QUERYINT() { return "QUERYINT"_sym; }
        static const ::rt::Symbol& QUERYVALUE() { return "QUERYVALUE"_sym; }
        static const ::rt::Symbol& SETSTRING() { return "SETSTRING"_sym; }
        static const ::rt::Symbol& SETINT() { return "SETINT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TIMECHECKER: its members.
struct TIMECHECKER {
    struct Msg {
        static const ::rt::Symbol& ATIMES() { return "ATIMES"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& ADDTIME() { return "ADDTIME"_sym; }
        static const ::rt::Symbol& PRINT() { return "PRINT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::core

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::core::REGSETUP> : ::names::core::REGSETUP {};
template <>
struct rt::ClassNames<::core::TIMECHECKER> : ::names::core::TIMECHECKER {};
