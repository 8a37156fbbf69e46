// Written by cmake/declared_classes.py from src/exchange/windows/onlineservers.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace exchange_windows {
// Declaring the four classes without defining them is enough for the ClassNames specialisations at
// the end to name them. It also breaks a circle: the header that defines the classes includes this
// one first, so nothing here may need a complete class.
class UPCSERVER;
class PRICESERVER;
class PRICESERVER1;
class ORDERSERVER;
}  // namespace exchange_windows

namespace names::exchange_windows {

// UPCSERVER: its members, its fields.
struct UPCSERVER {
    // Holds what RT_METHOD lists for the class. A method declared without being listed there gets
    // no name here.
    struct Msg {
        // Returns a reference, so the _sym literal has to yield a symbol that outlives the call; a
        // temporary would leave the caller with a dangling reference. The other name functions
        // rest on the same rule.
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
    };

    // Being plain static functions of one signature, these can be stored by address in constant
    // tables and called later, as the verification window does with ORDERSERVER's SELECTED in its
    // column list.
    struct Fld {
        static const ::rt::Symbol& ITEMCODE() { return "ITEMCODE"_sym; }
        static const ::rt::Symbol& UPC() { return "UPC"_sym; }
        static const ::rt::Symbol& SKU() { return "SKU"_sym; }
        static const ::rt::Symbol& SELECTED() { return "SELECTED"_sym; }
    };

    // Declared but left incomplete, since the class has no such names. The scope can still be
    // mentioned, while asking it for a member stops the build instead of finding another class's
    // scope of the same name.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PRICESERVER: its members, its fields.
struct PRICESERVER {
    // NOIVARGET and NOIVARPUT are overrides that RT_METHOD does not list, so they have no names
    // here.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
    };

