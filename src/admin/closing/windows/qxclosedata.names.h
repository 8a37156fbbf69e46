// Written by cmake/declared_classes.py from src/admin/closing/windows/qxclosedata.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace closing_windows {
class CCLOSEDATA;
}  // namespace closing_windows

namespace names::closing_windows {

// CCLOSEDATA: its members.
struct CCLOSEDATA {
    struct Msg {
        static const ::rt::Symbol& PWINDOW() { return "PWINDOW"_sym; }
        static const ::rt::Symbol& MDATE() { return "MDATE"_sym; }
        static const ::rt::Symbol& ZEROBALANCE() { return "ZEROBALANCE"_sym; }
        static const ::rt::Symbol& NEGATIVEBAL() { return "NEGATIVEBAL"_sym; }
        static const ::rt::Symbol& MTIME() { return "MTIME"_sym; }
        static const ::rt::Symbol& TRANSFERSTOCK() { return "TRANSFERSTOCK"_sym; }
        static const ::rt::Symbol& TRANSFERPTBAL() { return "TRANSFERPTBAL"_sym; }
        static const ::rt::Symbol& LUPDATEBALANCEES() { return "LUPDATEBALANCEES"_sym; }
        static const ::rt::Symbol& OSBWINDOW() { return "OSBWINDOW"_sym; }
        static const ::rt::Symbol& TRANSFERPHCHLN() { return "TRANSFERPHCHLN"_sym; }
        static const ::rt::Symbol& TRANSFERWHCHLN() { return "TRANSFERWHCHLN"_sym; }
        static const ::rt::Symbol& TRANSFERPHRTN() { return "TRANSFERPHRTN"_sym; }
        static const ::rt::Symbol& TRANSFERWHRTN() { return "TRANSFERWHRTN"_sym; }
        static const ::rt::Symbol& TRANSFERDISCONTCUST() { return "TRANSFERDISCONTCUST"_sym; }
        static const ::rt::Symbol& TRANSFERDISCONTPROD() { return "TRANSFERDISCONTPROD"_sym; }
        static const ::rt::Symbol& SECLASTYEARCOIS() { return "SECLASTYEARCOIS"_sym; }
        static const ::rt::Symbol& SSECLASTYEARCO() { return "SSECLASTYEARCO"_sym; }
        static const ::rt::Symbol& THILASTYEARCOIS() { return "THILASTYEARCOIS"_sym; }
        static const ::rt::Symbol& STHILASTYEARCO() { return "STHILASTYEARCO"_sym; }
        static const ::rt::Symbol& FOULASTYEARCOIS() { return "FOULASTYEARCOIS"_sym; }
        static const ::rt::Symbol& SFOULASTYEARCO() { return "SFOULASTYEARCO"_sym; }
        static const ::rt::Symbol& FIVLASTYEARCOIS() { return "FIVLASTYEARCOIS"_sym; }
        static const ::rt::Symbol& SFIVLASTYEARCO() { return "SFIVLASTYEARCO"_sym; }
        static const ::rt::Symbol& LASTYEARCOIS() { return "LASTYEARCOIS"_sym; }
        static const ::rt::Symbol& SLASTYEARCO() { return "SLASTYEARCO"_sym; }
        static const ::rt::Symbol& DRAWWINDOW() { return "DRAWWINDOW"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& CLOSEFINANCIALYEAR() { return "CLOSEFINANCIALYEAR"_sym; }
        static const ::rt::Symbol& UPDATETIME() { return "UPDATETIME"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::closing_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::closing_windows::CCLOSEDATA> : ::names::closing_windows::CCLOSEDATA {};
