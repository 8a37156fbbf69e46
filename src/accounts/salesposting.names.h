// Written by cmake/declared_classes.py from src/accounts/salesposting.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/salesposting.h"
#include "platform/runtime/symbol.h"

// SHPOSTING: its members.
struct SHPOSTING::Msg {
    static const ::rt::Symbol& CONTINUE() { return "CONTINUE"_sym; }
    static const ::rt::Symbol& LINITCODEARRAY() { return "LINITCODEARRAY"_sym; }
    static const ::rt::Symbol& PART() { return "PART"_sym; }
    static const ::rt::Symbol& CPART() { return "CPART"_sym; }
    static const ::rt::Symbol& CURNO() { return "CURNO"_sym; }
    static const ::rt::Symbol& SR() { return "SR"_sym; }
    static const ::rt::Symbol& PSR() { return "PSR"_sym; }
    static const ::rt::Symbol& CINVRANGEPART() { return "CINVRANGEPART"_sym; }
    static const ::rt::Symbol& PREVNO() { return "PREVNO"_sym; }
    static const ::rt::Symbol& POSTDATE() { return "POSTDATE"_sym; }
    static const ::rt::Symbol& START() { return "START"_sym; }
    static const ::rt::Symbol& WAITQUIT() { return "WAITQUIT"_sym; }
    static const ::rt::Symbol& POSTLEDGERDATEWISE() { return "POSTLEDGERDATEWISE"_sym; }
};
