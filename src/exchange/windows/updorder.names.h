// Written by cmake/declared_classes.py from src/exchange/windows/updorder.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace exchange_windows {
// Declared only, because the `ClassNames` specialisation at the end needs the type's name and not
// its definition. That lets the class's own header include this one before the class exists.
class UPDORDER;
}  // namespace exchange_windows

namespace names::exchange_windows {

// UPDORDER: its members, its controls.
struct UPDORDER {
    // Methods and instance variables share this one scope: what `RT_METHOD` and `RT_IVAR` list in
    // the class appears here. Plain C++ members outside those lists, such as `download_note` and
    // `set_all`, have no symbol. A misspelt `Msg` name stops the compile, while a misspelt quoted
    // symbol still compiles.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& GETORDERBROWSERCOL() { return "GETORDERBROWSERCOL"_sym; }
        static const ::rt::Symbol& GETUPCBROWSERCOL() { return "GETUPCBROWSERCOL"_sym; }
        static const ::rt::Symbol& GETPRICEBROWSERCOL() { return "GETPRICEBROWSERCOL"_sym; }
        static const ::rt::Symbol& FILLORDER() { return "FILLORDER"_sym; }
        static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
        static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
        static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
        static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
        // Running it replaces the selection: with item 1 off and item 2 on, ticking the supplier
        // of item 1 leaves 1 on and 2 off. Suppliers without a service id are not offered.
        static const ::rt::Symbol& PBSUPPLIERLIST() { return "PBSUPPLIERLIST"_sym; }
        // Columns count the hidden ones too, so the UPC cell is column 14: edit mode 2 there is
        // accepted, while mode 2 on column 10 (Qty) is refused.
        static const ::rt::Symbol& CELLEDIT() { return "CELLEDIT"_sym; }
        // One handler serves several lists and tells them apart by the event's control: the price
        // list takes the offer, the order list toggles the item.
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
        static const ::rt::Symbol& CELLSELECT() { return "CELLSELECT"_sym; }
        static const ::rt::Symbol& FILLUPCINFORMATION() { return "FILLUPCINFORMATION"_sym; }
        static const ::rt::Symbol& FILLPRICELISTFROMNET() { return "FILLPRICELISTFROMNET"_sym; }
        static const ::rt::Symbol& FILLPRICELIST() { return "FILLPRICELIST"_sym; }
        // Each UPC is sent padded to 20 characters and followed by "|". A refused answer leaves
        // the stored offers as they were.
        static const ::rt::Symbol& FILLDATAINTABLE() { return "FILLDATAINTABLE"_sym; }
        // The window closes even when no selected item qualifies; then a message is shown and the
        // service program is not started.
        static const ::rt::Symbol& PBUPLOADORDER() { return "PBUPLOADORDER"_sym; }
        static const ::rt::Symbol& EDISPDETAILS() { return "EDISPDETAILS"_sym; }
        static const ::rt::Symbol& OORDERARRSERVER() { return "OORDERARRSERVER"_sym; }
        static const ::rt::Symbol& OUPCARRSERVER() { return "OUPCARRSERVER"_sym; }
        static const ::rt::Symbol& OPRICEARRSERVER() { return "OPRICEARRSERVER"_sym; }
        // Rows are arrays counted from 1: position 1 is the selection flag, 12 the rate, 13 the
        // value, 14 the UPC. The value is rate times quantity without the free part: 12.5 x 5
        // gives 62.50, and an offer of 9.50 makes it 47.50.
        static const ::rt::Symbol& AOMBRELARRAY() { return "AOMBRELARRAY"_sym; }
        static const ::rt::Symbol& OFDDTL() { return "OFDDTL"_sym; }
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& PIHDRTBL() { return "PIHDRTBL"_sym; }
        static const ::rt::Symbol& PKHDRTBL() { return "PKHDRTBL"_sym; }
        static const ::rt::Symbol& STOCKTBL() { return "STOCKTBL"_sym; }
        static const ::rt::Symbol& SUPMSTTBL() { return "SUPMSTTBL"_sym; }
        static const ::rt::Symbol& DISCMSTTBL() { return "DISCMSTTBL"_sym; }
        static const ::rt::Symbol& TAXMSTTBL() { return "TAXMSTTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        // A plain `bool` in the class, unlike the `rt::Value` fields listed with it, yet still
        // reachable by name.
        static const ::rt::Symbol& LRELOAD() { return "LRELOAD"_sym; }
    };

    // Controls are looked up by these names at run time, so the strings must match the window's
    // controls exactly. A button's control and its method are different symbols: `OCCPBSELECT`
    // beside `PBSELECT`.
    struct Ctl {
        static const ::rt::Symbol& ODCPRODUCTLISTBROWSER() { return "ODCPRODUCTLISTBROWSER"_sym; }
        static const ::rt::Symbol& ODCUPCBROWSER() { return "ODCUPCBROWSER"_sym; }
        static const ::rt::Symbol& ODCPRICEBROWSER() { return "ODCPRICEBROWSER"_sym; }
        static const ::rt::Symbol& ODCLASTRECDETGROP() { return "ODCLASTRECDETGROP"_sym; }
        static const ::rt::Symbol& ODCSC_LRDATE() { return "ODCSC_LRDATE"_sym; }
        static const ::rt::Symbol& ODCMLRDATE() { return "ODCMLRDATE"_sym; }
        static const ::rt::Symbol& ODCSC_LRSUPPLIER() { return "ODCSC_LRSUPPLIER"_sym; }
        // Shows the MRP of the purchase's batch, for example 25.50, and not a rate from the order
        // row.
        static const ::rt::Symbol& ODCMLRSUPRATE() { return "ODCMLRSUPRATE"_sym; }
        static const ::rt::Symbol& ODCSC_LRTOTQTY() { return "ODCSC_LRTOTQTY"_sym; }
        static const ::rt::Symbol& ODCMLRTOTQTY() { return "ODCMLRTOTQTY"_sym; }
        static const ::rt::Symbol& ODCSC_LRDISCRT() { return "ODCSC_LRDISCRT"_sym; }
        static const ::rt::Symbol& ODCMLRDISCRT() { return "ODCMLRDISCRT"_sym; }
        static const ::rt::Symbol& ODCSC_LRSCHEME() { return "ODCSC_LRSCHEME"_sym; }
        static const ::rt::Symbol& ODCMLRBASEQTY() { return "ODCMLRBASEQTY"_sym; }
        static const ::rt::Symbol& ODCMLRFREEQTY() { return "ODCMLRFREEQTY"_sym; }
        static const ::rt::Symbol& OCCPBUPLOADORDER() { return "OCCPBUPLOADORDER"_sym; }
        static const ::rt::Symbol& OCCPBSUPPLIERLIST() { return "OCCPBSUPPLIERLIST"_sym; }
        static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
        static const ::rt::Symbol& OCCPBSELECTALL() { return "OCCPBSELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBINVERTALL() { return "OCCPBINVERTALL"_sym; }
        static const ::rt::Symbol& OCCPBDESELECTALL() { return "OCCPBDESELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCMREFID() { return "ODCMREFID"_sym; }
    };

    // This scope and the next three are declared without a body, so naming anything inside them is
    // a compile error.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::exchange_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::exchange_windows::UPDORDER> : ::names::exchange_windows::UPDORDER {};
