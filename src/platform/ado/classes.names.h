// Written by cmake/declared_classes.py from src/platform/ado/classes.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/ado/classes.h"
#include "platform/runtime/symbol.h"

// ADOPROPERTY: its members.
struct ADOPROPERTY::Msg {
    static const ::rt::Symbol& NAME() { return "NAME"_sym; }
    static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
};

// ADOCONNECTION: its members.
struct ADOCONNECTION::Msg {
    static const ::rt::Symbol& CONNECTIONTIMEOUT() { return "CONNECTIONTIMEOUT"_sym; }
    static const ::rt::Symbol& PROVIDER() { return "PROVIDER"_sym; }
    static const ::rt::Symbol& CONNECTIONSTRING() { return "CONNECTIONSTRING"_sym; }
    static const ::rt::Symbol& CURSORLOCATION() { return "CURSORLOCATION"_sym; }
    static const ::rt::Symbol& PROPERTIES() { return "PROPERTIES"_sym; }
    static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
    static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
};

// ADOCOMMAND: its members.
struct ADOCOMMAND::Msg {
    static const ::rt::Symbol& COMMANDTEXT() { return "COMMANDTEXT"_sym; }
    static const ::rt::Symbol& COMMANDTYPE() { return "COMMANDTYPE"_sym; }
    static const ::rt::Symbol& COMMANDTIMEOUT() { return "COMMANDTIMEOUT"_sym; }
    static const ::rt::Symbol& EXECUTE() { return "EXECUTE"_sym; }
    static const ::rt::Symbol& ACTIVECONNECTION() { return "ACTIVECONNECTION"_sym; }
};

// ADORECORDSET: its members.
struct ADORECORDSET::Msg {
    static const ::rt::Symbol& EOF_() { return "EOF"_sym; }
    static const ::rt::Symbol& MOVEFIRST() { return "MOVEFIRST"_sym; }
    static const ::rt::Symbol& MOVENEXT() { return "MOVENEXT"_sym; }
    static const ::rt::Symbol& FIELDGET() { return "FIELDGET"_sym; }
    static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
};
