// Written by cmake/declared_classes.py from src/accounts/windows/inquiry/inquirytran.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Gives the C++ code a checked spelling for the symbols by which members, fields and controls are
// reached at run time: each function returns the symbol whose text is its own name. The functions
// sit in one scope per class and kind, and the ClassNames specialisations at the end pass those
// scopes on to the classes by inheritance. Nothing here holds state. Function name and quoted text
// have to stay equal, since the tests write the same symbols directly, as in "SHOWDETAILS"_sym.
class DAILYBALSERVER;
// An incomplete type is enough here, because the class serves just as a template argument below.
// This global class and the struct of the same name inside namespace names are two different
// types.
class INQUIRETRANROWSERVER;
class INQUIRETRANWINDOW;

namespace names {

// DAILYBALSERVER: its members, its fields.
struct DAILYBALSERVER {
    // Functions defined inside a class are implicitly inline, so several source files can include
    // this header without duplicate definitions.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& COL1() { return "COL1"_sym; }
        static const ::rt::Symbol& COL2() { return "COL2"_sym; }
        static const ::rt::Symbol& COL3() { return "COL3"_sym; }
        static const ::rt::Symbol& COL4() { return "COL4"_sym; }
        static const ::rt::Symbol& COL5() { return "COL5"_sym; }
    };

