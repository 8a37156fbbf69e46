// Written by cmake/declared_classes.py from src/accounts/windows/tax/vatpayment.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class VATPAYMENTBROWSER;
class VATPAYMENTWINDOW;

namespace names {

// VATPAYMENTBROWSER: its members.
struct VATPAYMENTBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& GETBROWSERCOL() { return "GETBROWSERCOL"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// VATPAYMENTWINDOW: its members, its controls.
struct VATPAYMENTWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBINIT() { return "TBINIT"_sym; }
        static const ::rt::Symbol& TBREAD() { return "TBREAD"_sym; }
        static const ::rt::Symbol& TBUPDATE() { return "TBUPDATE"_sym; }
        static const ::rt::Symbol& TBFORMLOAD() { return "TBFORMLOAD"_sym; }
        static const ::rt::Symbol& TBFORMUNLOAD() { return "TBFORMUNLOAD"_sym; }
        static const ::rt::Symbol& GLOBALUNIQUECHECK() { return "GLOBALUNIQUECHECK"_sym; }
        static const ::rt::Symbol& TBVALID_MDPDATE() { return "TBVALID_MDPDATE"_sym; }
        static const ::rt::Symbol& TBVALID_MDUEDATE() { return "TBVALID_MDUEDATE"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MACISNO() { return "TBSLEVALID_MACISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MACNAME() { return "TBSLEVALID_MACNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MVHVTNAME() { return "TBSLEVALID_MVHVTNAME"_sym; }
        static const ::rt::Symbol& PBCREATEVOUCHER() { return "PBCREATEVOUCHER"_sym; }
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMENTRYNO() { return "ODCMENTRYNO"_sym; }
        static const ::rt::Symbol& ODCMCHALLANNO() { return "ODCMCHALLANNO"_sym; }
        static const ::rt::Symbol& ODCMFROMDATE() { return "ODCMFROMDATE"_sym; }
        static const ::rt::Symbol& ODCMTODATE() { return "ODCMTODATE"_sym; }
        static const ::rt::Symbol& ODCMDUEDATE() { return "ODCMDUEDATE"_sym; }
        static const ::rt::Symbol& ODCMDPDATE() { return "ODCMDPDATE"_sym; }
        static const ::rt::Symbol& ODCMTAXDUE() { return "ODCMTAXDUE"_sym; }
        static const ::rt::Symbol& ODCMDPAMT() { return "ODCMDPAMT"_sym; }
        static const ::rt::Symbol& ODCMDELAY() { return "ODCMDELAY"_sym; }
        static const ::rt::Symbol& ODCMLATEFEE() { return "ODCMLATEFEE"_sym; }
        static const ::rt::Symbol& ODCMINTDATE() { return "ODCMINTDATE"_sym; }
        static const ::rt::Symbol& ODCMINTPAY() { return "ODCMINTPAY"_sym; }
        static const ::rt::Symbol& ODCMACISNO() { return "ODCMACISNO"_sym; }
        static const ::rt::Symbol& ODCMACNAME() { return "ODCMACNAME"_sym; }
        static const ::rt::Symbol& ODCMBRANCH() { return "ODCMBRANCH"_sym; }
        static const ::rt::Symbol& ODCMTREASURY() { return "ODCMTREASURY"_sym; }
        static const ::rt::Symbol& ODCMREMARK() { return "ODCMREMARK"_sym; }
        static const ::rt::Symbol& ODCMVHVTSERIES() { return "ODCMVHVTSERIES"_sym; }
        static const ::rt::Symbol& ODCMVHVTNAME() { return "ODCMVHVTNAME"_sym; }
        static const ::rt::Symbol& ODCSC_VHVTSERIES() { return "ODCSC_VHVTSERIES"_sym; }
        static const ::rt::Symbol& OCCPBCREATEVOUCHER() { return "OCCPBCREATEVOUCHER"_sym; }
        static const ::rt::Symbol& ODCMVTSR() { return "ODCMVTSR"_sym; }
        static const ::rt::Symbol& ODCMVTNO() { return "ODCMVTNO"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::VATPAYMENTBROWSER> : ::names::VATPAYMENTBROWSER {};
template <>
struct rt::ClassNames<::VATPAYMENTWINDOW> : ::names::VATPAYMENTWINDOW {};
