// Written by cmake/declared_classes.py from src/accounts/windows/vouchers/voucherform.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Turns the declared names of the voucher form and its line rows into functions that return
// runtime symbols, so that a misspelt name stops the compiler instead of going into a lookup at
// run time. The names are grouped by use into nested scopes, and the specialisations at the end
// pass these scopes by inheritance to the class of the same name. No data is kept here and no
// order of calls is needed. The classes are only declared ahead, which is enough for them to be
// template arguments before their own header defines them.
class VOUCHERLINESERVER;
class VOUCHERWINDOW;

namespace names {

// VOUCHERLINESERVER: its members, its fields.
struct VOUCHERLINESERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    // Columns of the rows that hold the lines until OK. Item numbers survive a removal: with items
    // 129 to 132 entered, taking out the second and third line leaves 129 and 132, not renumbered.
    struct Fld {
        static const ::rt::Symbol& GLVTSERIES() { return "GLVTSERIES"_sym; }
        static const ::rt::Symbol& GLVHNO() { return "GLVHNO"_sym; }
        static const ::rt::Symbol& GLISNO() { return "GLISNO"_sym; }
        static const ::rt::Symbol& GLACISNO() { return "GLACISNO"_sym; }
        static const ::rt::Symbol& GLACNAME() { return "GLACNAME"_sym; }
        static const ::rt::Symbol& GLDRAMOUNT() { return "GLDRAMOUNT"_sym; }
        static const ::rt::Symbol& GLCRAMOUNT() { return "GLCRAMOUNT"_sym; }
        static const ::rt::Symbol& GLREFVNO() { return "GLREFVNO"_sym; }
        static const ::rt::Symbol& GLDUEDATE() { return "GLDUEDATE"_sym; }
        static const ::rt::Symbol& GLAMOUNT() { return "GLAMOUNT"_sym; }
        static const ::rt::Symbol& GLNARR() { return "GLNARR"_sym; }
        static const ::rt::Symbol& GLLINK() { return "GLLINK"_sym; }
        static const ::rt::Symbol& GLLINKED() { return "GLLINKED"_sym; }
        static const ::rt::Symbol& GLCHEQUE() { return "GLCHEQUE"_sym; }
    };