    // Declared without a body because the class has no names of this kind. Using a name from it,
    // such as Ctl::COL1(), stops the build instead of finding some other Ctl in an outer scope.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// INQUIRETRANROWSERVER: its members, its fields.
struct INQUIRETRANROWSERVER {
    // INIT has the same text here as in DAILYBALSERVER. The scopes separate the C++ names, not the
    // symbols' text.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& NRECNO() { return "NRECNO"_sym; }
        static const ::rt::Symbol& GLDATE() { return "GLDATE"_sym; }
        static const ::rt::Symbol& GLVOUCHERNO() { return "GLVOUCHERNO"_sym; }
        static const ::rt::Symbol& GLREFVNO() { return "GLREFVNO"_sym; }
        static const ::rt::Symbol& GLDRAMOUNT() { return "GLDRAMOUNT"_sym; }
        static const ::rt::Symbol& GLCRAMOUNT() { return "GLCRAMOUNT"_sym; }
        static const ::rt::Symbol& GLNARRATION() { return "GLNARRATION"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// INQUIRETRANWINDOW: its members, its controls.
struct INQUIRETRANWINDOW {
    // Holds data members and methods alike: the tests read BROWSEROPT and BALARRAY as members and
    // send SHOWDETAILS and CHANGEPARAM as messages.
    struct Msg {
        static const ::rt::Symbol& STABLE() { return "STABLE"_sym; }
        static const ::rt::Symbol& CURRENTBROWSER() { return "CURRENTBROWSER"_sym; }
        static const ::rt::Symbol& CALLINGWINDOW() { return "CALLINGWINDOW"_sym; }
        static const ::rt::Symbol& TOTNOCOL() { return "TOTNOCOL"_sym; }
        static const ::rt::Symbol& TOTDRCOL() { return "TOTDRCOL"_sym; }
        static const ::rt::Symbol& TOTCRCOL() { return "TOTCRCOL"_sym; }
        // One row per day on which the account has lines, not one per line: eight lines on 5, 8,
        // 10 and 20 April and 2 May give 5 rows.
        static const ::rt::Symbol& BALARRAY() { return "BALARRAY"_sym; }
        // Has twelve rows after PBMONTHLYTOT even when the ledger has lines in April and May
        // alone.
        static const ::rt::Symbol& MNARRAY() { return "MNARRAY"_sym; }
        static const ::rt::Symbol& MNACARRAY() { return "MNACARRAY"_sym; }
        static const ::rt::Symbol& TOTALCOL() { return "TOTALCOL"_sym; }
        static const ::rt::Symbol& TOTALDEBITCOL() { return "TOTALDEBITCOL"_sym; }
        static const ::rt::Symbol& TOTALCREDITCOL() { return "TOTALCREDITCOL"_sym; }
        // Tells which view is shown: 1 the ledger lines, 2 the daily balances, 3 the monthly
        // totals, 4 the flow by account that F5 starts. Esc or CHANGEBROWSER leads from a balance
        // view back to 1.
        static const ::rt::Symbol& BROWSEROPT() { return "BROWSEROPT"_sym; }
        // True when SHOWDETAILS runs with an account filled in, false when it is blank. When
        // false, the account shown follows the line under the cursor.
        static const ::rt::Symbol& LFORONEACCOUNT() { return "LFORONEACCOUNT"_sym; }
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& SHOWDETAILS() { return "SHOWDETAILS"_sym; }
        static const ::rt::Symbol& TBSHOW() { return "TBSHOW"_sym; }
        static const ::rt::Symbol& UPDATEFOOTER() { return "UPDATEFOOTER"_sym; }
        static const ::rt::Symbol& CELLSELECT() { return "CELLSELECT"_sym; }
        static const ::rt::Symbol& CHANGEBROWSER() { return "CHANGEBROWSER"_sym; }
        static const ::rt::Symbol& ENADISCONTROLS() { return "ENADISCONTROLS"_sym; }
        // Returns from the details to the query and clears the account, unless another window
        // opened this one for an account: then the account stays and its two lookups remain
        // disabled.
        static const ::rt::Symbol& CHANGEPARAM() { return "CHANGEPARAM"_sym; }
        static const ::rt::Symbol& PBDAILYBAL() { return "PBDAILYBAL"_sym; }
        static const ::rt::Symbol& FOOTERTOTAL() { return "FOOTERTOTAL"_sym; }
        static const ::rt::Symbol& PBMONTHLYTOT() { return "PBMONTHLYTOT"_sym; }
        static const ::rt::Symbol& CLASSIFIED_TOTALS() { return "CLASSIFIED_TOTALS"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
        static const ::rt::Symbol& PBACWISE() { return "PBACWISE"_sym; }
        static const ::rt::Symbol& PBGPWISE() { return "PBGPWISE"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MACNAME() { return "TBSLEVALID_MACNAME"_sym; }
        static const ::rt::Symbol& PBPRINT() { return "PBPRINT"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MACISNO() { return "TBSLEVALID_MACISNO"_sym; }
        static const ::rt::Symbol& ENADISBUTTONS() { return "ENADISBUTTONS"_sym; }
        static const ::rt::Symbol& FILLBALANCE() { return "FILLBALANCE"_sym; }
    };

    // Control symbols carry a prefix that the test robot's keys leave out: OCCCHANGEBROWSER is the
    // button clicked as "CHANGEBROWSER", which is also the text of the message in Msg.
    struct Ctl {
        // The value is padded with blanks to seven characters, as in "P 1    "; a cleared account
        // is seven blanks, not an empty string.
        static const ::rt::Symbol& ODCMACISNO() { return "ODCMACISNO"_sym; }
        static const ::rt::Symbol& ODCMACNAME() { return "ODCMACNAME"_sym; }
        static const ::rt::Symbol& ODCCOMPARISON1() { return "ODCCOMPARISON1"_sym; }
        static const ::rt::Symbol& ODCCOMPARISON2() { return "ODCCOMPARISON2"_sym; }
        static const ::rt::Symbol& ODCMDATE1() { return "ODCMDATE1"_sym; }
        static const ::rt::Symbol& ODCMDATE2() { return "ODCMDATE2"_sym; }
        static const ::rt::Symbol& ODCMVTYPE1() { return "ODCMVTYPE1"_sym; }
        static const ::rt::Symbol& ODCMVTYPE2() { return "ODCMVTYPE2"_sym; }
        // Follows the voucher type beside it: choosing "Journal" enables this edit, choosing the
        // blank type disables it.
        static const ::rt::Symbol& ODCMVNO1() { return "ODCMVNO1"_sym; }
        static const ::rt::Symbol& ODCMVNO2() { return "ODCMVNO2"_sym; }
        static const ::rt::Symbol& ODCMREFVNO1() { return "ODCMREFVNO1"_sym; }
        static const ::rt::Symbol& ODCMREFVNO2() { return "ODCMREFVNO2"_sym; }
        static const ::rt::Symbol& ODCMDEBITAMT1() { return "ODCMDEBITAMT1"_sym; }
        static const ::rt::Symbol& ODCMDEBITAMT2() { return "ODCMDEBITAMT2"_sym; }
        static const ::rt::Symbol& ODCMCREDITAMT1() { return "ODCMCREDITAMT1"_sym; }
        static const ::rt::Symbol& ODCMCREDITAMT2() { return "ODCMCREDITAMT2"_sym; }
        static const ::rt::Symbol& ODCCOMPNARRATION() { return "ODCCOMPNARRATION"_sym; }
        static const ::rt::Symbol& ODCMNARRATION() { return "ODCMNARRATION"_sym; }
        static const ::rt::Symbol& OCCSHOWDETAILS() { return "OCCSHOWDETAILS"_sym; }
        static const ::rt::Symbol& ODCFTTRAN() { return "ODCFTTRAN"_sym; }
        static const ::rt::Symbol& ODCFTLINE1() { return "ODCFTLINE1"_sym; }
        static const ::rt::Symbol& ODCFTDATE() { return "ODCFTDATE"_sym; }
        static const ::rt::Symbol& ODCFTVOUCHERNO() { return "ODCFTVOUCHERNO"_sym; }
        static const ::rt::Symbol& ODCFTREFVNO() { return "ODCFTREFVNO"_sym; }
        static const ::rt::Symbol& ODCFTDEBITAMT() { return "ODCFTDEBITAMT"_sym; }
        static const ::rt::Symbol& ODCFTCREDITAMT() { return "ODCFTCREDITAMT"_sym; }
        static const ::rt::Symbol& ODCFTNARRATION() { return "ODCFTNARRATION"_sym; }
        static const ::rt::Symbol& ODCFTLINE2() { return "ODCFTLINE2"_sym; }
        static const ::rt::Symbol& ODCFTSEP1() { return "ODCFTSEP1"_sym; }
        static const ::rt::Symbol& ODCFTSEP2() { return "ODCFTSEP2"_sym; }
        static const ::rt::Symbol& ODCFTOPBAL() { return "ODCFTOPBAL"_sym; }
        static const ::rt::Symbol& ODCMOPBAL() { return "ODCMOPBAL"_sym; }
        static const ::rt::Symbol& ODCFTCURBAL() { return "ODCFTCURBAL"_sym; }
        // Debits are negative in the ledger and shown unsigned with "Dr": -2000 opening, then
        // -1000, +600 and -400, makes -2800, shown as 2800.00 Dr.
        static const ::rt::Symbol& ODCMCURBAL() { return "ODCMCURBAL"_sym; }
        static const ::rt::Symbol& ODCTRANSACTIONDETAIL() { return "ODCTRANSACTIONDETAIL"_sym; }
        // Takes the place of ODCTRANSACTIONDETAIL on the window, so showing one grid goes with
        // hiding the other.
        static const ::rt::Symbol& ODCBALANCEDETAIL() { return "ODCBALANCEDETAIL"_sym; }
        static const ::rt::Symbol& OCCCHANGEPARAM() { return "OCCCHANGEPARAM"_sym; }
        static const ::rt::Symbol& ODCGROUPDETAIL() { return "ODCGROUPDETAIL"_sym; }
        static const ::rt::Symbol& ODCGROUPPARAM() { return "ODCGROUPPARAM"_sym; }
        static const ::rt::Symbol& OCCPBDAILYBAL() { return "OCCPBDAILYBAL"_sym; }
        static const ::rt::Symbol& OCCPBMONTHLYTOT() { return "OCCPBMONTHLYTOT"_sym; }
        static const ::rt::Symbol& OCCPBACWISE() { return "OCCPBACWISE"_sym; }
        static const ::rt::Symbol& OCCPBGPWISE() { return "OCCPBGPWISE"_sym; }
        static const ::rt::Symbol& OCCCHANGEBROWSER() { return "OCCCHANGEBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBPRINT() { return "OCCPBPRINT"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCCMBBAL() { return "ODCCMBBAL"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::DAILYBALSERVER> : ::names::DAILYBALSERVER {};
// A specialisation has to be declared before the first use that would instantiate the general
// template for the class, so this header must come ahead of the class definitions.
template <>
struct rt::ClassNames<::INQUIRETRANROWSERVER> : ::names::INQUIRETRANROWSERVER {};
// The leading :: tells the two types apart: ::INQUIRETRANWINDOW is the window class,
// ::names::INQUIRETRANWINDOW the struct with its scopes.
template <>
struct rt::ClassNames<::INQUIRETRANWINDOW> : ::names::INQUIRETRANWINDOW {};
