// Written by cmake/declared_classes.py from src/accounts/windows/transfer/importdata.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class IMPORTDATA;

namespace names {

// IMPORTDATA: its members.
struct IMPORTDATA {
    struct Msg {
        static const ::rt::Symbol& CDIR() { return "CDIR"_sym; }
        static const ::rt::Symbol& MCOMPANY() { return "MCOMPANY"_sym; }
        static const ::rt::Symbol& MSCISNO() { return "MSCISNO"_sym; }
        static const ::rt::Symbol& IDATE() { return "IDATE"_sym; }
        static const ::rt::Symbol& FDATE() { return "FDATE"_sym; }
        static const ::rt::Symbol& MVTSERIES() { return "MVTSERIES"_sym; }
        static const ::rt::Symbol& CCAPTION() { return "CCAPTION"_sym; }
        static const ::rt::Symbol& MSR() { return "MSR"_sym; }
        static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& EDITFOCUSCHANGE() { return "EDITFOCUSCHANGE"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& START() { return "START"_sym; }
        static const ::rt::Symbol& _IMPORTAC() { return "_IMPORTAC"_sym; }
        static const ::rt::Symbol& _IMPORTSC() { return "_IMPORTSC"_sym; }
        static const ::rt::Symbol& _IMPORTVT() { return "_IMPORTVT"_sym; }
        static const ::rt::Symbol& _IMPORTSP() { return "_IMPORTSP"_sym; }
        static const ::rt::Symbol& _IMPORTBK() { return "_IMPORTBK"_sym; }
        static const ::rt::Symbol& _IMPORTIVC() { return "_IMPORTIVC"_sym; }
        static const ::rt::Symbol& _IMPORTBR() { return "_IMPORTBR"_sym; }
        static const ::rt::Symbol& _ACDATAIMPORT() { return "_ACDATAIMPORT"_sym; }
        static const ::rt::Symbol& _IMPORTOB() { return "_IMPORTOB"_sym; }
        static const ::rt::Symbol& _IMPORTPV() { return "_IMPORTPV"_sym; }
        static const ::rt::Symbol& _IMPORTPDC() { return "_IMPORTPDC"_sym; }
        static const ::rt::Symbol& IMPORTAC() { return "IMPORTAC"_sym; }
        static const ::rt::Symbol& _CHECKOPDIFF() { return "_CHECKOPDIFF"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::IMPORTDATA> : ::names::IMPORTDATA {};
