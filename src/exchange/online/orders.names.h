// Written by cmake/declared_classes.py from src/exchange/online/orders.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/online/orders.h"
#include "platform/runtime/symbol.h"

// VOR2_ORDERS: its members.
struct exchange_online::VOR2_ORDERS::Msg {
    static const ::rt::Symbol& COMPARESUPPLIERSREQUEST() { return "COMPARESUPPLIERSREQUEST"_sym; }
    static const ::rt::Symbol& COMPARESUPPLIERSSTR() { return "COMPARESUPPLIERSSTR"_sym; }
    static const ::rt::Symbol& COMPARESUPPLIERSRESPONSESTR() { return "COMPARESUPPLIERSRESPONSESTR"_sym; }
    static const ::rt::Symbol& CONFIRMDOWNLOAD() { return "CONFIRMDOWNLOAD"_sym; }
    static const ::rt::Symbol& LASTERROR() { return "LASTERROR"_sym; }
};

// VOR2_UPCMAPPING: its members.
struct exchange_online::VOR2_UPCMAPPING::Msg {
    static const ::rt::Symbol& GETMYPARTNERSSTR() { return "GETMYPARTNERSSTR"_sym; }
    static const ::rt::Symbol& GETMYPARTNERBYDRUGLICSTR() { return "GETMYPARTNERBYDRUGLICSTR"_sym; }
    static const ::rt::Symbol& LASTERROR() { return "LASTERROR"_sym; }
};
