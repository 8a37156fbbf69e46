// Written by cmake/declared_classes.py from src/accounts/windows/bank/pdcvoucher.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class PDCNUMBERCONTROL;
class PDCVOUCHER;

namespace names {

// PDCNUMBERCONTROL: its members.
struct PDCNUMBERCONTROL {
    struct Msg {
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
        static const ::rt::Symbol& OWNER() { return "OWNER"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PDCVOUCHER: its members.
struct PDCVOUCHER {
    struct Msg {
        static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
        static const ::rt::Symbol& PDCDATE() { return "PDCDATE"_sym; }
        static const ::rt::Symbol& VPDCDATE() { return "VPDCDATE"_sym; }
        static const ::rt::Symbol& VTSERIES() { return "VTSERIES"_sym; }
        static const ::rt::Symbol& VHNO() { return "VHNO"_sym; }
        static const ::rt::Symbol& VHNOCTRL() { return "VHNOCTRL"_sym; }
        static const ::rt::Symbol& BANKNAME() { return "BANKNAME"_sym; }
        static const ::rt::Symbol& BANKAC() { return "BANKAC"_sym; }
        static const ::rt::Symbol& REBATEACNAME() { return "REBATEACNAME"_sym; }
        static const ::rt::Symbol& REBATEAC() { return "REBATEAC"_sym; }
        static const ::rt::Symbol& INTRACNAME() { return "INTRACNAME"_sym; }
        static const ::rt::Symbol& INTRAC() { return "INTRAC"_sym; }
        static const ::rt::Symbol& PDCARRAY() { return "PDCARRAY"_sym; }
        static const ::rt::Symbol& PDCRNGARRAY() { return "PDCRNGARRAY"_sym; }
        static const ::rt::Symbol& PRINTPDC() { return "PRINTPDC"_sym; }
        static const ::rt::Symbol& PDCHDR() { return "PDCHDR"_sym; }
        static const ::rt::Symbol& PDCDTL() { return "PDCDTL"_sym; }
        static const ::rt::Symbol& VHTBL() { return "VHTBL"_sym; }
        static const ::rt::Symbol& GRLEDGER() { return "GRLEDGER"_sym; }
        static const ::rt::Symbol& LINK() { return "LINK"_sym; }
        static const ::rt::Symbol& MVSISNO1() { return "MVSISNO1"_sym; }
        static const ::rt::Symbol& VTMAC() { return "VTMAC"_sym; }
        static const ::rt::Symbol& VTEDITMAC() { return "VTEDITMAC"_sym; }
        static const ::rt::Symbol& MACHINEID() { return "MACHINEID"_sym; }
        static const ::rt::Symbol& MPDCMSR() { return "MPDCMSR"_sym; }
        static const ::rt::Symbol& MFACTOR() { return "MFACTOR"_sym; }
        static const ::rt::Symbol& SHOWALL() { return "SHOWALL"_sym; }
        static const ::rt::Symbol& MSEQLIST() { return "MSEQLIST"_sym; }
        static const ::rt::Symbol& LMODIFY() { return "LMODIFY"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PDCLIST() { return "PDCLIST"_sym; }
        static const ::rt::Symbol& TBSLEVALID_VTSERIES() { return "TBSLEVALID_VTSERIES"_sym; }
        static const ::rt::Symbol& VALIDVTSERIES() { return "VALIDVTSERIES"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& POSTVOUCHER() { return "POSTVOUCHER"_sym; }
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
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
struct rt::ClassNames<::PDCNUMBERCONTROL> : ::names::PDCNUMBERCONTROL {};
template <>
struct rt::ClassNames<::PDCVOUCHER> : ::names::PDCVOUCHER {};
