// Written by cmake/declared_classes.py from src/platform/ado/classes.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class ADOPROPERTY;
class ADOCONNECTION;
class ADOCOMMAND;
class ADORECORDSET;

namespace names {

// ADOPROPERTY: its members.
struct ADOPROPERTY {
    struct Msg {
        static const ::rt::Symbol& NAME() { return "NAME"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ADOCONNECTION: its members.
struct ADOCONNECTION {
    struct Msg {
        static const ::rt::Symbol& CONNECTIONTIMEOUT() { return "CONNECTIONTIMEOUT"_sym; }
        static const ::rt::Symbol& PROVIDER() { return "PROVIDER"_sym; }
        static const ::rt::Symbol& CONNECTIONSTRING() { return "CONNECTIONSTRING"_sym; }
        static const ::rt::Symbol& CURSORLOCATION() { return "CURSORLOCATION"_sym; }
        static const ::rt::Symbol& PROPERTIES() { return "PROPERTIES"_sym; }
        static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ADOCOMMAND: its members.
struct ADOCOMMAND {
    struct Msg {
        static const ::rt::Symbol& COMMANDTEXT() { return "COMMANDTEXT"_sym; }
        static const ::rt::Symbol& COMMANDTYPE() { return "COMMANDTYPE"_sym; }
        static const ::rt::Symbol& COMMANDTIMEOUT() { return "COMMANDTIMEOUT"_sym; }
        static const ::rt::Symbol& EXECUTE() { return "EXECUTE"_sym; }
        static const ::rt::Symbol& ACTIVECONNECTION() { return "ACTIVECONNECTION"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ADORECORDSET: its members.
struct ADORECORDSET {
    struct Msg {
        static const ::rt::Symbol& EOF_() { return "EOF"_sym; }
        static const ::rt::Symbol& MOVEFIRST() { return "MOVEFIRST"_sym; }
        static const ::rt::Symbol& MOVENEXT() { return "MOVENEXT"_sym; }
        static const ::rt::Symbol& FIELDGET() { return "FIELDGET"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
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
struct rt::ClassNames<::ADOPROPERTY> : ::names::ADOPROPERTY {};
template <>
struct rt::ClassNames<::ADOCONNECTION> : ::names::ADOCONNECTION {};
template <>
struct rt::ClassNames<::ADOCOMMAND> : ::names::ADOCOMMAND {};
template <>
struct rt::ClassNames<::ADORECORDSET> : ::names::ADORECORDSET {};
