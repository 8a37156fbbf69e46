// Written by cmake/declared_classes.py from src/accounts/bank/pdclprint.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class PDCLREPORT;

namespace names {

// PDCLREPORT: its members.
struct PDCLREPORT {
    struct Msg {
        static const ::rt::Symbol& OPDCHDR() { return "OPDCHDR"_sym; }
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& ENTRYCOL() { return "ENTRYCOL"_sym; }
        static const ::rt::Symbol& CHQNOCOL() { return "CHQNOCOL"_sym; }
        static const ::rt::Symbol& CHQDTCOL() { return "CHQDTCOL"_sym; }
        static const ::rt::Symbol& BANKCOL() { return "BANKCOL"_sym; }
        static const ::rt::Symbol& ACNAMECOL() { return "ACNAMECOL"_sym; }
        static const ::rt::Symbol& CHQAMTCOL() { return "CHQAMTCOL"_sym; }
        static const ::rt::Symbol& PRINTDT() { return "PRINTDT"_sym; }
        static const ::rt::Symbol& CONSENTDT() { return "CONSENTDT"_sym; }
        static const ::rt::Symbol& ACFLGARRAY() { return "ACFLGARRAY"_sym; }
        static const ::rt::Symbol& ACCWISE() { return "ACCWISE"_sym; }
        static const ::rt::Symbol& START() { return "START"_sym; }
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
struct rt::ClassNames<::PDCLREPORT> : ::names::PDCLREPORT {};
