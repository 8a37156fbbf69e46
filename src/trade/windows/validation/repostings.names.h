// Written by cmake/declared_classes.py from src/trade/windows/validation/repostings.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace trade_windows {
class PACKINGREPOSTING;
class PCHALLANREPOSTING;
}  // namespace trade_windows

namespace names::trade_windows {

// PACKINGREPOSTING: its members.
struct PACKINGREPOSTING {
    struct Msg {
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& IDATE() { return "IDATE"_sym; }
        static const ::rt::Symbol& LDATE() { return "LDATE"_sym; }
        static const ::rt::Symbol& LDIRECTFLAG() { return "LDIRECTFLAG"_sym; }
        static const ::rt::Symbol& PACKTBL1() { return "PACKTBL1"_sym; }
        static const ::rt::Symbol& STOCKTBL1() { return "STOCKTBL1"_sym; }
        static const ::rt::Symbol& PHTBL1() { return "PHTBL1"_sym; }
        static const ::rt::Symbol& CHTBL1() { return "CHTBL1"_sym; }
        static const ::rt::Symbol& CDTBL1() { return "CDTBL1"_sym; }
        static const ::rt::Symbol& BATCHTBL1() { return "BATCHTBL1"_sym; }
        static const ::rt::Symbol& TAXTBL1() { return "TAXTBL1"_sym; }
        static const ::rt::Symbol& TAXSYSTEM() { return "TAXSYSTEM"_sym; }
        static const ::rt::Symbol& MINVNETAMT() { return "MINVNETAMT"_sym; }
        static const ::rt::Symbol& AERR() { return "AERR"_sym; }
        static const ::rt::Symbol& MSRARRAY() { return "MSRARRAY"_sym; }
        static const ::rt::Symbol& MSRRNGARRAY() { return "MSRRNGARRAY"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& CHECKSTRECORDS() { return "CHECKSTRECORDS"_sym; }
        static const ::rt::Symbol& DISPAERROR() { return "DISPAERROR"_sym; }
        static const ::rt::Symbol& PBSERIES() { return "PBSERIES"_sym; }
        static const ::rt::Symbol& UPDATEPKNETAMT() { return "UPDATEPKNETAMT"_sym; }
        static const ::rt::Symbol& CALCTOTAMT() { return "CALCTOTAMT"_sym; }
        static const ::rt::Symbol& CALCINVAMT() { return "CALCINVAMT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PCHALLANREPOSTING: its members.
struct PCHALLANREPOSTING {
    struct Msg {
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& IDATE() { return "IDATE"_sym; }
        static const ::rt::Symbol& LDATE() { return "LDATE"_sym; }
        static const ::rt::Symbol& LDIRECTFLAG() { return "LDIRECTFLAG"_sym; }
        static const ::rt::Symbol& AERR() { return "AERR"_sym; }
        static const ::rt::Symbol& MSRARRAY() { return "MSRARRAY"_sym; }
        static const ::rt::Symbol& MSRRNGARRAY() { return "MSRRNGARRAY"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& CHECKSTRECORDS() { return "CHECKSTRECORDS"_sym; }
        static const ::rt::Symbol& DISPAERROR() { return "DISPAERROR"_sym; }
        static const ::rt::Symbol& PBSERIES() { return "PBSERIES"_sym; }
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
struct rt::ClassNames<::trade_windows::PACKINGREPOSTING> : ::names::trade_windows::PACKINGREPOSTING {};
template <>
struct rt::ClassNames<::trade_windows::PCHALLANREPOSTING> : ::names::trade_windows::PCHALLANREPOSTING {};
