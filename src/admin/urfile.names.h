// Written by cmake/declared_classes.py from src/admin/urfile.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/urfile.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// URFILESERVER: its members, its fields, its orders (Tag).
struct URFILESERVER::Msg {
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
    static const ::rt::Symbol& POSTCHANGENEWDBF() { return "POSTCHANGENEWDBF"_sym; }
    static const ::rt::Symbol& SAVEPARAMS() { return "SAVEPARAMS"_sym; }
    static const ::rt::Symbol& RESTPARAMSOFCLASS() { return "RESTPARAMSOFCLASS"_sym; }
    static const ::rt::Symbol& GETDESC() { return "GETDESC"_sym; }
    static const ::rt::Symbol& PUTDESC() { return "PUTDESC"_sym; }
    static const ::rt::Symbol& GETPARAMARR() { return "GETPARAMARR"_sym; }
    static const ::rt::Symbol& PUTPARAMARR() { return "PUTPARAMARR"_sym; }
    static const ::rt::Symbol& __GETVALUETOSTR() { return "__GETVALUETOSTR"_sym; }
    static const ::rt::Symbol& __GETSTRTOVALUE() { return "__GETSTRTOVALUE"_sym; }
};

struct URFILESERVER::Fld {
    static const ::rt::Symbol& URCODE() { return "URCODE"_sym; }
    static const ::rt::Symbol& URFILENAME() { return "URFILENAME"_sym; }
    static const ::rt::Symbol& URDESCISNO() { return "URDESCISNO"_sym; }
    static const ::rt::Symbol& URDESC() { return "URDESC"_sym; }
};

struct URFILESERVER::Tag {
    static ::rt::Value UR_CN() { return ::rt::Value("UR_CN"); }
};
