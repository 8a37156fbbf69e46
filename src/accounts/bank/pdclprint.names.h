// Written by cmake/declared_classes.py from src/accounts/bank/pdclprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/bank/pdclprint.h"
#include "platform/runtime/symbol.h"

// PDCLREPORT: its members.
struct PDCLREPORT::Msg {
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
