// Written by cmake/declared_classes.py from src/trade/windows/productmasters/bulkupc.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class UPDUPCWIN;

namespace names {

// UPDUPCWIN: its members, its fields, its controls.
struct UPDUPCWIN {
    struct Msg {
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& UPCTBL() { return "UPCTBL"_sym; }
        static const ::rt::Symbol& OARRSERVER() { return "OARRSERVER"_sym; }
        static const ::rt::Symbol& VALUELIST() { return "VALUELIST"_sym; }
        static const ::rt::Symbol& MACARR() { return "MACARR"_sym; }
        static const ::rt::Symbol& MACRNGARR() { return "MACRNGARR"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBGROUPLIST() { return "PBGROUPLIST"_sym; }
        static const ::rt::Symbol& PBSHOW() { return "PBSHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& FILLCOMBO() { return "FILLCOMBO"_sym; }
        static const ::rt::Symbol& CELLEDIT() { return "CELLEDIT"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PDCODE() { return "PDCODE"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PDPACKING() { return "PDPACKING"_sym; }
        static const ::rt::Symbol& PDNM() { return "PDNM"_sym; }
        static const ::rt::Symbol& UPC() { return "UPC"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& OCCPBGROUPLIST() { return "OCCPBGROUPLIST"_sym; }
        static const ::rt::Symbol& OCCPBSHOW() { return "OCCPBSHOW"_sym; }
        static const ::rt::Symbol& ODCPRODUCTLISTBROWSER() { return "ODCPRODUCTLISTBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    };

    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::UPDUPCWIN> : ::names::UPDUPCWIN {};
