// Written by cmake/declared_classes.py from src/tables/kn-masters/scheme.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class SCHMAS;
class PDSCHMAS;

namespace names {

// SCHMAS: its members, its fields, its orders (Tag).
struct SCHMAS {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& GETFREEQTY() { return "GETFREEQTY"_sym; }
        static const ::rt::Symbol& POSITIONED() { return "POSITIONED"_sym; }
        static const ::rt::Symbol& GETSCHEMES() { return "GETSCHEMES"_sym; }
        static const ::rt::Symbol& GETTOTSCHEMES() { return "GETTOTSCHEMES"_sym; }
        static const ::rt::Symbol& PRNSCHEME() { return "PRNSCHEME"_sym; }
        static const ::rt::Symbol& SETSCHPTR() { return "SETSCHPTR"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& SMSR() { return "SMSR"_sym; }
        static const ::rt::Symbol& SMPDCODE() { return "SMPDCODE"_sym; }
        static const ::rt::Symbol& SMIDATE() { return "SMIDATE"_sym; }
        static const ::rt::Symbol& SMFDATE() { return "SMFDATE"_sym; }
        static const ::rt::Symbol& SMBASEQTY() { return "SMBASEQTY"_sym; }
        static const ::rt::Symbol& SMFREEQTY() { return "SMFREEQTY"_sym; }
        static const ::rt::Symbol& SMBHNO() { return "SMBHNO"_sym; }
        static const ::rt::Symbol& SMSDISCOUN() { return "SMSDISCOUN"_sym; }
        static const ::rt::Symbol& SMSDISCTYP() { return "SMSDISCTYP"_sym; }
        static const ::rt::Symbol& SMSTOCKIST() { return "SMSTOCKIST"_sym; }
        static const ::rt::Symbol& SMCATEGORY() { return "SMCATEGORY"_sym; }
        static const ::rt::Symbol& SMFRPDCODE() { return "SMFRPDCODE"_sym; }
        static const ::rt::Symbol& SMAUTO() { return "SMAUTO"_sym; }
    };

    struct Tag {
        static ::rt::Value SM_CD() { return ::rt::Value("SM_CD"); }
        static ::rt::Value SM_SI() { return ::rt::Value("SM_SI"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// PDSCHMAS: its members.
struct PDSCHMAS {
    struct Msg {
        static const ::rt::Symbol& PRODUCT() { return "PRODUCT"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& SMPDNAME() { return "SMPDNAME"_sym; }
        static const ::rt::Symbol& SMFRPDNAME() { return "SMFRPDNAME"_sym; }
        static const ::rt::Symbol& SMPDPACKING() { return "SMPDPACKING"_sym; }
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
struct rt::ClassNames<::SCHMAS> : ::names::SCHMAS {};
template <>
struct rt::ClassNames<::PDSCHMAS> : ::names::PDSCHMAS {};
