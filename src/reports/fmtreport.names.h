// Written by cmake/declared_classes.py from src/reports/fmtreport.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TBWINFMTREPORT;

namespace names {

// TBWINFMTREPORT: its members, the private variables its runs declare (Var).
struct TBWINFMTREPORT {
    struct Msg {
        static const ::rt::Symbol& IVARARRAY() { return "IVARARRAY"_sym; }
        static const ::rt::Symbol& DEBUG() { return "DEBUG"_sym; }
        static const ::rt::Symbol& ABARPOINTS() { return "ABARPOINTS"_sym; }
        static const ::rt::Symbol& WITHBARS() { return "WITHBARS"_sym; }
        static const ::rt::Symbol& PDOSFONTON() { return "PDOSFONTON"_sym; }
        static const ::rt::Symbol& PDOSFONTOFF() { return "PDOSFONTOFF"_sym; }
        static const ::rt::Symbol& MNTHARRAY() { return "MNTHARRAY"_sym; }
        static const ::rt::Symbol& MNTHRNGARRAY() { return "MNTHRNGARRAY"_sym; }
        static const ::rt::Symbol& PBMONTHLIST() { return "PBMONTHLIST"_sym; }
        static const ::rt::Symbol& COLSPRNWIDTHRESET() { return "COLSPRNWIDTHRESET"_sym; }
        static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
        static const ::rt::Symbol& COLSPRNWIDTH() { return "COLSPRNWIDTH"_sym; }
        static const ::rt::Symbol& UPDATEFORDOSFORMAT() { return "UPDATEFORDOSFORMAT"_sym; }
        static const ::rt::Symbol& UPDATEFORFORMAT() { return "UPDATEFORFORMAT"_sym; }
        static const ::rt::Symbol& SKIPLINES() { return "SKIPLINES"_sym; }
        static const ::rt::Symbol& UNDERLINE() { return "UNDERLINE"_sym; }
        static const ::rt::Symbol& QQOUT() { return "QQOUT"_sym; }
        static const ::rt::Symbol& QOUT() { return "QOUT"_sym; }
        static const ::rt::Symbol& ADDTBFONT() { return "ADDTBFONT"_sym; }
        static const ::rt::Symbol& CHECKOUTOFFMTPAGE() { return "CHECKOUTOFFMTPAGE"_sym; }
        static const ::rt::Symbol& SKIPPAGE() { return "SKIPPAGE"_sym; }
        static const ::rt::Symbol& PRINTOFF() { return "PRINTOFF"_sym; }
        static const ::rt::Symbol& QOUTHZLINE() { return "QOUTHZLINE"_sym; }
        static const ::rt::Symbol& SETPLOTTER() { return "SETPLOTTER"_sym; }
        static const ::rt::Symbol& ADDDEFAULTFONTS() { return "ADDDEFAULTFONTS"_sym; }
        static const ::rt::Symbol& __QOUT() { return "__QOUT"_sym; }
        static const ::rt::Symbol& _FONTCONTINUE() { return "_FONTCONTINUE"_sym; }
    };

    struct Var {
        static const ::rt::Symbol& COPIES() { return "COPIES"_sym; }
        static const ::rt::Symbol& OFONT() { return "OFONT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::TBWINFMTREPORT> : ::names::TBWINFMTREPORT {};
