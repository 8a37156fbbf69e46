// Written by cmake/declared_classes.py from src/accounts/windows/cashbook/cashbookwindows.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Gives the three cash book classes compile-time names for the symbols that messages, fields and
// controls are looked up by. Each class has a struct of the same name inside namespace names, and
// the rt::ClassNames specialisations at the end tie the real class to that struct by inheritance.
// The accessors hold no state of the window: each just returns a reference to a symbol, so a
// misspelt accessor fails to compile where a misspelt string would not.
class CASHBOOKBROWSER;
class CASHBOOKWINDOW;
class CASHBOOKDETAILWINDOW;

namespace names {

// CASHBOOKBROWSER: its members, its fields.
struct CASHBOOKBROWSER {
    struct Msg {
        static const ::rt::Symbol& MDATE() { return "MDATE"_sym; }
        static const ::rt::Symbol& RECEIPTFLAG() { return "RECEIPTFLAG"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        // The sign alone does not give the side, as the cash account's line mirrors the party's.
        // EXP with -50 opens payments and S01 with 300 opens receipts, but CASH with -300 is also
        // a receipt.
        static const ::rt::Symbol& SEEK() { return "SEEK"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& CBDATE() { return "CBDATE"_sym; }
    };

    // Declared without a body: the scope can be named, but reaching for a member in it is a
    // compile error.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CASHBOOKWINDOW: its members, its controls.
struct CASHBOOKWINDOW {
    struct Msg {
        // The symbol has no trailing underscore, though the C++ member is ACCOUNT_; GRLEDGER
        // differs from GRLEDGER_ in the same way.
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& GRLEDGER() { return "GRLEDGER"_sym; }
        static const ::rt::Symbol& ISRECEIPTBROWSER() { return "ISRECEIPTBROWSER"_sym; }
        static const ::rt::Symbol& PCBDATE() { return "PCBDATE"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        // Ends in the name of the control it checks, ODCMCBDATE without its ODC; the strip's
        // validators pair with their controls in the same way.
        static const ::rt::Symbol& TBVALID_MCBDATE() { return "TBVALID_MCBDATE"_sym; }
        static const ::rt::Symbol& UPDATEOPENINGCLOSING() { return "UPDATEOPENINGCLOSING"_sym; }
        static const ::rt::Symbol& CHANGEBROWSER() { return "CHANGEBROWSER"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
        static const ::rt::Symbol& TBCANCEL() { return "TBCANCEL"_sym; }
        static const ::rt::Symbol& TBDETAILWINDOWATTOP() { return "TBDETAILWINDOWATTOP"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCTXTDATE() { return "ODCTXTDATE"_sym; }
        static const ::rt::Symbol& ODCMCBDATE() { return "ODCMCBDATE"_sym; }
        static const ::rt::Symbol& ODCTXTCASHBOOK() { return "ODCTXTCASHBOOK"_sym; }
        static const ::rt::Symbol& ODCTXTFINALBALE() { return "ODCTXTFINALBALE"_sym; }
        static const ::rt::Symbol& ODCMCBFINALBAL() { return "ODCMCBFINALBAL"_sym; }
        static const ::rt::Symbol& ODCRECEIPTBROWSER() { return "ODCRECEIPTBROWSER"_sym; }
        static const ::rt::Symbol& ODCPAYMENTBROWSER() { return "ODCPAYMENTBROWSER"_sym; }
        static const ::rt::Symbol& ODCTXTRECEIPT() { return "ODCTXTRECEIPT"_sym; }
        static const ::rt::Symbol& ODCTXTPAYMENT() { return "ODCTXTPAYMENT"_sym; }
        static const ::rt::Symbol& ODCMCBNARRATION() { return "ODCMCBNARRATION"_sym; }
        static const ::rt::Symbol& ODCMCBREFVNO() { return "ODCMCBREFVNO"_sym; }
        static const ::rt::Symbol& ODCTXTCLOSINGBAL() { return "ODCTXTCLOSINGBAL"_sym; }
        // Opening balance plus receipts less payments: 8000 + 1500 + 725.50 - 180 gives 10045.50.
        // Cash in hand is negative in the ledger and shown positive here.
        static const ::rt::Symbol& ODCMCBCLOSINGBAL() { return "ODCMCBCLOSINGBAL"_sym; }
        static const ::rt::Symbol& ODCTXTOPENINGBAL() { return "ODCTXTOPENINGBAL"_sym; }
        static const ::rt::Symbol& ODCMCBOPENINGBAL() { return "ODCMCBOPENINGBAL"_sym; }
        static const ::rt::Symbol& ODCTXTREFVNO() { return "ODCTXTREFVNO"_sym; }
        static const ::rt::Symbol& ODCTXTNARRATION() { return "ODCTXTNARRATION"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// CASHBOOKDETAILWINDOW: its members, its controls.
struct CASHBOOKDETAILWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MGLACISNO() { return "TBSLEVALID_MGLACISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MGLACNAME() { return "TBSLEVALID_MGLACNAME"_sym; }
        // Drops the sign of what was typed, so -999999999.99 stands as 999999999.99, and refuses
        // 1,000,000,000 or more of either sign.
        static const ::rt::Symbol& TBVALID_MGLAMOUNT() { return "TBVALID_MGLAMOUNT"_sym; }
        static const ::rt::Symbol& TBCANCEL() { return "TBCANCEL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMGLACISNO() { return "ODCMGLACISNO"_sym; }
        static const ::rt::Symbol& ODCMGLACNAME() { return "ODCMGLACNAME"_sym; }
        // Shown without a sign on either side; the side gives the sign when the entry is saved, so
        // 45 entered as a payment is stored as -45.
        static const ::rt::Symbol& ODCMGLAMOUNT() { return "ODCMGLAMOUNT"_sym; }
        static const ::rt::Symbol& ODCMGLREFVNO() { return "ODCMGLREFVNO"_sym; }
        // The form has a control of this name too, so a lookup must be made on the right window.
        static const ::rt::Symbol& ODCTXTNARRATION() { return "ODCTXTNARRATION"_sym; }
        static const ::rt::Symbol& ODCTXTACISNO() { return "ODCTXTACISNO"_sym; }
        static const ::rt::Symbol& ODCTXTACNAME() { return "ODCTXTACNAME"_sym; }
        static const ::rt::Symbol& ODCTXTAMOUNT() { return "ODCTXTAMOUNT"_sym; }
        static const ::rt::Symbol& ODCTXTREFVNO() { return "ODCTXTREFVNO"_sym; }
        static const ::rt::Symbol& ODCMACSTATION() { return "ODCMACSTATION"_sym; }
        static const ::rt::Symbol& ODCMACCURBAL() { return "ODCMACCURBAL"_sym; }
        static const ::rt::Symbol& ODCTXTACSTATION() { return "ODCTXTACSTATION"_sym; }
        static const ::rt::Symbol& ODCTXTACCURBAL() { return "ODCTXTACCURBAL"_sym; }
        static const ::rt::Symbol& ODCMVDTLPART() { return "ODCMVDTLPART"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CASHBOOKBROWSER> : ::names::CASHBOOKBROWSER {};
// The leading :: picks the window class, not its namesake in names. A specialisation must be
// declared before anything instantiates the template for that class, so this has to come ahead of
// the class definitions that use RT_CLASS.
template <>
struct rt::ClassNames<::CASHBOOKWINDOW> : ::names::CASHBOOKWINDOW {};
template <>
struct rt::ClassNames<::CASHBOOKDETAILWINDOW> : ::names::CASHBOOKDETAILWINDOW {};
