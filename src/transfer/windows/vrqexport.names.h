// Written by cmake/declared_classes.py from src/transfer/windows/vrqexport.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class VRQEXPORTFILESSEP;
class VRQEXPORTFILES;

namespace names {

// VRQEXPORTFILESSEP: its members.
struct VRQEXPORTFILESSEP {
    struct Msg {
        static const ::rt::Symbol& LSALEFLAG() { return "LSALEFLAG"_sym; }
        static const ::rt::Symbol& MSTKCODE() { return "MSTKCODE"_sym; }
        static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
        static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
        static const ::rt::Symbol& TRANSFRQTY() { return "TRANSFRQTY"_sym; }
        static const ::rt::Symbol& TRANSDISC() { return "TRANSDISC"_sym; }
        static const ::rt::Symbol& TRANSADDR() { return "TRANSADDR"_sym; }
        static const ::rt::Symbol& TRANSTEL() { return "TRANSTEL"_sym; }
        static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
        static const ::rt::Symbol& MGARRAY() { return "MGARRAY"_sym; }
        static const ::rt::Symbol& MGRNGARRAY() { return "MGRNGARRAY"_sym; }
        static const ::rt::Symbol& MGLIST() { return "MGLIST"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
        static const ::rt::Symbol& CREATEFILES() { return "CREATEFILES"_sym; }
        static const ::rt::Symbol& PBGROUPLIST() { return "PBGROUPLIST"_sym; }
        static const ::rt::Symbol& EXPORTSALES() { return "EXPORTSALES"_sym; }
        static const ::rt::Symbol& EXPORTSALESBRASK() { return "EXPORTSALESBRASK"_sym; }
        static const ::rt::Symbol& EXPORTPURCHASE() { return "EXPORTPURCHASE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// VRQEXPORTFILES: its members.
struct VRQEXPORTFILES {
    struct Msg {
        static const ::rt::Symbol& LSALEFLAG() { return "LSALEFLAG"_sym; }
        static const ::rt::Symbol& MSTKCODE() { return "MSTKCODE"_sym; }
        static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
        static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
        static const ::rt::Symbol& TRANSFRQTY() { return "TRANSFRQTY"_sym; }
        static const ::rt::Symbol& TRANSDISC() { return "TRANSDISC"_sym; }
        static const ::rt::Symbol& TRANSADDR() { return "TRANSADDR"_sym; }
        static const ::rt::Symbol& TRANSTEL() { return "TRANSTEL"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
        static const ::rt::Symbol& CREATEFILES() { return "CREATEFILES"_sym; }
        static const ::rt::Symbol& EXPORTSALES() { return "EXPORTSALES"_sym; }
        static const ::rt::Symbol& EXPORTPURCHASE() { return "EXPORTPURCHASE"_sym; }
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
struct rt::ClassNames<::VRQEXPORTFILESSEP> : ::names::VRQEXPORTFILESSEP {};
template <>
struct rt::ClassNames<::VRQEXPORTFILES> : ::names::VRQEXPORTFILES {};
