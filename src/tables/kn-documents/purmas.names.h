// Written by cmake/declared_classes.py from src/tables/kn-documents/purmas.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class PURMAS;
class PMINFO;

namespace names {

// PURMAS: its members, its fields, its orders (Tag).
struct PURMAS {
    struct Msg {
        static const ::rt::Symbol& GETPMINFO() { return "GETPMINFO"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PMNAME() { return "PMNAME"_sym; }
        static const ::rt::Symbol& PMEXFLAG() { return "PMEXFLAG"_sym; }
        static const ::rt::Symbol& PMTDFLAG() { return "PMTDFLAG"_sym; }
        static const ::rt::Symbol& PMTPFLAG() { return "PMTPFLAG"_sym; }
        static const ::rt::Symbol& PMSPFLAG() { return "PMSPFLAG"_sym; }
        static const ::rt::Symbol& PMTXFLAG() { return "PMTXFLAG"_sym; }
        static const ::rt::Symbol& PMIPFLAG() { return "PMIPFLAG"_sym; }
        static const ::rt::Symbol& PMFREIGHTA() { return "PMFREIGHTA"_sym; }
        static const ::rt::Symbol& PMOTHADJAC() { return "PMOTHADJAC"_sym; }
        static const ::rt::Symbol& PMDIFFAC() { return "PMDIFFAC"_sym; }
        static const ::rt::Symbol& PMTXDIFFAC() { return "PMTXDIFFAC"_sym; }
        static const ::rt::Symbol& PMDISCAC() { return "PMDISCAC"_sym; }
    };

    struct Tag {
        static ::rt::Value PM_NM() { return ::rt::Value("PM_NM"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// PMINFO: its members.
struct PMINFO {
    struct Msg {
        static const ::rt::Symbol& MEXFLAG() { return "MEXFLAG"_sym; }
        static const ::rt::Symbol& MTDFLAG() { return "MTDFLAG"_sym; }
        static const ::rt::Symbol& MTPFLAG() { return "MTPFLAG"_sym; }
        static const ::rt::Symbol& MSPFLAG() { return "MSPFLAG"_sym; }
        static const ::rt::Symbol& MTXFLAG() { return "MTXFLAG"_sym; }
        static const ::rt::Symbol& MFREIGHTAC() { return "MFREIGHTAC"_sym; }
        static const ::rt::Symbol& MOTHADJAC() { return "MOTHADJAC"_sym; }
        static const ::rt::Symbol& MDIFFAC() { return "MDIFFAC"_sym; }
        static const ::rt::Symbol& MTXDIFFAC() { return "MTXDIFFAC"_sym; }
        static const ::rt::Symbol& MDISCAC() { return "MDISCAC"_sym; }
        static const ::rt::Symbol& MIPFLAG() { return "MIPFLAG"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& REINIT() { return "REINIT"_sym; }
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
struct rt::ClassNames<::PURMAS> : ::names::PURMAS {};
template <>
struct rt::ClassNames<::PMINFO> : ::names::PMINFO {};
