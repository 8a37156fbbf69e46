// Written by cmake/declared_classes.py from src/trade/windows/inquiryqx/queryqx.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class CQUERYFORSALESWINDOW;

namespace names {

// CQUERYFORSALESWINDOW: its members, its controls.
struct CQUERYFORSALESWINDOW {
    struct Msg {
        static const ::rt::Symbol& MPDCODE() { return "MPDCODE"_sym; }
        static const ::rt::Symbol& MPARTYCODE() { return "MPARTYCODE"_sym; }
        static const ::rt::Symbol& BHNOPASSED() { return "BHNOPASSED"_sym; }
        static const ::rt::Symbol& LSUPQUERYFLAG() { return "LSUPQUERYFLAG"_sym; }
        static const ::rt::Symbol& MSALEPURCHASEFLAG() { return "MSALEPURCHASEFLAG"_sym; }
        static const ::rt::Symbol& CTXTCAPTION() { return "CTXTCAPTION"_sym; }
        static const ::rt::Symbol& CURRENTCOMP() { return "CURRENTCOMP"_sym; }
        static const ::rt::Symbol& MLASTYEARCAPTION() { return "MLASTYEARCAPTION"_sym; }
        static const ::rt::Symbol& OCALLINGWIN() { return "OCALLINGWIN"_sym; }
        static const ::rt::Symbol& OWIN() { return "OWIN"_sym; }
        static const ::rt::Symbol& ALLPARTYFLAG() { return "ALLPARTYFLAG"_sym; }
        static const ::rt::Symbol& INCRETURNFLAG() { return "INCRETURNFLAG"_sym; }
        static const ::rt::Symbol& INCEXPBREAKFLAG() { return "INCEXPBREAKFLAG"_sym; }
        static const ::rt::Symbol& MSTARTDT() { return "MSTARTDT"_sym; }
        static const ::rt::Symbol& MENDDT() { return "MENDDT"_sym; }
        static const ::rt::Symbol& PRESDATE() { return "PRESDATE"_sym; }
        static const ::rt::Symbol& PREEDATE() { return "PREEDATE"_sym; }
        static const ::rt::Symbol& SELECTEDPD() { return "SELECTEDPD"_sym; }
        static const ::rt::Symbol& DISPARRAY() { return "DISPARRAY"_sym; }
        static const ::rt::Symbol& TOTBLARRAY() { return "TOTBLARRAY"_sym; }
        static const ::rt::Symbol& TRANSARRAY() { return "TRANSARRAY"_sym; }
        static const ::rt::Symbol& STOCKTBL() { return "STOCKTBL"_sym; }
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& INVHDRTBL() { return "INVHDRTBL"_sym; }
        static const ::rt::Symbol& CHLNDTLTBL() { return "CHLNDTLTBL"_sym; }
        static const ::rt::Symbol& RETHDRTBL() { return "RETHDRTBL"_sym; }
        static const ::rt::Symbol& RETDTLTBL() { return "RETDTLTBL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& FILLSTDETAILS() { return "FILLSTDETAILS"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& INITFILES() { return "INITFILES"_sym; }
        static const ::rt::Symbol& CLOSEFILES() { return "CLOSEFILES"_sym; }
        static const ::rt::Symbol& SUPCUSTQRYUPDATE() { return "SUPCUSTQRYUPDATE"_sym; }
        static const ::rt::Symbol& DROPFORM() { return "DROPFORM"_sym; }
        static const ::rt::Symbol& ASSIGNCURRENTCOMPANY() { return "ASSIGNCURRENTCOMPANY"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
        static const ::rt::Symbol& DELETEDETAILRECORDS() { return "DELETEDETAILRECORDS"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSUPSTQRYDETAIL() { return "ODCSUPSTQRYDETAIL"_sym; }
        static const ::rt::Symbol& OCCPBLASTYEAR() { return "OCCPBLASTYEAR"_sym; }
        static const ::rt::Symbol& ODCALLPARTIES() { return "ODCALLPARTIES"_sym; }
        static const ::rt::Symbol& ODCINCRETURNS() { return "ODCINCRETURNS"_sym; }
        static const ::rt::Symbol& ODCINCEXPBREAK() { return "ODCINCEXPBREAK"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCTXTHEADING() { return "ODCTXTHEADING"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& OCCMREFRESH() { return "OCCMREFRESH"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CQUERYFORSALESWINDOW> : ::names::CQUERYFORSALESWINDOW {};
