// Written by cmake/declared_classes.py from src/trade/windows/validation/groupdiscount.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace trade_windows {
class CREATEMASTERGROUPDISCOUNT;
}  // namespace trade_windows

namespace names::trade_windows {

// CREATEMASTERGROUPDISCOUNT: its members.
struct CREATEMASTERGROUPDISCOUNT {
    struct Msg {
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& DISCTBL() { return "DISCTBL"_sym; }
        static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
        static const ::rt::Symbol& MCASH() { return "MCASH"_sym; }
        static const ::rt::Symbol& MCREDIT() { return "MCREDIT"_sym; }
        static const ::rt::Symbol& MLESS() { return "MLESS"_sym; }
        static const ::rt::Symbol& MSPCOMRT() { return "MSPCOMRT"_sym; }
        static const ::rt::Symbol& MSCHDISC() { return "MSCHDISC"_sym; }
        static const ::rt::Symbol& MMGCODE() { return "MMGCODE"_sym; }
        static const ::rt::Symbol& CUARRAY() { return "CUARRAY"_sym; }
        static const ::rt::Symbol& CURNGARRAY() { return "CURNGARRAY"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBCUSTOMERLIST() { return "PBCUSTOMERLIST"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& UPDATEGROUP() { return "UPDATEGROUP"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::trade_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::trade_windows::CREATEMASTERGROUPDISCOUNT> : ::names::trade_windows::CREATEMASTERGROUPDISCOUNT {};
