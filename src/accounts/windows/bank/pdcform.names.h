// Written by cmake/declared_classes.py from src/accounts/windows/bank/pdcform.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Turns the run-time names of the three cheque classes into C++ functions, so that a misspelled
// member or control stops the build, where a misspelled string literal would be met only when the
// program runs. The classes are only declared here, as a template argument may be an incomplete
// type. Each has a struct of the same name in namespace names holding its scopes, and a
// specialization of rt::ClassNames at the end derives from that struct and so passes the scopes
// on. Nothing here keeps state; each function just returns the symbol spelled like itself.
class PDCHDRWINDOW;
class BILLNOARRAYSLE;
class PDCDTLWINDOW;

namespace names {

// PDCHDRWINDOW: its members, its controls.
struct PDCHDRWINDOW {
    // The entries follow the RT_IVAR, RT_ACCESS and RT_METHOD lists of the class in that order,
    // with further names after them. Each function returns a reference, so the _sym literal must
    // yield a symbol that outlives the call.
    struct Msg {
        static const ::rt::Symbol& MPDCSR() { return "MPDCSR"_sym; }
        static const ::rt::Symbol& MFACTOR() { return "MFACTOR"_sym; }
        static const ::rt::Symbol& LALLOWMODIFY() { return "LALLOWMODIFY"_sym; }
        static const ::rt::Symbol& MACISNO() { return "MACISNO"_sym; }
        static const ::rt::Symbol& PACISNO() { return "PACISNO"_sym; }
        static const ::rt::Symbol& ABILLARRAY() { return "ABILLARRAY"_sym; }
        static const ::rt::Symbol& LPREPBLARRAY() { return "LPREPBLARRAY"_sym; }
        static const ::rt::Symbol& TOTBILLAMT() { return "TOTBILLAMT"_sym; }
        static const ::rt::Symbol& TOTDUEAMT() { return "TOTDUEAMT"_sym; }
        // A running total over the bills accepted: a cheque of 5000.00 that settles 3200.00 and
        // then 1800.00 takes it to 3200 and then 5000, at which point the cheque is used up.
        static const ::rt::Symbol& TOTRECDAMT() { return "TOTRECDAMT"_sym; }
        static const ::rt::Symbol& TOTREBATE() { return "TOTREBATE"_sym; }
        static const ::rt::Symbol& TOTINTR() { return "TOTINTR"_sym; }
        // Listed under RT_ACCESS, not RT_IVAR: the value comes from a method when it is read, and
        // there is no field behind it.
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
        static const ::rt::Symbol& TBADD() { return "TBADD"_sym; }
        static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
        static const ::rt::Symbol& GLOBALUNIQUECHECK() { return "GLOBALUNIQUECHECK"_sym; }
        // Has to run again after the type control is changed from code: with type O the detail
        // becomes optional and TBADD inactive, and with B both are reversed.
        static const ::rt::Symbol& HIDESHOW() { return "HIDESHOW"_sym; }
        static const ::rt::Symbol& TBVALID_MACISNO() { return "TBVALID_MACISNO"_sym; }
        static const ::rt::Symbol& TBVALID_PDCSEQNO() { return "TBVALID_PDCSEQNO"_sym; }
        // The answer for zero depends on the side: a receipt refuses an empty amount on leaving
        // the field, while an issue lets it pass.
        static const ::rt::Symbol& TBVALID_PDCAMTRECD() { return "TBVALID_PDCAMTRECD"_sym; }
        static const ::rt::Symbol& TBVALID_PDCINTR() { return "TBVALID_PDCINTR"_sym; }
        static const ::rt::Symbol& TBVALID_PDCREBATE() { return "TBVALID_PDCREBATE"_sym; }
        // Shares its ending with the control ODCPDCACISNO, so the two names have to change
        // together. The tests send it as TbSLEValid_PDCACISNO and expect it to be answered.
        static const ::rt::Symbol& TBSLEVALID_PDCACISNO() { return "TBSLEVALID_PDCACISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_PDCACNAME() { return "TBSLEVALID_PDCACNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MCHEQUELIST() { return "TBSLEVALID_MCHEQUELIST"_sym; }
        static const ::rt::Symbol& PREPBILLARRAYBYPDCDTL() { return "PREPBILLARRAYBYPDCDTL"_sym; }
        static const ::rt::Symbol& FILLPDCBROWSER() { return "FILLPDCBROWSER"_sym; }
        static const ::rt::Symbol& CALCPD2TOTAL() { return "CALCPD2TOTAL"_sym; }
        // This name and the two after it stand in none of the class's RT_ lists, though
        // PREPBLARRAY and UPDATEFOOTER are C++ methods of it.
        static const ::rt::Symbol& TBDETAILWINDOWATTOP() { return "TBDETAILWINDOWATTOP"_sym; }
        static const ::rt::Symbol& PREPBLARRAY() { return "PREPBLARRAY"_sym; }
        static const ::rt::Symbol& UPDATEFOOTER() { return "UPDATEFOOTER"_sym; }
    };

