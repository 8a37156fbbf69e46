// Written by cmake/declared_classes.py from src/exchange/windows/appconsole.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace exchange_windows {
class APPCONSOLE;
}  // namespace exchange_windows

namespace names::exchange_windows {

// APPCONSOLE: its members.
struct APPCONSOLE {
    struct Msg {
        static const ::rt::Symbol& OLOCDIR() { return "OLOCDIR"_sym; }
        static const ::rt::Symbol& LHOFLAG() { return "LHOFLAG"_sym; }
        static const ::rt::Symbol& MNTHARRAY() { return "MNTHARRAY"_sym; }
        static const ::rt::Symbol& MNTHRNGARRAY() { return "MNTHRNGARRAY"_sym; }
        static const ::rt::Symbol& LOCARRAY() { return "LOCARRAY"_sym; }
        static const ::rt::Symbol& LOCRNGARRAY() { return "LOCRNGARRAY"_sym; }
        static const ::rt::Symbol& ACARRAY() { return "ACARRAY"_sym; }
        static const ::rt::Symbol& TXARRAY() { return "TXARRAY"_sym; }
        static const ::rt::Symbol& GENACCOUNT() { return "GENACCOUNT"_sym; }
        static const ::rt::Symbol& GENTAX() { return "GENTAX"_sym; }
        static const ::rt::Symbol& OCONSARRSERVER() { return "OCONSARRSERVER"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
        static const ::rt::Symbol& PBMONTHLIST() { return "PBMONTHLIST"_sym; }
        static const ::rt::Symbol& PBLOCATIONLIST() { return "PBLOCATIONLIST"_sym; }
        static const ::rt::Symbol& PBTIMESTATUS() { return "PBTIMESTATUS"_sym; }
        static const ::rt::Symbol& SHOWUPDATEWINDOW() { return "SHOWUPDATEWINDOW"_sym; }
        static const ::rt::Symbol& UPDATETABLES() { return "UPDATETABLES"_sym; }
        static const ::rt::Symbol& EXPORTACCOUNT() { return "EXPORTACCOUNT"_sym; }
        static const ::rt::Symbol& EXPORTVATDTL() { return "EXPORTVATDTL"_sym; }
        static const ::rt::Symbol& EXPORTHOACCOUNT() { return "EXPORTHOACCOUNT"_sym; }
        static const ::rt::Symbol& EXPORTHOVATDTL() { return "EXPORTHOVATDTL"_sym; }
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
struct rt::ClassNames<::exchange_windows::APPCONSOLE> : ::names::exchange_windows::APPCONSOLE {};
