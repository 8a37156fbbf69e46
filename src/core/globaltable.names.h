// Written by cmake/declared_classes.py from src/core/globaltable.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class GLOBALTABLE;

namespace names {

// GLOBALTABLE: its members, its fields, its orders (Tag).
struct GLOBALTABLE {
    struct Msg {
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

    struct Fld {
        static const ::rt::Symbol& TRNID() { return "TRNID"_sym; }
        static const ::rt::Symbol& USERID() { return "USERID"_sym; }
        static const ::rt::Symbol& SR() { return "SR"_sym; }
        static const ::rt::Symbol& NO() { return "NO"_sym; }
        static const ::rt::Symbol& FLAG() { return "FLAG"_sym; }
    };

    struct Tag {
        static ::rt::Value GLOBAL() { return ::rt::Value("GLOBAL"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::GLOBALTABLE> : ::names::GLOBALTABLE {};
