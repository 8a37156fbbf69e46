// Written by cmake/declared_classes.py from src/transfer/windows/mrpptr.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace transfer {
class VRQMRPPTREXPORTSEP;
class VRQMRPPTREXPORT;
}  // namespace transfer

namespace names::transfer {

// VRQMRPPTREXPORTSEP: its members.
struct VRQMRPPTREXPORTSEP {
    struct Msg {
        static const ::rt::Symbol& MSTKCODE() { return "MSTKCODE"_sym; }
        static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
        static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
        static const ::rt::Symbol& LPACKAGE() { return "LPACKAGE"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
        static const ::rt::Symbol& CREATEFILES() { return "CREATEFILES"_sym; }
        static const ::rt::Symbol& CREATEFILESBRASK() { return "CREATEFILESBRASK"_sym; }
        static const ::rt::Symbol& EXPORTPURCHASE() { return "EXPORTPURCHASE"_sym; }
        static const ::rt::Symbol& EXPORTPURCHASEBRASK() { return "EXPORTPURCHASEBRASK"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// VRQMRPPTREXPORT: its members.
struct VRQMRPPTREXPORT {
    struct Msg {
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::transfer

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::transfer::VRQMRPPTREXPORTSEP> : ::names::transfer::VRQMRPPTREXPORTSEP {};
template <>
struct rt::ClassNames<::transfer::VRQMRPPTREXPORT> : ::names::transfer::VRQMRPPTREXPORT {};
