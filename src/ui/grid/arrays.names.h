// Written by cmake/declared_classes.py from src/ui/grid/arrays.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class MRWLBARRAYSERVER;
class FILTERARRAYSERVER;
class TBARRAYSERVER;
}  // namespace ui

namespace names::ui {

// MRWLBARRAYSERVER: its members.
struct MRWLBARRAYSERVER {
    struct Msg {
        static const ::rt::Symbol& CNAME() { return "CNAME"_sym; }
        static const ::rt::Symbol& INDEXLISTARRAY() { return "INDEXLISTARRAY"_sym; }
        static const ::rt::Symbol& COUNT() { return "COUNT"_sym; }
        static const ::rt::Symbol& FILTERUSUAL() { return "FILTERUSUAL"_sym; }
        static const ::rt::Symbol& INDEXORD() { return "INDEXORD"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// FILTERARRAYSERVER: its members, its fields.
struct FILTERARRAYSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& OSERVER() { return "OSERVER"_sym; }
        static const ::rt::Symbol& ASTRU() { return "ASTRU"_sym; }
        static const ::rt::Symbol& AFIELDS() { return "AFIELDS"_sym; }
        static const ::rt::Symbol& FCOUNT() { return "FCOUNT"_sym; }
        static const ::rt::Symbol& ADATAREC() { return "ADATAREC"_sym; }
        static const ::rt::Symbol& ADDREC() { return "ADDREC"_sym; }
        static const ::rt::Symbol& CLEAR() { return "CLEAR"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& USEREC() { return "USEREC"_sym; }
        static const ::rt::Symbol& POSITIONSERVER() { return "POSITIONSERVER"_sym; }
        static const ::rt::Symbol& RECNOOFSERVER() { return "RECNOOFSERVER"_sym; }
        static const ::rt::Symbol& ORDERSCOPE() { return "ORDERSCOPE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& REC_OF_DS() { return "REC_OF_DS"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBARRAYSERVER: its members, its fields.
struct TBARRAYSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& OATTECHEDSERVER() { return "OATTECHEDSERVER"_sym; }
        static const ::rt::Symbol& FILL() { return "FILL"_sym; }
        static const ::rt::Symbol& POSITIONSERVER() { return "POSITIONSERVER"_sym; }
        static const ::rt::Symbol& ATTECHEDRECNO() { return "ATTECHEDRECNO"_sym; }
        static const ::rt::Symbol& ATTECHEDSERVER() { return "ATTECHEDSERVER"_sym; }
        static const ::rt::Symbol& CLEAR() { return "CLEAR"_sym; }
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
        static const ::rt::Symbol& FIELDGET() { return "FIELDGET"_sym; }
        static const ::rt::Symbol& GOTOP() { return "GOTOP"_sym; }
        static const ::rt::Symbol& GOBOTTOM() { return "GOBOTTOM"_sym; }
        static const ::rt::Symbol& GOTO() { return "GOTO"_sym; }
        static const ::rt::Symbol& SKIP() { return "SKIP"_sym; }
        static const ::rt::Symbol& INDEXLIST() { return "INDEXLIST"_sym; }
        static const ::rt::Symbol& INDEXORD() { return "INDEXORD"_sym; }
        static const ::rt::Symbol& ORDERKEYVAL() { return "ORDERKEYVAL"_sym; }
        static const ::rt::Symbol& SEEK() { return "SEEK"_sym; }
        static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& NRECNO() { return "NRECNO"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::MRWLBARRAYSERVER> : ::names::ui::MRWLBARRAYSERVER {};
template <>
struct rt::ClassNames<::ui::FILTERARRAYSERVER> : ::names::ui::FILTERARRAYSERVER {};
template <>
struct rt::ClassNames<::ui::TBARRAYSERVER> : ::names::ui::TBARRAYSERVER {};
