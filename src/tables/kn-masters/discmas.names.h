// Written by cmake/declared_classes.py from src/tables/kn-masters/discmas.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class DISCMAS;
class DISCSUP;
class CUDISCMAS;
class SUDISCMAS;

namespace names {

// DISCMAS: its members, its fields, its orders (Tag).
struct DISCMAS {
    struct Msg {
        static const ::rt::Symbol& SEEKDISC() { return "SEEKDISC"_sym; }
        static const ::rt::Symbol& GETMDRATE() { return "GETMDRATE"_sym; }
        static const ::rt::Symbol& GETMDSPCOMRATE() { return "GETMDSPCOMRATE"_sym; }
        static const ::rt::Symbol& SEEKDISCOLD() { return "SEEKDISCOLD"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& MDGPCODE() { return "MDGPCODE"_sym; }
        static const ::rt::Symbol& MDPDCODE() { return "MDPDCODE"_sym; }
        static const ::rt::Symbol& MDCUCODE() { return "MDCUCODE"_sym; }
        static const ::rt::Symbol& MDMINAMT() { return "MDMINAMT"_sym; }
        static const ::rt::Symbol& MDCASH() { return "MDCASH"_sym; }
        static const ::rt::Symbol& MDCREDIT() { return "MDCREDIT"_sym; }
        static const ::rt::Symbol& MDSCHDISC() { return "MDSCHDISC"_sym; }
        static const ::rt::Symbol& MDLESS() { return "MDLESS"_sym; }
        static const ::rt::Symbol& MDSPCOMRT() { return "MDSPCOMRT"_sym; }
        static const ::rt::Symbol& MDCATCODE() { return "MDCATCODE"_sym; }
    };

    struct Tag {
        static ::rt::Value MD_CD() { return ::rt::Value("MD_CD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// DISCSUP: its members, its fields, its orders (Tag).
struct DISCSUP {
    struct Msg {
        static const ::rt::Symbol& SEEKDISC() { return "SEEKDISC"_sym; }
        static const ::rt::Symbol& GETMDRATE() { return "GETMDRATE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& MDGPCODE() { return "MDGPCODE"_sym; }
        static const ::rt::Symbol& MDPDCODE() { return "MDPDCODE"_sym; }
        static const ::rt::Symbol& MDCUCODE() { return "MDCUCODE"_sym; }
        static const ::rt::Symbol& MDMINAMT() { return "MDMINAMT"_sym; }
        static const ::rt::Symbol& MDCREDIT() { return "MDCREDIT"_sym; }
        static const ::rt::Symbol& MDLESS() { return "MDLESS"_sym; }
        static const ::rt::Symbol& MDCATCODE() { return "MDCATCODE"_sym; }
    };

    struct Tag {
        static ::rt::Value MD_CD() { return ::rt::Value("MD_CD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// CUDISCMAS: its members.
struct CUDISCMAS {
    struct Msg {
        static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& MDCUNAME() { return "MDCUNAME"_sym; }
        static const ::rt::Symbol& MDPDNAME() { return "MDPDNAME"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SUDISCMAS: its members.
struct SUDISCMAS {
    struct Msg {
        static const ::rt::Symbol& SUPTBL() { return "SUPTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& MDCUNAME() { return "MDCUNAME"_sym; }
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
struct rt::ClassNames<::DISCMAS> : ::names::DISCMAS {};
template <>
struct rt::ClassNames<::DISCSUP> : ::names::DISCSUP {};
template <>
struct rt::ClassNames<::CUDISCMAS> : ::names::CUDISCMAS {};
template <>
struct rt::ClassNames<::SUDISCMAS> : ::names::SUDISCMAS {};
