// Written by cmake/declared_classes.py from src/trade/windows/productinfo/productinfo.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Gives the two dialogs' member and control names as runtime symbols, reached through typed
// functions, so a misspelt name fails to compile instead of failing a lookup at run time. Each
// dialog has a struct in namespace names with a scope for its members and one for its controls,
// plus nested scopes that are declared without a body. The ClassNames specializations at the end
// tie each struct to the global class of the same name. These forward declarations are enough for
// that, since a template argument may be an incomplete type, and so the classes' own header can
// include this one first.
class QZPRODUCTINFO;
class ZPRODUCTINFO;

namespace names {

// QZPRODUCTINFO: its members, its controls.
struct QZPRODUCTINFO {
    // Holds the names from the class's RT_IVAR and RT_METHOD lists, fields first and methods after
    // them. The methods it overrides, such as SHOW or KEYUP, are in neither list and so have no
    // entry here.
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& PDTYPETBL() { return "PDTYPETBL"_sym; }
        static const ::rt::Symbol& GENMSTTBL() { return "GENMSTTBL"_sym; }
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& DISCMSTTBL() { return "DISCMSTTBL"_sym; }
        static const ::rt::Symbol& SUPMSTBL() { return "SUPMSTBL"_sym; }
        static const ::rt::Symbol& UNITTBL() { return "UNITTBL"_sym; }
        static const ::rt::Symbol& SCHMSTTBL() { return "SCHMSTTBL"_sym; }
        static const ::rt::Symbol& TAXMSTTBL() { return "TAXMSTTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& EDITFLAG() { return "EDITFLAG"_sym; }
        static const ::rt::Symbol& OWIN() { return "OWIN"_sym; }
        static const ::rt::Symbol& LCALLFROMDETAIL() { return "LCALLFROMDETAIL"_sym; }
        // The int64_t field of the VAT sheet; the twin has no counterpart, as it neither compares
        // an old factor with a new one nor recomputes stock.
        static const ::rt::Symbol& PCONVFACTOR() { return "PCONVFACTOR"_sym; }
        static const ::rt::Symbol& DISPINFO() { return "DISPINFO"_sym; }
        static const ::rt::Symbol& UPDATEPACKING() { return "UPDATEPACKING"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    };

    // Symbols of the controls, spelled with their ODC or OCC prefix. The tests' robot names the
    // same controls without it: MSHELFID stands for ODCMSHELFID and PBOK for OCCPBOK, while a
    // lookup through ui::control needs the full name.
    struct Ctl {
        static const ::rt::Symbol& ODCSC_GPNAME() { return "ODCSC_GPNAME"_sym; }
        static const ::rt::Symbol& ODCMGPNAME() { return "ODCMGPNAME"_sym; }
        static const ::rt::Symbol& ODCSC_PDCATNAME() { return "ODCSC_PDCATNAME"_sym; }
        static const ::rt::Symbol& ODCMPDCATNAME() { return "ODCMPDCATNAME"_sym; }
        static const ::rt::Symbol& ODCSC_PDNAME() { return "ODCSC_PDNAME"_sym; }
        static const ::rt::Symbol& ODCMPDNAME() { return "ODCMPDNAME"_sym; }
        static const ::rt::Symbol& ODCSC_PDCD() { return "ODCSC_PDCD"_sym; }
        static const ::rt::Symbol& ODCMPDCD() { return "ODCMPDCD"_sym; }
        static const ::rt::Symbol& ODCSC_UNIT1() { return "ODCSC_UNIT1"_sym; }
        static const ::rt::Symbol& ODCMUNIT1() { return "ODCMUNIT1"_sym; }
        static const ::rt::Symbol& ODCSC_CONTAINS() { return "ODCSC_CONTAINS"_sym; }
        // The contents figure the user edits after F2. It is filled from the packing text and not
        // from the stored factor: a product packed '10TAB' with factor 1 shows 10 here.
        static const ::rt::Symbol& ODCMCONTAINS() { return "ODCMCONTAINS"_sym; }
        static const ::rt::Symbol& ODCMUNIT2() { return "ODCMUNIT2"_sym; }
        static const ::rt::Symbol& ODCMSELL_LOOSE() { return "ODCMSELL_LOOSE"_sym; }
        static const ::rt::Symbol& ODCSC_SHELFID() { return "ODCSC_SHELFID"_sym; }
        static const ::rt::Symbol& ODCMSHELFID() { return "ODCMSHELFID"_sym; }
        static const ::rt::Symbol& ODCSC_TXSCD() { return "ODCSC_TXSCD"_sym; }
        static const ::rt::Symbol& ODCMTXSCD() { return "ODCMTXSCD"_sym; }
        static const ::rt::Symbol& ODCMLT() { return "ODCMLT"_sym; }
        // The two choices of ODCMLT, whose value is "I" after OCCRDINC and "E" for OCCRDEXC. In
        // this sheet choosing OCCRDINC also sets ODCMLTRT to 0 and disables it, and choosing
        // OCCRDEXC enables it again.
        static const ::rt::Symbol& OCCRDINC() { return "OCCRDINC"_sym; }
        static const ::rt::Symbol& OCCRDEXC() { return "OCCRDEXC"_sym; }
        static const ::rt::Symbol& ODCMLTRT() { return "ODCMLTRT"_sym; }
        static const ::rt::Symbol& ODCSC_LTRT() { return "ODCSC_LTRT"_sym; }
        static const ::rt::Symbol& ODCSC_CURQTY() { return "ODCSC_CURQTY"_sym; }
        static const ::rt::Symbol& ODCMCURQTY1() { return "ODCMCURQTY1"_sym; }
        static const ::rt::Symbol& ODCSC_QTYSEP() { return "ODCSC_QTYSEP"_sym; }
        static const ::rt::Symbol& ODCMCURQTY2() { return "ODCMCURQTY2"_sym; }
        static const ::rt::Symbol& ODCSC_TXPCD() { return "ODCSC_TXPCD"_sym; }
        static const ::rt::Symbol& ODCMTXPCD() { return "ODCMTXPCD"_sym; }
        static const ::rt::Symbol& ODCSC_DISDATE() { return "ODCSC_DISDATE"_sym; }
        static const ::rt::Symbol& ODCMDISDATE() { return "ODCMDISDATE"_sym; }
        static const ::rt::Symbol& ODCSC_GENNAME() { return "ODCSC_GENNAME"_sym; }
        static const ::rt::Symbol& ODCMGENNAME() { return "ODCMGENNAME"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        // Not visible in this sheet but still in use: OK puts the rebuilt packing text here, for
        // example "10 TAB", and a detail line that takes over the dialog's values reads it from
        // this control.
        static const ::rt::Symbol& ODCMPACKING() { return "ODCMPACKING"_sym; }
        static const ::rt::Symbol& ODCMCONVFACTOR() { return "ODCMCONVFACTOR"_sym; }
        static const ::rt::Symbol& ODCMUNITCD() { return "ODCMUNITCD"_sym; }
        // The grid names below are also used as text: the tests put "ODC" before a short grid name
        // such as PDSUPDISPBROWSER and look the control up, so renaming a grid breaks them at run
        // time and not at compile time.
        static const ::rt::Symbol& ODCBATCHDISPBROWSER() { return "ODCBATCHDISPBROWSER"_sym; }
        static const ::rt::Symbol& ODCPDSUPDISPBROWSER() { return "ODCPDSUPDISPBROWSER"_sym; }
        static const ::rt::Symbol& ODCGROUPSUPSCHEME() { return "ODCGROUPSUPSCHEME"_sym; }
        static const ::rt::Symbol& ODCSUPSCHEMEBROWSER() { return "ODCSUPSCHEMEBROWSER"_sym; }
        // This group box and the customer scheme grid after it exist as controls but stay hidden
        // in the VAT sheet.
        static const ::rt::Symbol& ODCGROUPCUSTSCHEME() { return "ODCGROUPCUSTSCHEME"_sym; }
        static const ::rt::Symbol& ODCCUSTSCHEMEBROWSER() { return "ODCCUSTSCHEMEBROWSER"_sym; }
    };

    // Declared without a body, as are the three after it: the scope can be named, but using a
    // member of it does not compile while it has no definition.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// ZPRODUCTINFO: its members, its controls.
struct ZPRODUCTINFO {
    // The twin's members: the VAT sheet's names without UNITTBL, SCHMSTTBL, PCONVFACTOR and
    // UPDATEPACKING. The names in common yield symbols of the same text, so a message sent by
    // symbol works on either dialog.
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& PDTYPETBL() { return "PDTYPETBL"_sym; }
        static const ::rt::Symbol& GENMSTTBL() { return "GENMSTTBL"_sym; }
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& DISCMSTTBL() { return "DISCMSTTBL"_sym; }
        static const ::rt::Symbol& SUPMSTBL() { return "SUPMSTBL"_sym; }
        static const ::rt::Symbol& TAXMSTTBL() { return "TAXMSTTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& EDITFLAG() { return "EDITFLAG"_sym; }
        static const ::rt::Symbol& OWIN() { return "OWIN"_sym; }
        static const ::rt::Symbol& LCALLFROMDETAIL() { return "LCALLFROMDETAIL"_sym; }
        static const ::rt::Symbol& DISPINFO() { return "DISPINFO"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    };

    // Differs from the VAT sheet's controls in the packing part: there are no unit, contents or
    // sell loose controls, while the packing text and the conversion factor have captions of their
    // own, and there is one more group box.
    struct Ctl {
        static const ::rt::Symbol& ODCSC_PDCATNAME() { return "ODCSC_PDCATNAME"_sym; }
        static const ::rt::Symbol& ODCMPDCATNAME() { return "ODCMPDCATNAME"_sym; }
        static const ::rt::Symbol& ODCSC_PDNAME() { return "ODCSC_PDNAME"_sym; }
        static const ::rt::Symbol& ODCMPDNAME() { return "ODCMPDNAME"_sym; }
        static const ::rt::Symbol& ODCSC_PDCD() { return "ODCSC_PDCD"_sym; }
        static const ::rt::Symbol& ODCMPDCD() { return "ODCMPDCD"_sym; }
        static const ::rt::Symbol& ODCSC_PACKING() { return "ODCSC_PACKING"_sym; }
        // Here the packing is shown as stored, "10TAB" with no blank added, and OK leaves that
        // text alone.
        static const ::rt::Symbol& ODCMPACKING() { return "ODCMPACKING"_sym; }
        static const ::rt::Symbol& ODCSC_GPNAME() { return "ODCSC_GPNAME"_sym; }
        static const ::rt::Symbol& ODCMGPNAME() { return "ODCMGPNAME"_sym; }
        static const ::rt::Symbol& ODCSC_SHELFID() { return "ODCSC_SHELFID"_sym; }
        static const ::rt::Symbol& ODCMSHELFID() { return "ODCMSHELFID"_sym; }
        static const ::rt::Symbol& ODCMLT() { return "ODCMLT"_sym; }
        // Unlike in the VAT sheet, choosing this leaves ODCMLTRT enabled, so a local tax of "I"
        // can be saved with a rate, for example 4.
        static const ::rt::Symbol& OCCRDINC() { return "OCCRDINC"_sym; }
        static const ::rt::Symbol& OCCRDEXC() { return "OCCRDEXC"_sym; }
        static const ::rt::Symbol& ODCMLTRT() { return "ODCMLTRT"_sym; }
        static const ::rt::Symbol& ODCSC_LTRT() { return "ODCSC_LTRT"_sym; }
        static const ::rt::Symbol& ODCSC_TXSCD() { return "ODCSC_TXSCD"_sym; }
        static const ::rt::Symbol& ODCMTXSCD() { return "ODCMTXSCD"_sym; }
        static const ::rt::Symbol& ODCSC_TXPCD() { return "ODCSC_TXPCD"_sym; }
        static const ::rt::Symbol& ODCMTXPCD() { return "ODCMTXPCD"_sym; }
        static const ::rt::Symbol& ODCSC_CONVFACTOR() { return "ODCSC_CONVFACTOR"_sym; }
        // The factor as the user types it: 12 is stored as 12.000 even when the packing text still
        // says 10. It is locked in view mode.
        static const ::rt::Symbol& ODCMCONVFACTOR() { return "ODCMCONVFACTOR"_sym; }
        static const ::rt::Symbol& ODCSC_CURQTY() { return "ODCSC_CURQTY"_sym; }
        static const ::rt::Symbol& ODCMCURQTY1() { return "ODCMCURQTY1"_sym; }
        static const ::rt::Symbol& ODCSC_QTYSEP() { return "ODCSC_QTYSEP"_sym; }
        static const ::rt::Symbol& ODCMCURQTY2() { return "ODCMCURQTY2"_sym; }
        static const ::rt::Symbol& ODCSC_DISDATE() { return "ODCSC_DISDATE"_sym; }
        static const ::rt::Symbol& ODCMDISDATE() { return "ODCMDISDATE"_sym; }
        static const ::rt::Symbol& ODCSC_GENNAME() { return "ODCSC_GENNAME"_sym; }
        static const ::rt::Symbol& ODCMGENNAME() { return "ODCMGENNAME"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX() { return "ODCGROUPBOX"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCBATCHDISPBROWSER() { return "ODCBATCHDISPBROWSER"_sym; }
        static const ::rt::Symbol& ODCPDSUPDISPBROWSER() { return "ODCPDSUPDISPBROWSER"_sym; }
        static const ::rt::Symbol& ODCGROUPSUPSCHEME() { return "ODCGROUPSUPSCHEME"_sym; }
        static const ::rt::Symbol& ODCSUPSCHEMEBROWSER() { return "ODCSUPSCHEMEBROWSER"_sym; }
        static const ::rt::Symbol& ODCGROUPCUSTSCHEME() { return "ODCGROUPCUSTSCHEME"_sym; }
        static const ::rt::Symbol& ODCCUSTSCHEMEBROWSER() { return "ODCCUSTSCHEMEBROWSER"_sym; }
    };

    // Named but left without a body, like the same four in the VAT sheet's struct.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::QZPRODUCTINFO> : ::names::QZPRODUCTINFO {};
// The leading :: matters on both sides, because the dialog class and its names struct share one
// name: the global class is the key and the struct in names is the base that supplies Msg and Ctl.
// The specialization has to come before the first use of ClassNames for this class.
template <>
struct rt::ClassNames<::ZPRODUCTINFO> : ::names::ZPRODUCTINFO {};
