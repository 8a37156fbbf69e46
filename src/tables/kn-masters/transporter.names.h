// Written by cmake/declared_classes.py from src/tables/kn-masters/transporter.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class STPART;
class TCSINFO;
class TGOOD;
class TRANMAS;

namespace names {

// STPART: its members, its fields, its orders (Tag).
struct STPART {
    struct Msg {
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& STPNAME() { return "STPNAME"_sym; }
    };

    struct Tag {
        static ::rt::Value STP_NM() { return ::rt::Value("STP_NM"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// TCSINFO: its fields, its orders (Tag).
struct TCSINFO {
    struct Fld {
        static const ::rt::Symbol& TCSCUCODE() { return "TCSCUCODE"_sym; }
        static const ::rt::Symbol& TCSRATE() { return "TCSRATE"_sym; }
        static const ::rt::Symbol& TCSSCRATE() { return "TCSSCRATE"_sym; }
        static const ::rt::Symbol& TCSEDUCES() { return "TCSEDUCES"_sym; }
    };

    struct Tag {
        static ::rt::Value TC_CU() { return ::rt::Value("TC_CU"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// TGOOD: its fields, its orders (Tag).
struct TGOOD {
    struct Fld {
        static const ::rt::Symbol& GTDOCNO() { return "GTDOCNO"_sym; }
        static const ::rt::Symbol& GTDATE() { return "GTDATE"_sym; }
        static const ::rt::Symbol& GTPDCODE() { return "GTPDCODE"_sym; }
        static const ::rt::Symbol& GTQTY() { return "GTQTY"_sym; }
    };

    struct Tag {
        static ::rt::Value Gt_pd() { return ::rt::Value("Gt_pd"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// TRANMAS: its members, its fields, its orders (Tag).
struct TRANMAS {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGENEWDBF() { return "POSTCHANGENEWDBF"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& TRANNAME() { return "TRANNAME"_sym; }
        static const ::rt::Symbol& TRANADD1() { return "TRANADD1"_sym; }
        static const ::rt::Symbol& TRANADD2() { return "TRANADD2"_sym; }
        static const ::rt::Symbol& TRANADD3() { return "TRANADD3"_sym; }
        static const ::rt::Symbol& TRANSTN() { return "TRANSTN"_sym; }
    };

    struct Tag {
        static ::rt::Value TR_NM() { return ::rt::Value("TR_NM"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::STPART> : ::names::STPART {};
template <>
struct rt::ClassNames<::TCSINFO> : ::names::TCSINFO {};
template <>
struct rt::ClassNames<::TGOOD> : ::names::TGOOD {};
template <>
struct rt::ClassNames<::TRANMAS> : ::names::TRANMAS {};
