// Written by cmake/declared_classes.py from src/trade/windows/inquiry/querysales.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class QUERYFORSALESWINDOW;

namespace names {

// QUERYFORSALESWINDOW: its members, its controls.
struct QUERYFORSALESWINDOW {
    struct Msg {
        static const ::rt::Symbol& OCALLINGWIN() { return "OCALLINGWIN"_sym; }
        static const ::rt::Symbol& OSTARRSERVER() { return "OSTARRSERVER"_sym; }
        static const ::rt::Symbol& MPDCODE() { return "MPDCODE"_sym; }
        static const ::rt::Symbol& MPARTYCODE() { return "MPARTYCODE"_sym; }
        static const ::rt::Symbol& BHNOPASSED() { return "BHNOPASSED"_sym; }
        static const ::rt::Symbol& SYMPARTYFLAG() { return "SYMPARTYFLAG"_sym; }
        static const ::rt::Symbol& SYMQUERYFLAG() { return "SYMQUERYFLAG"_sym; }
        static const ::rt::Symbol& CTXTCAPTION() { return "CTXTCAPTION"_sym; }
        static const ::rt::Symbol& TOTALSALE() { return "TOTALSALE"_sym; }
        static const ::rt::Symbol& TOTALRET() { return "TOTALRET"_sym; }
        static const ::rt::Symbol& ALLPARTYFLAG() { return "ALLPARTYFLAG"_sym; }
        static const ::rt::Symbol& INCRETURNFLAG() { return "INCRETURNFLAG"_sym; }
        static const ::rt::Symbol& INCEXPBREAKFLAG() { return "INCEXPBREAKFLAG"_sym; }
        static const ::rt::Symbol& MLASTYEARCAPTION() { return "MLASTYEARCAPTION"_sym; }
        static const ::rt::Symbol& MCURPARTYCODE() { return "MCURPARTYCODE"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& FILLSTDETAILS() { return "FILLSTDETAILS"_sym; }
        static const ::rt::Symbol& DROPFORM() { return "DROPFORM"_sym; }
        static const ::rt::Symbol& GETBROWSERCOL() { return "GETBROWSERCOL"_sym; }
        static const ::rt::Symbol& SETCOLORFORROW() { return "SETCOLORFORROW"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
        static const ::rt::Symbol& KEYF9() { return "KEYF9"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCQUERYBROWSER() { return "ODCQUERYBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBLASTYEAR() { return "OCCPBLASTYEAR"_sym; }
        static const ::rt::Symbol& ODCALLPARTIES() { return "ODCALLPARTIES"_sym; }
        static const ::rt::Symbol& ODCINCRETURNS() { return "ODCINCRETURNS"_sym; }
        static const ::rt::Symbol& ODCINCEXPBREAK() { return "ODCINCEXPBREAK"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCTXTCAPTION() { return "ODCTXTCAPTION"_sym; }
        static const ::rt::Symbol& OCCMREFRESH() { return "OCCMREFRESH"_sym; }
        static const ::rt::Symbol& ODCTXTCAPTION1() { return "ODCTXTCAPTION1"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::QUERYFORSALESWINDOW> : ::names::QUERYFORSALESWINDOW {};
