// Written by cmake/declared_classes.py from src/core/globaltable.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "core/globaltable.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// GLOBALTABLE: its members, its fields, its orders (Tag).
struct GLOBALTABLE::Msg {
    static const ::rt::Symbol& REFRESHDATA() { return "REFRESHDATA"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& DELREC() { return "DELREC"_sym; }
    static const ::rt::Symbol& OWNER() { return "OWNER"_sym; }
    static const ::rt::Symbol& GLOBALUNIQUECHECK() { return "GLOBALUNIQUECHECK"_sym; }
    static const ::rt::Symbol& GENERATENO() { return "GENERATENO"_sym; }
    static const ::rt::Symbol& ADDREC() { return "ADDREC"_sym; }
    static const ::rt::Symbol& GENMACHINEID() { return "GENMACHINEID"_sym; }
    static const ::rt::Symbol& GLOBALMIDSR() { return "GLOBALMIDSR"_sym; }
    static const ::rt::Symbol& DELMACHINEID() { return "DELMACHINEID"_sym; }
    static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
    static const ::rt::Symbol& GETFROMGLOBAL() { return "GETFROMGLOBAL"_sym; }
    static const ::rt::Symbol& NUMBERVALUE() { return "NUMBERVALUE"_sym; }
    static const ::rt::Symbol& TRNIDDESC() { return "TRNIDDESC"_sym; }
    static const ::rt::Symbol& USERIDDESC() { return "USERIDDESC"_sym; }
    static const ::rt::Symbol& TESTGENRATENO() { return "TESTGENRATENO"_sym; }
    static const ::rt::Symbol& UPDATEGLOBAL() { return "UPDATEGLOBAL"_sym; }
    static const ::rt::Symbol& DELSTRUINDEXINGLOBAL() { return "DELSTRUINDEXINGLOBAL"_sym; }
    static const ::rt::Symbol& SEEKSTRUINDEXINGLOBAL() { return "SEEKSTRUINDEXINGLOBAL"_sym; }
    static const ::rt::Symbol& ADDSTRUINDEXINGLOBAL() { return "ADDSTRUINDEXINGLOBAL"_sym; }
    static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
};

struct GLOBALTABLE::Fld {
    static const ::rt::Symbol& TRNID() { return "TRNID"_sym; }
    static const ::rt::Symbol& USERID() { return "USERID"_sym; }
    static const ::rt::Symbol& SR() { return "SR"_sym; }
    static const ::rt::Symbol& NO() { return "NO"_sym; }
    static const ::rt::Symbol& FLAG() { return "FLAG"_sym; }
};

struct GLOBALTABLE::Tag {
    static ::rt::Value GLOBAL() { return ::rt::Value("GLOBAL"); }
};