    // Declared without a body because this class has no names of the kind: naming a member of such
    // a scope does not compile.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// VOUCHERWINDOW: its members, its controls.
struct VOUCHERWINDOW {
    // Fields and methods share this one scope. It holds what the class lists in its RT_ macros, so
    // an override such as TBREAD, which is not listed there, has no accessor here.
    struct Msg {
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& VNTYPE() { return "VNTYPE"_sym; }
        static const ::rt::Symbol& MSTDPART() { return "MSTDPART"_sym; }
        static const ::rt::Symbol& MACISNO() { return "MACISNO"_sym; }
        // True when the voucher type debits its master account; the lines then take credits only,
        // as in cash receipts.
        static const ::rt::Symbol& MACDRFLAG() { return "MACDRFLAG"_sym; }
        static const ::rt::Symbol& MACEDIT() { return "MACEDIT"_sym; }
        static const ::rt::Symbol& MVTCRDAYS() { return "MVTCRDAYS"_sym; }
        static const ::rt::Symbol& MRVTYPE() { return "MRVTYPE"_sym; }
        static const ::rt::Symbol& MRVDEC() { return "MRVDEC"_sym; }
        static const ::rt::Symbol& MRVFS() { return "MRVFS"_sym; }
        // Follows the type's reference kind: kind "N" gives "9999999999", ten digits.
        static const ::rt::Symbol& MRVPICT() { return "MRVPICT"_sym; }
        static const ::rt::Symbol& MVSISNO1() { return "MVSISNO1"_sym; }
        static const ::rt::Symbol& MABROWSERSIZE() { return "MABROWSERSIZE"_sym; }
        static const ::rt::Symbol& JVBROWSERSIZE() { return "JVBROWSERSIZE"_sym; }
        // Totals of the entered lines alone, without the master line. A receipt with credits of
        // 100.10, 50.20 and 0.30 has 0 here and 150.60 in MCRAMOUNT.
        static const ::rt::Symbol& MDRAMOUNT() { return "MDRAMOUNT"_sym; }
        static const ::rt::Symbol& MCRAMOUNT() { return "MCRAMOUNT"_sym; }
        static const ::rt::Symbol& MVHAMOUNT() { return "MVHAMOUNT"_sym; }
        static const ::rt::Symbol& ODRCOL() { return "ODRCOL"_sym; }
        static const ::rt::Symbol& OCRCOL() { return "OCRCOL"_sym; }
        static const ::rt::Symbol& PVTSERIES() { return "PVTSERIES"_sym; }
        static const ::rt::Symbol& ODISABLEBRUSH() { return "ODISABLEBRUSH"_sym; }
        static const ::rt::Symbol& LCHQPRMPT() { return "LCHQPRMPT"_sym; }
        static const ::rt::Symbol& AADJUSTLINES() { return "AADJUSTLINES"_sym; }
        // The C++ methods behind this and the next two names end in an underscore (TBAPPEND_), but
        // the message sent does not.
        static const ::rt::Symbol& TBAPPEND() { return "TBAPPEND"_sym; }
        static const ::rt::Symbol& TBMODIFY() { return "TBMODIFY"_sym; }
        static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
        // Takes the number as a number or as text and looks only in the form's own series. With JV
        // 45 open, 44 is refused, 45 is free because it is the form's own voucher, and 46 is free
        // even if series BV has a 46. The table's order and current record must be the same after
        // the check as before it.
        static const ::rt::Symbol& GLOBALUNIQUECHECK() { return "GLOBALUNIQUECHECK"_sym; }
        static const ::rt::Symbol& TBVALID_MVHNO() { return "TBVALID_MVHNO"_sym; }
        static const ::rt::Symbol& VALIDVTSERIES() { return "VALIDVTSERIES"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MVHVTNAME() { return "TBSLEVALID_MVHVTNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MVHMACISNO() { return "TBSLEVALID_MVHMACISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MVHMACNAME() { return "TBSLEVALID_MVHMACNAME"_sym; }
        static const ::rt::Symbol& CALCTOTALS() { return "CALCTOTALS"_sym; }
        static const ::rt::Symbol& UPDATEFOOTER() { return "UPDATEFOOTER"_sym; }
        static const ::rt::Symbol& REFVALUE() { return "REFVALUE"_sym; }
        static const ::rt::Symbol& UPDATEREFNO() { return "UPDATEREFNO"_sym; }
        static const ::rt::Symbol& KEYADJUSTMENT() { return "KEYADJUSTMENT"_sym; }
        static const ::rt::Symbol& KEYF2() { return "KEYF2"_sym; }
        static const ::rt::Symbol& KEYF3() { return "KEYF3"_sym; }
        static const ::rt::Symbol& KEYF6() { return "KEYF6"_sym; }
        static const ::rt::Symbol& TBDETAILWINDOWATTOP() { return "TBDETAILWINDOWATTOP"_sym; }
        static const ::rt::Symbol& TBDETAILWINDOWATTOPONGRID() { return "TBDETAILWINDOWATTOPONGRID"_sym; }
    };

    // The symbols carry the ODC prefix; the tests' dialog driver names the same control without
    // it, MVHNO for ODCMVHNO.
    struct Ctl {
        static const ::rt::Symbol& ODCTXTLINE1() { return "ODCTXTLINE1"_sym; }
        static const ::rt::Symbol& ODCMVHVTSERIES() { return "ODCMVHVTSERIES"_sym; }
        // Must not be blank: the first line is then refused with "Empty Voucher Type", even though
        // series() still answers "JV ".
        static const ::rt::Symbol& ODCMVHVTNAME() { return "ODCMVHVTNAME"_sym; }
        // Its value is numeric, 45, while the stored voucher number is the six-character text
        // "000045".
        static const ::rt::Symbol& ODCMVHNO() { return "ODCMVHNO"_sym; }
        // A new voucher starts with the date of the series' last voucher, not the current date,
        // and the date is kept for the next one after OK.
        static const ::rt::Symbol& ODCMVHDATE() { return "ODCMVHDATE"_sym; }
        static const ::rt::Symbol& ODCMVHREFVNO() { return "ODCMVHREFVNO"_sym; }
        static const ::rt::Symbol& ODCMVHREFDATE() { return "ODCMVHREFDATE"_sym; }
        static const ::rt::Symbol& ODCMVHMACISNO() { return "ODCMVHMACISNO"_sym; }
        static const ::rt::Symbol& ODCMVHMACNAME() { return "ODCMVHMACNAME"_sym; }
        static const ::rt::Symbol& ODCSC_VHDATE() { return "ODCSC_VHDATE"_sym; }
        static const ::rt::Symbol& ODCSC_VHVTSERIES() { return "ODCSC_VHVTSERIES"_sym; }
        static const ::rt::Symbol& ODCSC_VHNO() { return "ODCSC_VHNO"_sym; }
        static const ::rt::Symbol& ODCSC_VHREFVNO() { return "ODCSC_VHREFVNO"_sym; }
        static const ::rt::Symbol& ODCSC_VHREFDATE() { return "ODCSC_VHREFDATE"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCVOUCHERDETAILBROWSER() { return "ODCVOUCHERDETAILBROWSER"_sym; }
        static const ::rt::Symbol& ODCHEADACISNO() { return "ODCHEADACISNO"_sym; }
        static const ::rt::Symbol& ODCHEADACNAME() { return "ODCHEADACNAME"_sym; }
        static const ::rt::Symbol& ODCHEADDRAMOUNT() { return "ODCHEADDRAMOUNT"_sym; }
        static const ::rt::Symbol& ODCHEADCRAMOUNT() { return "ODCHEADCRAMOUNT"_sym; }
        // Its caption comes from the voucher type's prompt, for example "Receipt No" for cash
        // receipts.
        static const ::rt::Symbol& ODCHEADREFNO() { return "ODCHEADREFNO"_sym; }
        static const ::rt::Symbol& ODCHEADDUEDATE() { return "ODCHEADDUEDATE"_sym; }
        static const ::rt::Symbol& ODCTXTNARRATION() { return "ODCTXTNARRATION"_sym; }
        // The master line's amount stands here or in ODCMVHMCRAMOUNT, according to its side, and
        // the other shows 0.00. It follows the lines: cutting a receipt line from 100.10 to 90.10
        // takes 150.60 down to 140.60.
        static const ::rt::Symbol& ODCMVHMDRAMOUNT() { return "ODCMVHMDRAMOUNT"_sym; }
        static const ::rt::Symbol& ODCMVHMCRAMOUNT() { return "ODCMVHMCRAMOUNT"_sym; }
        static const ::rt::Symbol& ODCMVHMREFVNO() { return "ODCMVHMREFVNO"_sym; }
        static const ::rt::Symbol& ODCMVHMDUEDATE() { return "ODCMVHMDUEDATE"_sym; }
        static const ::rt::Symbol& ODCMVHDRPART() { return "ODCMVHDRPART"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::VOUCHERLINESERVER> : ::names::VOUCHERLINESERVER {};
// Has to be seen before anything uses ClassNames for this class, since a specialisation that comes
// after such a use is an error; the form's header therefore includes these names ahead of the
// class. The leading colons tell the global class from the struct of the same name in names.
template <>
struct rt::ClassNames<::VOUCHERWINDOW> : ::names::VOUCHERWINDOW {};
