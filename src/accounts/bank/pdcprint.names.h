// Written by cmake/declared_classes.py from src/accounts/bank/pdcprint.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class PDCREPORT;

namespace names {

// PDCREPORT: its members.
struct PDCREPORT {
    struct Msg {
        static const ::rt::Symbol& OPDCHDR() { return "OPDCHDR"_sym; }
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& SRNOCOL() { return "SRNOCOL"_sym; }
        static const ::rt::Symbol& SNOCOL() { return "SNOCOL"_sym; }
        static const ::rt::Symbol& ENTDTCOL() { return "ENTDTCOL"_sym; }
        static const ::rt::Symbol& CHQNOCOL() { return "CHQNOCOL"_sym; }
        static const ::rt::Symbol& CHQDTCOL() { return "CHQDTCOL"_sym; }
        static const ::rt::Symbol& BANKCOL() { return "BANKCOL"_sym; }
        static const ::rt::Symbol& ACNAMECOL() { return "ACNAMECOL"_sym; }
        static const ::rt::Symbol& CHQAMTCOL() { return "CHQAMTCOL"_sym; }
        static const ::rt::Symbol& VHNOCOL() { return "VHNOCOL"_sym; }
        static const ::rt::Symbol& PDCARRAY() { return "PDCARRAY"_sym; }
        static const ::rt::Symbol& LSHOWPARAM() { return "LSHOWPARAM"_sym; }
        static const ::rt::Symbol& PRINTDT() { return "PRINTDT"_sym; }
        static const ::rt::Symbol& BANKNAME() { return "BANKNAME"_sym; }
        static const ::rt::Symbol& CONSENTDT() { return "CONSENTDT"_sym; }
        static const ::rt::Symbol& ACFLGARRAY() { return "ACFLGARRAY"_sym; }
        static const ::rt::Symbol& ACCWISE() { return "ACCWISE"_sym; }
        static const ::rt::Symbol& MPDCSR() { return "MPDCSR"_sym; }
        static const ::rt::Symbol& LPRINTDTL() { return "LPRINTDTL"_sym; }
        static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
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
struct rt::ClassNames<::PDCREPORT> : ::names::PDCREPORT {};
