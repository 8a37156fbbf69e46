// Written by cmake/declared_classes.py from src/trade/labels/lotnumbers.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class BATCHRECORD;

namespace names {

// BATCHRECORD: its members.
struct BATCHRECORD {
    struct Msg {
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& PURCHASEFLAG() { return "PURCHASEFLAG"_sym; }
        static const ::rt::Symbol& MLOTNO() { return "MLOTNO"_sym; }
        static const ::rt::Symbol& MPDCD() { return "MPDCD"_sym; }
        static const ::rt::Symbol& MBHNO() { return "MBHNO"_sym; }
        static const ::rt::Symbol& MLT() { return "MLT"_sym; }
        static const ::rt::Symbol& MLTRT() { return "MLTRT"_sym; }
        static const ::rt::Symbol& MMFGDATE() { return "MMFGDATE"_sym; }
        static const ::rt::Symbol& MSTOCKDATE() { return "MSTOCKDATE"_sym; }
        static const ::rt::Symbol& MEXPIRY() { return "MEXPIRY"_sym; }
        static const ::rt::Symbol& MMRP() { return "MMRP"_sym; }
        static const ::rt::Symbol& MTPR() { return "MTPR"_sym; }
        static const ::rt::Symbol& MPURRT() { return "MPURRT"_sym; }
        static const ::rt::Symbol& MPURRTINCTX() { return "MPURRTINCTX"_sym; }
        static const ::rt::Symbol& MWSALRT() { return "MWSALRT"_sym; }
        static const ::rt::Symbol& MNETRT() { return "MNETRT"_sym; }
        static const ::rt::Symbol& MSALRT() { return "MSALRT"_sym; }
        static const ::rt::Symbol& MVATPERUNIT() { return "MVATPERUNIT"_sym; }
        static const ::rt::Symbol& MTRADERT() { return "MTRADERT"_sym; }
        static const ::rt::Symbol& MEXDUTY() { return "MEXDUTY"_sym; }
        static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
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
struct rt::ClassNames<::BATCHRECORD> : ::names::BATCHRECORD {};
