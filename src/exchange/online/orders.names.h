// Written by cmake/declared_classes.py from src/exchange/online/orders.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace exchange_online {
class VOR2_ORDERS;
class VOR2_UPCMAPPING;
}  // namespace exchange_online

namespace names::exchange_online {

// VOR2_ORDERS: its members.
struct VOR2_ORDERS {
    struct Msg {
        static const ::rt::Symbol& COMPARESUPPLIERSREQUEST() { return "COMPARESUPPLIERSREQUEST"_sym; }
        static const ::rt::Symbol& COMPARESUPPLIERSSTR() { return "COMPARESUPPLIERSSTR"_sym; }
        static const ::rt::Symbol& COMPARESUPPLIERSRESPONSESTR() { return "COMPARESUPPLIERSRESPONSESTR"_sym; }
        static const ::rt::Symbol& CONFIRMDOWNLOAD() { return "CONFIRMDOWNLOAD"_sym; }
        static const ::rt::Symbol& LASTERROR() { return "LASTERROR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// VOR2_UPCMAPPING: its members.
struct VOR2_UPCMAPPING {
    struct Msg {
        static const ::rt::Symbol& GETMYPARTNERSSTR() { return "GETMYPARTNERSSTR"_sym; }
        static const ::rt::Symbol& GETMYPARTNERBYDRUGLICSTR() { return "GETMYPARTNERBYDRUGLICSTR"_sym; }
        static const ::rt::Symbol& LASTERROR() { return "LASTERROR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::exchange_online

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::exchange_online::VOR2_ORDERS> : ::names::exchange_online::VOR2_ORDERS {};
template <>
struct rt::ClassNames<::exchange_online::VOR2_UPCMAPPING> : ::names::exchange_online::VOR2_UPCMAPPING {};
