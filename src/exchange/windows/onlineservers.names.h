// Written by cmake/declared_classes.py from src/exchange/windows/onlineservers.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/onlineservers.h"
#include "platform/runtime/symbol.h"

// UPCSERVER: its members, its fields.
struct exchange_windows::UPCSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
};

struct exchange_windows::UPCSERVER::Fld {
    static const ::rt::Symbol& ITEMCODE() { return "ITEMCODE"_sym; }
    static const ::rt::Symbol& UPC() { return "UPC"_sym; }
    static const ::rt::Symbol& SKU() { return "SKU"_sym; }
    static const ::rt::Symbol& SELECTED() { return "SELECTED"_sym; }
};

// PRICESERVER: its members, its fields.
struct exchange_windows::PRICESERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
};

struct exchange_windows::PRICESERVER::Fld {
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

// PRICESERVER1: its members, its fields.
struct exchange_windows::PRICESERVER1::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
};

struct exchange_windows::PRICESERVER1::Fld {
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
    static const ::rt::Symbol& STOCKAVAILABILITY() { return "STOCKAVAILABILITY"_sym; }
    static const ::rt::Symbol& MRP() { return "MRP"_sym; }
    static const ::rt::Symbol& STOCKQTY() { return "STOCKQTY"_sym; }
    static const ::rt::Symbol& SCHEMESTART() { return "SCHEMESTART"_sym; }
    static const ::rt::Symbol& SCHEMEEXPIRES() { return "SCHEMEEXPIRES"_sym; }
    static const ::rt::Symbol& STOCKLASTUPDATED() { return "STOCKLASTUPDATED"_sym; }
    static const ::rt::Symbol& PSUPCODE() { return "PSUPCODE"_sym; }
};

// ORDERSERVER: its members, its fields.
struct exchange_windows::ORDERSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

struct exchange_windows::ORDERSERVER::Fld {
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
