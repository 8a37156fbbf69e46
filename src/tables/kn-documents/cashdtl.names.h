// Written by cmake/declared_classes.py from src/tables/kn-documents/cashdtl.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class CASHDTL;

namespace names {

// CASHDTL: its members, its fields, its orders (Tag).
struct CASHDTL {
    struct Msg {
        static const ::rt::Symbol& OINVHDR() { return "OINVHDR"_sym; }
        static const ::rt::Symbol& MSR() { return "MSR"_sym; }
        static const ::rt::Symbol& SICASHAMT() { return "SICASHAMT"_sym; }
        static const ::rt::Symbol& SICASHCR() { return "SICASHCR"_sym; }
        static const ::rt::Symbol& SICDISCON() { return "SICDISCON"_sym; }
        static const ::rt::Symbol& SICDISCRT() { return "SICDISCRT"_sym; }
        static const ::rt::Symbol& SICUSTNAME() { return "SICUSTNAME"_sym; }
        static const ::rt::Symbol& SIDATE() { return "SIDATE"_sym; }
        static const ::rt::Symbol& SINETBILLAMT() { return "SINETBILLAMT"_sym; }
        static const ::rt::Symbol& SINO() { return "SINO"_sym; }
        static const ::rt::Symbol& SIOTHADJ() { return "SIOTHADJ"_sym; }
        static const ::rt::Symbol& SISPCODE() { return "SISPCODE"_sym; }
        static const ::rt::Symbol& SITXSEQNO() { return "SITXSEQNO"_sym; }
        static const ::rt::Symbol& SISR() { return "SISR"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& INVNO() { return "INVNO"_sym; }
        static const ::rt::Symbol& RECFLAG() { return "RECFLAG"_sym; }
    };

    struct Tag {
        static ::rt::Value CI_DT() { return ::rt::Value("CI_DT"); }
        static ::rt::Value CI_RE() { return ::rt::Value("CI_RE"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CASHDTL> : ::names::CASHDTL {};
