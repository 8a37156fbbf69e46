// Written by cmake/declared_classes.py from src/trade/windows/taxcalcwin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TAXSALESBREAKUP;
class TAXPURCHASEBREAKUP;
class TAXCALCWINDOW;

namespace names {

// TAXSALESBREAKUP: its fields.
struct TAXSALESBREAKUP {
    struct Fld {
        static const ::rt::Symbol& TAXTYPE() { return "TAXTYPE"_sym; }
        static const ::rt::Symbol& SALEAMT() { return "SALEAMT"_sym; }
        static const ::rt::Symbol& PRODDISC() { return "PRODDISC"_sym; }
        static const ::rt::Symbol& CRNOTEAMT() { return "CRNOTEAMT"_sym; }
        static const ::rt::Symbol& BALAMT() { return "BALAMT"_sym; }
        static const ::rt::Symbol& INVDISCAMT() { return "INVDISCAMT"_sym; }
        static const ::rt::Symbol& TAXABLE() { return "TAXABLE"_sym; }
        static const ::rt::Symbol& TAXAMT() { return "TAXAMT"_sym; }
        static const ::rt::Symbol& SCAMT() { return "SCAMT"_sym; }
        static const ::rt::Symbol& LOTDISC() { return "LOTDISC"_sym; }
        static const ::rt::Symbol& TOTALAMT() { return "TOTALAMT"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TAXPURCHASEBREAKUP: its fields.
struct TAXPURCHASEBREAKUP {
    struct Fld {
        static const ::rt::Symbol& TAXTYPE() { return "TAXTYPE"_sym; }
        static const ::rt::Symbol& GAMT() { return "GAMT"_sym; }
        static const ::rt::Symbol& DDAMT() { return "DDAMT"_sym; }
        static const ::rt::Symbol& CDAMT() { return "CDAMT"_sym; }
        static const ::rt::Symbol& DISCAMT() { return "DISCAMT"_sym; }
        static const ::rt::Symbol& TAXABLEAMT() { return "TAXABLEAMT"_sym; }
        static const ::rt::Symbol& TAXAMT() { return "TAXAMT"_sym; }
        static const ::rt::Symbol& SCAMT() { return "SCAMT"_sym; }
        static const ::rt::Symbol& LOTDISC() { return "LOTDISC"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TAXCALCWINDOW: its members, its controls.
struct TAXCALCWINDOW {
    struct Msg {
        static const ::rt::Symbol& OHDR() { return "OHDR"_sym; }
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& INITSITAXLIST() { return "INITSITAXLIST"_sym; }
        static const ::rt::Symbol& INITPITAXLIST() { return "INITPITAXLIST"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& RESIZEBROWSER() { return "RESIZEBROWSER"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCTXTFOOTER() { return "ODCTXTFOOTER"_sym; }
        static const ::rt::Symbol& ODCTAXBREAKUPBROWSER() { return "ODCTAXBREAKUPBROWSER"_sym; }
        static const ::rt::Symbol& ODCTXTCDACAMT() { return "ODCTXTCDACAMT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::TAXSALESBREAKUP> : ::names::TAXSALESBREAKUP {};
template <>
struct rt::ClassNames<::TAXPURCHASEBREAKUP> : ::names::TAXPURCHASEBREAKUP {};
template <>
struct rt::ClassNames<::TAXCALCWINDOW> : ::names::TAXCALCWINDOW {};
