// Written by cmake/declared_classes.py from src/trade/windows/updatetaxcode.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class CUPDATETAXCODE;

namespace names {

// CUPDATETAXCODE: its members, its fields, its controls.
struct CUPDATETAXCODE {
    struct Msg {
        static const ::rt::Symbol& LCHECKTAX() { return "LCHECKTAX"_sym; }
        static const ::rt::Symbol& TAXMSTTBL() { return "TAXMSTTBL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& UPDATETAXCODE() { return "UPDATETAXCODE"_sym; }
        static const ::rt::Symbol& CLEANTAXMAST() { return "CLEANTAXMAST"_sym; }
        static const ::rt::Symbol& GETTAXCODE() { return "GETTAXCODE"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& CELLEDIT() { return "CELLEDIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& SELECTED() { return "SELECTED"_sym; }
        static const ::rt::Symbol& TXSEQNO() { return "TXSEQNO"_sym; }
        static const ::rt::Symbol& TAXTYPE() { return "TAXTYPE"_sym; }
        static const ::rt::Symbol& CTAXRT() { return "CTAXRT"_sym; }
        static const ::rt::Symbol& TXCSTFLAG() { return "TXCSTFLAG"_sym; }
        static const ::rt::Symbol& TXFORM() { return "TXFORM"_sym; }
        static const ::rt::Symbol& TXFORMRT() { return "TXFORMRT"_sym; }
        static const ::rt::Symbol& NTXCD() { return "NTXCD"_sym; }
        static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
        static const ::rt::Symbol& TXRATE() { return "TXRATE"_sym; }
        static const ::rt::Symbol& TXPOSTAC() { return "TXPOSTAC"_sym; }
        static const ::rt::Symbol& TXTAXAC() { return "TXTAXAC"_sym; }
        static const ::rt::Symbol& TXSCHRG() { return "TXSCHRG"_sym; }
        static const ::rt::Symbol& TXABTRATE() { return "TXABTRATE"_sym; }
        static const ::rt::Symbol& TXABTFLAG() { return "TXABTFLAG"_sym; }
        static const ::rt::Symbol& TXMRPFLAG() { return "TXMRPFLAG"_sym; }
        static const ::rt::Symbol& TXFLAG() { return "TXFLAG"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCTAXBROWSER() { return "ODCTAXBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
    };

    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CUPDATETAXCODE> : ::names::CUPDATETAXCODE {};
