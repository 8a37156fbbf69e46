// Written by cmake/declared_classes.py from src/accounts/windows/bank/pendingprint.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class PDCLPRINT;

namespace names {

// PDCLPRINT: its members.
struct PDCLPRINT {
    struct Msg {
        static const ::rt::Symbol& LSHOWPARAM() { return "LSHOWPARAM"_sym; }
        static const ::rt::Symbol& LWIN() { return "LWIN"_sym; }
        static const ::rt::Symbol& ACARRAY() { return "ACARRAY"_sym; }
        static const ::rt::Symbol& REPACSC() { return "REPACSC"_sym; }
        static const ::rt::Symbol& MSCISNO() { return "MSCISNO"_sym; }
        static const ::rt::Symbol& MSCNAME() { return "MSCNAME"_sym; }
        static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& BUTTONCLICK() { return "BUTTONCLICK"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MSCNAME() { return "TBSLEVALID_MSCNAME"_sym; }
        static const ::rt::Symbol& PBACLIST() { return "PBACLIST"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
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
struct rt::ClassNames<::PDCLPRINT> : ::names::PDCLPRINT {};