    struct Ctl {
        // Proposed for a new cheque by its own side: with receipt 12 and issue 40 saved, a receipt
        // gets 13 and an issue 41. While another station holds an unsaved 13, the next receipt
        // gets 14.
        static const ::rt::Symbol& ODCPDCSEQNO() { return "ODCPDCSEQNO"_sym; }
        static const ::rt::Symbol& ODCPDCSEQNO1() { return "ODCPDCSEQNO1"_sym; }
        static const ::rt::Symbol& ODCPDCSEQNO2() { return "ODCPDCSEQNO2"_sym; }
        static const ::rt::Symbol& ODCPDCSEQNO3() { return "ODCPDCSEQNO3"_sym; }
        static const ::rt::Symbol& ODCPDCSEQNO4() { return "ODCPDCSEQNO4"_sym; }
        static const ::rt::Symbol& ODCPDCDATE() { return "ODCPDCDATE"_sym; }
        static const ::rt::Symbol& ODCPDCACISNO() { return "ODCPDCACISNO"_sym; }
        static const ::rt::Symbol& ODCTXTLINE() { return "ODCTXTLINE"_sym; }
        static const ::rt::Symbol& ODCPDCACNAME() { return "ODCPDCACNAME"_sym; }
        static const ::rt::Symbol& ODCPDCTYPE() { return "ODCPDCTYPE"_sym; }
        static const ::rt::Symbol& ODCPDCAMTRECD() { return "ODCPDCAMTRECD"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCPDCCHQNO() { return "ODCPDCCHQNO"_sym; }
        static const ::rt::Symbol& ODCMCHEQUELIST() { return "ODCMCHEQUELIST"_sym; }
        static const ::rt::Symbol& ODCPDCCHQDT() { return "ODCPDCCHQDT"_sym; }
        static const ::rt::Symbol& ODCPDCBANK() { return "ODCPDCBANK"_sym; }
        static const ::rt::Symbol& ODCPDCBROWSER() { return "ODCPDCBROWSER"_sym; }
        static const ::rt::Symbol& ODCPDCREBATE() { return "ODCPDCREBATE"_sym; }
        static const ::rt::Symbol& ODCPDCINTR() { return "ODCPDCINTR"_sym; }
        // A negative value is refused by the record check.
        static const ::rt::Symbol& ODCPDCAMTCR() { return "ODCPDCAMTCR"_sym; }
        static const ::rt::Symbol& ODCPDCPRESENT() { return "ODCPDCPRESENT"_sym; }
    };

    // Left incomplete on purpose of the scope: naming anything inside one of these is a compile
    // error.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// BILLNOARRAYSLE: its members.
struct BILLNOARRAYSLE {
    struct Msg {
        static const ::rt::Symbol& ABILLARRAY() { return "ABILLARRAY"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& FILLARRAYSERVER() { return "FILLARRAYSERVER"_sym; }
        static const ::rt::Symbol& SETFILTER() { return "SETFILTER"_sym; }
        static const ::rt::Symbol& ORDERKEYVAL() { return "ORDERKEYVAL"_sym; }
        // Seeks by the number the bill goes by, padded to six digits. A bill with a reference goes
        // by that reference's number: voucher 1 with INV/23/451 is found as 000451.
        static const ::rt::Symbol& SERVERSEEK() { return "SERVERSEEK"_sym; }
        static const ::rt::Symbol& CHANGESELECTED() { return "CHANGESELECTED"_sym; }
    };