    // Sixteen names for the sixteen stored columns. The seven values UPDATEDATA takes but does not
    // store have none, so code that asks for SUPPLIERPRODUCTNAME or STOCKQTY on this server must
    // spell the symbol itself.
    struct Fld {
        static const ::rt::Symbol& SUPPLIERID() { return "SUPPLIERID"_sym; }
        static const ::rt::Symbol& SUPPLIER() { return "SUPPLIER"_sym; }
        static const ::rt::Symbol& CRDAYS() { return "CRDAYS"_sym; }
        static const ::rt::Symbol& MRP() { return "MRP"_sym; }
        static const ::rt::Symbol& PRICE() { return "PRICE"_sym; }
        static const ::rt::Symbol& LCOST() { return "LCOST"_sym; }
        static const ::rt::Symbol& STOCKAVAILABILITY() { return "STOCKAVAILABILITY"_sym; }
        static const ::rt::Symbol& INSUF() { return "INSUF"_sym; }
        static const ::rt::Symbol& SCHEMEQUANTITY() { return "SCHEMEQUANTITY"_sym; }
        static const ::rt::Symbol& FREEQUANTITY() { return "FREEQUANTITY"_sym; }
        static const ::rt::Symbol& SCHEMEPERCENTAGE() { return "SCHEMEPERCENTAGE"_sym; }
        static const ::rt::Symbol& SCHEMESTART() { return "SCHEMESTART"_sym; }
        static const ::rt::Symbol& SCHEMEEXPIRES() { return "SCHEMEEXPIRES"_sym; }
        static const ::rt::Symbol& STOCKLASTUPDATED() { return "STOCKLASTUPDATED"_sym; }
        static const ::rt::Symbol& UPDSTATUS() { return "UPDSTATUS"_sym; }
        static const ::rt::Symbol& UPC() { return "UPC"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PRICESERVER1: its members, its fields.
struct PRICESERVER1 {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
    };

    // Twenty names, one for each stored column. ISNEXTFETCH is missing because it lives in a
    // member of the server and not in the row.
    struct Fld {
        static const ::rt::Symbol& SUPPLIERID() { return "SUPPLIERID"_sym; }
        static const ::rt::Symbol& SUPPLIER() { return "SUPPLIER"_sym; }
        static const ::rt::Symbol& CRDAYS() { return "CRDAYS"_sym; }
        static const ::rt::Symbol& UPC() { return "UPC"_sym; }
        static const ::rt::Symbol& SUPPLIERPRODUCTCODE() { return "SUPPLIERPRODUCTCODE"_sym; }
        static const ::rt::Symbol& SUPPLIERPRODUCTNAME() { return "SUPPLIERPRODUCTNAME"_sym; }
        static const ::rt::Symbol& SUPPLIERPRODUCTPACK() { return "SUPPLIERPRODUCTPACK"_sym; }
        static const ::rt::Symbol& SCHEMEREMARKS() { return "SCHEMEREMARKS"_sym; }
        static const ::rt::Symbol& PRICE() { return "PRICE"_sym; }
        static const ::rt::Symbol& SCHEMEQUANTITY() { return "SCHEMEQUANTITY"_sym; }
        static const ::rt::Symbol& FREEQUANTITY() { return "FREEQUANTITY"_sym; }
        static const ::rt::Symbol& MINQUANTITY() { return "MINQUANTITY"_sym; }
        static const ::rt::Symbol& SCHEMEPERCENTAGE() { return "SCHEMEPERCENTAGE"_sym; }
        // The column holds the finished text, not the code passed to UPDATEDATA: a code of "1"
        // reads back as "Available".
        static const ::rt::Symbol& STOCKAVAILABILITY() { return "STOCKAVAILABILITY"_sym; }
        static const ::rt::Symbol& MRP() { return "MRP"_sym; }
        static const ::rt::Symbol& STOCKQTY() { return "STOCKQTY"_sym; }
        static const ::rt::Symbol& SCHEMESTART() { return "SCHEMESTART"_sym; }
        static const ::rt::Symbol& SCHEMEEXPIRES() { return "SCHEMEEXPIRES"_sym; }
        static const ::rt::Symbol& STOCKLASTUPDATED() { return "STOCKLASTUPDATED"_sym; }
        static const ::rt::Symbol& PSUPCODE() { return "PSUPCODE"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ORDERSERVER: its members, its fields.
struct ORDERSERVER {
    // No UPDATEDATA here: the rows arrive with INIT and are then changed through the column
    // properties or directly in the caller's array.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    // The names stand in the order of the values in a row, counted from one: QTY1 is the 10th, AMT
    // the 13th and SUPPLIERID the 15th. Code that indexes the shared array directly depends on
    // those positions.
    struct Fld {
        static const ::rt::Symbol& SELECTED() { return "SELECTED"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PDPACK() { return "PDPACK"_sym; }
        static const ::rt::Symbol& FDSR() { return "FDSR"_sym; }
        static const ::rt::Symbol& FDSSR() { return "FDSSR"_sym; }
        static const ::rt::Symbol& FDSEQNO() { return "FDSEQNO"_sym; }
        static const ::rt::Symbol& FDISEQNO() { return "FDISEQNO"_sym; }
        static const ::rt::Symbol& FDDATE() { return "FDDATE"_sym; }
        static const ::rt::Symbol& QTY1() { return "QTY1"_sym; }
        static const ::rt::Symbol& QTY2() { return "QTY2"_sym; }
        static const ::rt::Symbol& PRICE() { return "PRICE"_sym; }
        static const ::rt::Symbol& AMT() { return "AMT"_sym; }
        static const ::rt::Symbol& UPC() { return "UPC"_sym; }
        static const ::rt::Symbol& SUPPLIERID() { return "SUPPLIERID"_sym; }
        static const ::rt::Symbol& SUPPLIER() { return "SUPPLIER"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::exchange_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::exchange_windows::UPCSERVER> : ::names::exchange_windows::UPCSERVER {};
// The specialisation inherits the scopes, so ClassNames of the class reaches the same Msg and Fld
// structs. It must be seen before anything instantiates ClassNames for that class, which is why it
// stands here, ahead of the class definitions. The leading colons keep the real class apart from
// the names struct that is called the same.
template <>
struct rt::ClassNames<::exchange_windows::PRICESERVER> : ::names::exchange_windows::PRICESERVER {};
template <>
struct rt::ClassNames<::exchange_windows::PRICESERVER1> : ::names::exchange_windows::PRICESERVER1 {};
template <>
struct rt::ClassNames<::exchange_windows::ORDERSERVER> : ::names::exchange_windows::ORDERSERVER {};
