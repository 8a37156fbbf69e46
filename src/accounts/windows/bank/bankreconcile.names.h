// Written by cmake/declared_classes.py from src/accounts/windows/bank/bankreconcile.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Gives the member and control names of the bank reconciliation list and of its line form as
// runtime symbols. Each function hands out the symbol of one literal, so a misspelt function name
// stops the build, where a misspelt string would only fail when it is looked up. The two
// specialisations of rt::ClassNames at the end tie each struct's scopes to the class of the same
// name. Forward declarations of the classes are enough for that, which lets the classes' own
// header include these names before it defines the classes.
class BANKRECONCILEBROWSER;
class BANKRECONCILEWINDOW;

namespace names {

// BANKRECONCILEBROWSER: its members, its controls.
struct BANKRECONCILEBROWSER {
    // Methods and data members stand side by side here: bankreconcile_test.cpp assigns MACOPBAL as
    // a plain member but sends TBORDER as a message. The functions return by reference, so the
    // _sym literal has to yield a reference to a symbol that lasts; a literal yielding a value
    // would leave callers with a dangling reference.
    struct Msg {
        static const ::rt::Symbol& BLEDGER() { return "BLEDGER"_sym; }
        static const ::rt::Symbol& LFIRSTTIME() { return "LFIRSTTIME"_sym; }
        static const ::rt::Symbol& MACOPBAL() { return "MACOPBAL"_sym; }
        static const ::rt::Symbol& LEDGEROPBAL() { return "LEDGEROPBAL"_sym; }
        static const ::rt::Symbol& LEDGERBAL() { return "LEDGERBAL"_sym; }
        static const ::rt::Symbol& BANKOPBAL() { return "BANKOPBAL"_sym; }
        static const ::rt::Symbol& BANKBAL() { return "BANKBAL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& ADDOTHERCONTROLS() { return "ADDOTHERCONTROLS"_sym; }
        static const ::rt::Symbol& TBTOOLBARSHOW() { return "TBTOOLBARSHOW"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MACISNO() { return "TBSLEVALID_MACISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MACNAME() { return "TBSLEVALID_MACNAME"_sym; }
        // Asks its question before it copies. Answered No, it brings in nothing and still returns
        // true, so a true result is no proof that lines were updated.
        static const ::rt::Symbol& PBUPDATE() { return "PBUPDATE"_sym; }
        static const ::rt::Symbol& PBINTCALC() { return "PBINTCALC"_sym; }
        static const ::rt::Symbol& SETSCOPE() { return "SETSCOPE"_sym; }
        static const ::rt::Symbol& CALCBALANCE() { return "CALCBALANCE"_sym; }
        static const ::rt::Symbol& UPDATEFOOTER() { return "UPDATEFOOTER"_sym; }
        // Works as a switch: the first send puts the lines in bank date order, with uncleared
        // lines in front because their date is empty, and the next one returns to voucher dates.
        // The caption of ODCGBDATE follows it.
        static const ::rt::Symbol& TBORDER() { return "TBORDER"_sym; }
        static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
        static const ::rt::Symbol& UPDATEBLEDGER() { return "UPDATEBLEDGER"_sym; }
    };

    // The text of each symbol is the key by which a control is fetched from the window, as the
    // test does with rt::access, so it has to match the control's name exactly.
    struct Ctl {
        static const ::rt::Symbol& ODCBROWSER() { return "ODCBROWSER"_sym; }
        static const ::rt::Symbol& ODCSELECTIONSLE() { return "ODCSELECTIONSLE"_sym; }
        static const ::rt::Symbol& ODCGBDATE() { return "ODCGBDATE"_sym; }
        static const ::rt::Symbol& ODCTXTFROM() { return "ODCTXTFROM"_sym; }
        static const ::rt::Symbol& ODCMFROMDATE() { return "ODCMFROMDATE"_sym; }
        static const ::rt::Symbol& ODCTXTTO() { return "ODCTXTTO"_sym; }
        static const ::rt::Symbol& ODCMTODATE() { return "ODCMTODATE"_sym; }
        static const ::rt::Symbol& ODCTXTACNAME() { return "ODCTXTACNAME"_sym; }
        static const ::rt::Symbol& ODCMACISNO() { return "ODCMACISNO"_sym; }
        static const ::rt::Symbol& ODCMACNAME() { return "ODCMACNAME"_sym; }
        static const ::rt::Symbol& ODCTXTACOPBAL() { return "ODCTXTACOPBAL"_sym; }
        static const ::rt::Symbol& ODCMACOPBAL() { return "ODCMACOPBAL"_sym; }
        static const ::rt::Symbol& ODCTXTBANKOPBAL() { return "ODCTXTBANKOPBAL"_sym; }
        static const ::rt::Symbol& ODCMBANKOPBAL() { return "ODCMBANKOPBAL"_sym; }
        static const ::rt::Symbol& OCCPBUPDATE() { return "OCCPBUPDATE"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBINTCALC() { return "OCCPBINTCALC"_sym; }
        static const ::rt::Symbol& ODCTXTBANKBAL() { return "ODCTXTBANKBAL"_sym; }
        // Shown from the bank's side, so its mark is the reverse of the ledger's. An opening of
        // -1000 reads 1000.00 Cr, and giving a 500 deposit its bank date makes it 1500.00 Cr.
        static const ::rt::Symbol& ODCMBANKBAL() { return "ODCMBANKBAL"_sym; }
        static const ::rt::Symbol& ODCTXTLEDGERBAL() { return "ODCTXTLEDGERBAL"_sym; }
        // Counts the period's vouchers whether cleared or not: 1000 Dr with deposits of 500 and
        // 300 and a cheque of 200 gives 1600.00 Dr. Entering a bank date leaves it unchanged.
        static const ::rt::Symbol& ODCMLEDGERBAL() { return "ODCMLEDGERBAL"_sym; }
    };

    // Declared without a definition because the class has no names of these kinds. A use of one
    // through this struct then fails to compile.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// BANKRECONCILEWINDOW: its members, its controls.
struct BANKRECONCILEWINDOW {
    struct Msg {
        static const ::rt::Symbol& PLEDGERBAL() { return "PLEDGERBAL"_sym; }
        static const ::rt::Symbol& PBANKBAL() { return "PBANKBAL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& TBINIT() { return "TBINIT"_sym; }
        static const ::rt::Symbol& TBREAD() { return "TBREAD"_sym; }
        static const ::rt::Symbol& TBFORMAT() { return "TBFORMAT"_sym; }
        static const ::rt::Symbol& TBSETFOCUS() { return "TBSETFOCUS"_sym; }
        // Answers with the refusal's text, or an empty text when the line may be saved. One of the
        // two dates is enough: a bank-only line passes with just its bank date.
        static const ::rt::Symbol& TBVALIDATERECORD() { return "TBVALIDATERECORD"_sym; }
        static const ::rt::Symbol& TBUPDATE() { return "TBUPDATE"_sym; }
        static const ::rt::Symbol& TBDELETE() { return "TBDELETE"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCTXTVHNO() { return "ODCTXTVHNO"_sym; }
        static const ::rt::Symbol& ODCMGLVTSERIES() { return "ODCMGLVTSERIES"_sym; }
        static const ::rt::Symbol& ODCTXTDASH() { return "ODCTXTDASH"_sym; }
        static const ::rt::Symbol& ODCMGLVHNO() { return "ODCMGLVHNO"_sym; }
        static const ::rt::Symbol& ODCTXTDATE() { return "ODCTXTDATE"_sym; }
        static const ::rt::Symbol& ODCMGLDATE() { return "ODCMGLDATE"_sym; }
        static const ::rt::Symbol& ODCTXTAMOUNT() { return "ODCTXTAMOUNT"_sym; }
        static const ::rt::Symbol& ODCMGLAMOUNT() { return "ODCMGLAMOUNT"_sym; }
        // Carries the sign of the amount as text: a stored -500 shows as Dr, and 25 entered with
        // Cr is saved as +25.
        static const ::rt::Symbol& ODCMCRDRFLAG() { return "ODCMCRDRFLAG"_sym; }
        static const ::rt::Symbol& OCCMCRDRFLAGCR() { return "OCCMCRDRFLAGCR"_sym; }
        static const ::rt::Symbol& OCCMCRDRFLAGDR() { return "OCCMCRDRFLAGDR"_sym; }
        static const ::rt::Symbol& ODCTXTREFVNO() { return "ODCTXTREFVNO"_sym; }
        static const ::rt::Symbol& ODCMGLREFVNO() { return "ODCMGLREFVNO"_sym; }
        static const ::rt::Symbol& ODCTXTEFFDATE() { return "ODCTXTEFFDATE"_sym; }
        static const ::rt::Symbol& ODCMGLDUEDATE() { return "ODCMGLDUEDATE"_sym; }
        static const ::rt::Symbol& ODCTXTBDATE() { return "ODCTXTBDATE"_sym; }
        // Stays enabled on a line that came from the books, while ODCMGLAMOUNT is disabled there.
        static const ::rt::Symbol& ODCMGLBDATE() { return "ODCMGLBDATE"_sym; }
        static const ::rt::Symbol& ODCTXTNARRATION() { return "ODCTXTNARRATION"_sym; }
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
struct rt::ClassNames<::BANKRECONCILEBROWSER> : ::names::BANKRECONCILEBROWSER {};
// The leading :: picks the real class, since names holds a struct of the same name. The
// specialisation has to be seen before anything uses ClassNames for this class.
template <>
struct rt::ClassNames<::BANKRECONCILEWINDOW> : ::names::BANKRECONCILEWINDOW {};
