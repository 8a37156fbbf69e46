// Written by cmake/declared_classes.py from src/admin/urfile.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class URFILESERVER;
class URFILE;

namespace names {

// URFILESERVER: its members, its fields, its orders (Tag).
struct URFILESERVER {
    struct Msg {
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

    struct Fld {
        static const ::rt::Symbol& URCODE() { return "URCODE"_sym; }
        static const ::rt::Symbol& URFILENAME() { return "URFILENAME"_sym; }
        static const ::rt::Symbol& URDESCISNO() { return "URDESCISNO"_sym; }
        static const ::rt::Symbol& URDESC() { return "URDESC"_sym; }
    };

    struct Tag {
        static ::rt::Value UR_CN() { return ::rt::Value("UR_CN"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// URFILE: its members.
struct URFILE {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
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
struct rt::ClassNames<::URFILESERVER> : ::names::URFILESERVER {};
template <>
struct rt::ClassNames<::URFILE> : ::names::URFILE {};
