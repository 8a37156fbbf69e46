// Written by cmake/declared_classes.py from src/accounts/windows/vouchers/chequereturn.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class CHEQUERETURN;

namespace names {

// CHEQUERETURN: its members.
struct CHEQUERETURN {
    struct Msg {
        static const ::rt::Symbol& BANKNAME() { return "BANKNAME"_sym; }
        static const ::rt::Symbol& BANKAC() { return "BANKAC"_sym; }
        static const ::rt::Symbol& ACNAME() { return "ACNAME"_sym; }
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
        static const ::rt::Symbol& VTSERIES() { return "VTSERIES"_sym; }
        static const ::rt::Symbol& VHNO() { return "VHNO"_sym; }
        static const ::rt::Symbol& VHNOCTRL() { return "VHNOCTRL"_sym; }
        static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
        static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
        static const ::rt::Symbol& VHARRAY() { return "VHARRAY"_sym; }
        static const ::rt::Symbol& VHRNGARRAY() { return "VHRNGARRAY"_sym; }
        static const ::rt::Symbol& VTMAC() { return "VTMAC"_sym; }
        static const ::rt::Symbol& VTDRMAC() { return "VTDRMAC"_sym; }
        static const ::rt::Symbol& VTEDITMAC() { return "VTEDITMAC"_sym; }
        static const ::rt::Symbol& MACHINEID() { return "MACHINEID"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& VOUCHERLIST() { return "VOUCHERLIST"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
        static const ::rt::Symbol& POSTVOUCHER() { return "POSTVOUCHER"_sym; }
        static const ::rt::Symbol& VALIDVTSERIES() { return "VALIDVTSERIES"_sym; }
        static const ::rt::Symbol& TBSLEVALID_BANKNAME() { return "TBSLEVALID_BANKNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_ACNAME() { return "TBSLEVALID_ACNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_VTSERIES() { return "TBSLEVALID_VTSERIES"_sym; }
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
        static const ::rt::Symbol& ISAPPENDMODE() { return "ISAPPENDMODE"_sym; }
        static const ::rt::Symbol& APPENDRECORD() { return "APPENDRECORD"_sym; }
        static const ::rt::Symbol& GLOBALUNIQUECHECK() { return "GLOBALUNIQUECHECK"_sym; }
        static const ::rt::Symbol& GLOBALGETVHNO() { return "GLOBALGETVHNO"_sym; }
        static const ::rt::Symbol& GLOBALDELVHNO() { return "GLOBALDELVHNO"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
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
struct rt::ClassNames<::CHEQUERETURN> : ::names::CHEQUERETURN {};