    struct Fld;
    // Only declared, unlike in the two forms, as the lookup is itself a control and lists none of
    // its own.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PDCDTLWINDOW: its members, its controls.
struct PDCDTLWINDOW {
    struct Msg {
        static const ::rt::Symbol& MPDCSR() { return "MPDCSR"_sym; }
        static const ::rt::Symbol& OHDR() { return "OHDR"_sym; }
        static const ::rt::Symbol& TBDELETEALL() { return "TBDELETEALL"_sym; }
        static const ::rt::Symbol& TBSLEVALID_PD2BILLNO() { return "TBSLEVALID_PD2BILLNO"_sym; }
        static const ::rt::Symbol& TBVALID_PD2AMTRECDDISP() { return "TBVALID_PD2AMTRECDDISP"_sym; }
        // The rebate may not exceed what the receipt leaves of the due: with 2000.00 taken against
        // 2500.00, 500.00 passes and 600.00 is refused.
        static const ::rt::Symbol& TBVALID_PD2REBATE() { return "TBVALID_PD2REBATE"_sym; }
        static const ::rt::Symbol& TBVALID_PD2INTR() { return "TBVALID_PD2INTR"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_PD2BILLNO() { return "ODCSC_PD2BILLNO"_sym; }
        static const ::rt::Symbol& ODCTXTBILLDATE() { return "ODCTXTBILLDATE"_sym; }
        static const ::rt::Symbol& ODCTXTBILLAMT() { return "ODCTXTBILLAMT"_sym; }
        static const ::rt::Symbol& ODCSC_PD2DUEAMT() { return "ODCSC_PD2DUEAMT"_sym; }
        static const ::rt::Symbol& ODCSC_PD2AMTRECD() { return "ODCSC_PD2AMTRECD"_sym; }
        static const ::rt::Symbol& ODCSC_PD2REBATE() { return "ODCSC_PD2REBATE"_sym; }
        static const ::rt::Symbol& ODCSC_PD2INTR() { return "ODCSC_PD2INTR"_sym; }
        static const ::rt::Symbol& ODCSC_PD2AMTRECDLEFT() { return "ODCSC_PD2AMTRECDLEFT"_sym; }
        static const ::rt::Symbol& ODCPD2BILLSR() { return "ODCPD2BILLSR"_sym; }
        static const ::rt::Symbol& ODCPD2BILLNO() { return "ODCPD2BILLNO"_sym; }
        static const ::rt::Symbol& ODCMDATE() { return "ODCMDATE"_sym; }
        static const ::rt::Symbol& ODCBILLAMT() { return "ODCBILLAMT"_sym; }
        // Holds text with its side, such as "3200.00 Dr", so it can't be used as a number.
        static const ::rt::Symbol& ODCPD2DUEAMTDISP() { return "ODCPD2DUEAMTDISP"_sym; }
        // Proposed when a bill is picked, as the smaller of its due and what is left of the
        // cheque: a due of 4000.00 with 1800.00 left gives 1800.00.
        static const ::rt::Symbol& ODCPD2AMTRECDDISP() { return "ODCPD2AMTRECDDISP"_sym; }
        static const ::rt::Symbol& ODCPD2DUEAMT() { return "ODCPD2DUEAMT"_sym; }
        static const ::rt::Symbol& ODCPD2AMTRECD() { return "ODCPD2AMTRECD"_sym; }
        static const ::rt::Symbol& ODCPD2REBATE() { return "ODCPD2REBATE"_sym; }
        static const ::rt::Symbol& ODCPD2INTR() { return "ODCPD2INTR"_sym; }
        static const ::rt::Symbol& ODCPD2AMTRECDLEFT() { return "ODCPD2AMTRECDLEFT"_sym; }
        static const ::rt::Symbol& ODCPD2GLVHNO() { return "ODCPD2GLVHNO"_sym; }
        static const ::rt::Symbol& ODCPD2GLISNO() { return "ODCPD2GLISNO"_sym; }
        static const ::rt::Symbol& ODCPD2GLREFVNO() { return "ODCPD2GLREFVNO"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::PDCHDRWINDOW> : ::names::PDCHDRWINDOW {};
// The leading :: tells the window class from the struct of the same name in names. A
// specialization must be seen before its first use, so this header has to be included ahead of the
// class definitions.
template <>
struct rt::ClassNames<::BILLNOARRAYSLE> : ::names::BILLNOARRAYSLE {};
// Both forms have a member MPDCSR; separate specializations keep each form's Msg its own.
template <>
struct rt::ClassNames<::PDCDTLWINDOW> : ::names::PDCDTLWINDOW {};
