// Written by cmake/declared_classes.py from src/admin/users.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/users.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// USERSERVER: its members, its fields, its orders (Tag).
struct USERSERVER::Msg {
    static const ::rt::Symbol& USEURSSR() { return "USEURSSR"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct USERSERVER::Fld {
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

struct USERSERVER::Tag {
    static ::rt::Value UR_CD() { return ::rt::Value("UR_CD"); }
    static ::rt::Value UR_NM() { return ::rt::Value("UR_NM"); }
};

// USER: its members.
struct USER::Msg {
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};
