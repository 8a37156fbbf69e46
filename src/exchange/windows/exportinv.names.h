// Written by cmake/declared_classes.py from src/exchange/windows/exportinv.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace exchange_windows {
class EXPORTINV;
}  // namespace exchange_windows

namespace names::exchange_windows {

// EXPORTINV: its members.
struct EXPORTINV {
    struct Msg {
        static const ::rt::Symbol& FIRST() { return "FIRST"_sym; }
        static const ::rt::Symbol& LAST() { return "LAST"_sym; }
        static const ::rt::Symbol& PATH() { return "PATH"_sym; }
        static const ::rt::Symbol& DRIVEL() { return "DRIVEL"_sym; }
        static const ::rt::Symbol& INVSR() { return "INVSR"_sym; }
        static const ::rt::Symbol& LSENDMAIL() { return "LSENDMAIL"_sym; }
        static const ::rt::Symbol& MSERIES() { return "MSERIES"_sym; }
        static const ::rt::Symbol& LEXPORTBATCH() { return "LEXPORTBATCH"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
        static const ::rt::Symbol& FILLDRIVEL() { return "FILLDRIVEL"_sym; }
        static const ::rt::Symbol& SHOWDIRECT() { return "SHOWDIRECT"_sym; }
        static const ::rt::Symbol& CHECK_DRIVE() { return "CHECK_DRIVE"_sym; }
        static const ::rt::Symbol& EXPORTPURCHASEORDER() { return "EXPORTPURCHASEORDER"_sym; }
        static const ::rt::Symbol& EXPORTPURCHASEINVOICE() { return "EXPORTPURCHASEINVOICE"_sym; }
        static const ::rt::Symbol& EXPORTPURCHASECHALLAN() { return "EXPORTPURCHASECHALLAN"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::exchange_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::exchange_windows::EXPORTINV> : ::names::exchange_windows::EXPORTINV {};
