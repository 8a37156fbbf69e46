// Written by cmake/declared_classes.py from src/tables/kn-documents/purmas.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-documents/purmas.h"

// PURMAS: its members, its fields, its orders (Tag).
struct PURMAS::Msg {
    static const ::rt::Symbol& GETPMINFO() { return "GETPMINFO"_sym; }
};

struct PURMAS::Fld {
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

struct PURMAS::Tag {
    static ::rt::Value PM_NM() { return ::rt::Value("PM_NM"); }
};

// PMINFO: its members.
struct PMINFO::Msg {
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
