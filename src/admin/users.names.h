// Written by cmake/declared_classes.py from src/admin/users.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class USERSERVER;
class USER;

namespace names {

// USERSERVER: its members, its fields, its orders (Tag).
struct USERSERVER {
    struct Msg {
        static const ::rt::Symbol& USEURSSR() { return "USEURSSR"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& URCODE() { return "URCODE"_sym; }
        static const ::rt::Symbol& URNAME() { return "URNAME"_sym; }
        static const ::rt::Symbol& URPASSWORD() { return "URPASSWORD"_sym; }
        static const ::rt::Symbol& URADDRESS1() { return "URADDRESS1"_sym; }
        static const ::rt::Symbol& URADDRESS2() { return "URADDRESS2"_sym; }
        static const ::rt::Symbol& URSTATION() { return "URSTATION"_sym; }
        static const ::rt::Symbol& URPHONE() { return "URPHONE"_sym; }
        static const ::rt::Symbol& URDESIG() { return "URDESIG"_sym; }
        static const ::rt::Symbol& URSUPER() { return "URSUPER"_sym; }
        static const ::rt::Symbol& URLOCKDATE() { return "URLOCKDATE"_sym; }
        static const ::rt::Symbol& URLOCKDAYS() { return "URLOCKDAYS"_sym; }
        static const ::rt::Symbol& URSSR() { return "URSSR"_sym; }
        static const ::rt::Symbol& URMACHINE() { return "URMACHINE"_sym; }
        static const ::rt::Symbol& URMENUHIDE() { return "URMENUHIDE"_sym; }
        static const ::rt::Symbol& URSSRP() { return "URSSRP"_sym; }
        static const ::rt::Symbol& URMOBILE() { return "URMOBILE"_sym; }
        static const ::rt::Symbol& UREMAIL() { return "UREMAIL"_sym; }
        static const ::rt::Symbol& URSHOWEXP() { return "URSHOWEXP"_sym; }
        static const ::rt::Symbol& URNETCHK() { return "URNETCHK"_sym; }
        static const ::rt::Symbol& URMAXLIMIT() { return "URMAXLIMIT"_sym; }
        static const ::rt::Symbol& URSOFTCODE() { return "URSOFTCODE"_sym; }
    };

    struct Tag {
        static ::rt::Value UR_CD() { return ::rt::Value("UR_CD"); }
        static ::rt::Value UR_NM() { return ::rt::Value("UR_NM"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// USER: its members.
struct USER {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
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
struct rt::ClassNames<::USERSERVER> : ::names::USERSERVER {};
template <>
struct rt::ClassNames<::USER> : ::names::USER {};
