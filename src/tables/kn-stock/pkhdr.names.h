// Written by cmake/declared_classes.py from src/tables/kn-stock/pkhdr.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class PKHDR;
class PKHDRBROWSERDETAIL_PKHDR;
class PKHDR_SUPMST;

namespace names {

// PKHDR: its members, its fields, its orders (Tag).
struct PKHDR {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& PHAMOUNT() { return "PHAMOUNT"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PHSEQNO() { return "PHSEQNO"_sym; }
        static const ::rt::Symbol& PHDATE() { return "PHDATE"_sym; }
        static const ::rt::Symbol& PHSTOCKIST() { return "PHSTOCKIST"_sym; }
        static const ::rt::Symbol& PHREMARKS() { return "PHREMARKS"_sym; }
        static const ::rt::Symbol& PHCRDRSR() { return "PHCRDRSR"_sym; }
        static const ::rt::Symbol& PHCRDRNO() { return "PHCRDRNO"_sym; }
        static const ::rt::Symbol& PHNETAMT() { return "PHNETAMT"_sym; }
        static const ::rt::Symbol& PHCASHCR() { return "PHCASHCR"_sym; }
        static const ::rt::Symbol& PHURCODE() { return "PHURCODE"_sym; }
        static const ::rt::Symbol& PHTIME() { return "PHTIME"_sym; }
        static const ::rt::Symbol& PHPRINTED() { return "PHPRINTED"_sym; }
        static const ::rt::Symbol& PHSPCODE() { return "PHSPCODE"_sym; }
        static const ::rt::Symbol& PHLOCCODE() { return "PHLOCCODE"_sym; }
        static const ::rt::Symbol& PHSERIES() { return "PHSERIES"_sym; }
        static const ::rt::Symbol& PHCRDRSSR() { return "PHCRDRSSR"_sym; }
        static const ::rt::Symbol& PHMODIFYDT() { return "PHMODIFYDT"_sym; }
        static const ::rt::Symbol& PHMODIFYTM() { return "PHMODIFYTM"_sym; }
    };

    struct Tag {
        static ::rt::Value PH_NO() { return ::rt::Value("PH_NO"); }
        static ::rt::Value PH_ST() { return ::rt::Value("PH_ST"); }
        static ::rt::Value PH_DT() { return ::rt::Value("PH_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// PKHDRBROWSERDETAIL_PKHDR: its members.
struct PKHDRBROWSERDETAIL_PKHDR {
    struct Msg {
        static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
        static const ::rt::Symbol& LOCTBL() { return "LOCTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PHSTOCKISTNAME() { return "PHSTOCKISTNAME"_sym; }
        static const ::rt::Symbol& PHCUSTATION() { return "PHCUSTATION"_sym; }
        static const ::rt::Symbol& PHLOCATION() { return "PHLOCATION"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PKHDR_SUPMST: its members.
struct PKHDR_SUPMST {
    struct Msg {
        static const ::rt::Symbol& SUPMSTTBL() { return "SUPMSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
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
struct rt::ClassNames<::PKHDR> : ::names::PKHDR {};
template <>
struct rt::ClassNames<::PKHDRBROWSERDETAIL_PKHDR> : ::names::PKHDRBROWSERDETAIL_PKHDR {};
template <>
struct rt::ClassNames<::PKHDR_SUPMST> : ::names::PKHDR_SUPMST {};
