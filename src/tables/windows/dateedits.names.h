// Written by cmake/declared_classes.py from src/tables/windows/dateedits.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TBDATESLEYY;
class TBMFGSLE;
class TBEXPIRYSLE;

namespace names {

// TBDATESLEYY: its members.
struct TBDATESLEYY {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
        static const ::rt::Symbol& DATEVALUE() { return "DATEVALUE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBMFGSLE: its members.
struct TBMFGSLE {
    struct Msg {
        static const ::rt::Symbol& YEARLEN() { return "YEARLEN"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
        static const ::rt::Symbol& DATEVALUE() { return "DATEVALUE"_sym; }
        static const ::rt::Symbol& PICTURE() { return "PICTURE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBEXPIRYSLE: its members.
struct TBEXPIRYSLE {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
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
struct rt::ClassNames<::TBDATESLEYY> : ::names::TBDATESLEYY {};
template <>
struct rt::ClassNames<::TBMFGSLE> : ::names::TBMFGSLE {};
template <>
struct rt::ClassNames<::TBEXPIRYSLE> : ::names::TBEXPIRYSLE {};
