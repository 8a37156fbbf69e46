// Written by cmake/declared_classes.py from src/tables/second-edition-sales/sihdr.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class C_SIHDR;
class SIHDR_PATIENT;

namespace names {

// C_SIHDR: its members, its fields, its orders (Tag).
struct C_SIHDR {
    struct Msg {
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& PATIENTNAME() { return "PATIENTNAME"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& SHSSR() { return "SHSSR"_sym; }
        static const ::rt::Symbol& SHINVNO() { return "SHINVNO"_sym; }
        static const ::rt::Symbol& SHDATE() { return "SHDATE"_sym; }
        static const ::rt::Symbol& SHTIME() { return "SHTIME"_sym; }
        static const ::rt::Symbol& PATIENT() { return "PATIENT"_sym; }
        static const ::rt::Symbol& DTCD() { return "DTCD"_sym; }
        static const ::rt::Symbol& DTNAME() { return "DTNAME"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
        static const ::rt::Symbol& CASHRECD() { return "CASHRECD"_sym; }
        static const ::rt::Symbol& PYMTRECD() { return "PYMTRECD"_sym; }
        static const ::rt::Symbol& OTHADJ() { return "OTHADJ"_sym; }
        static const ::rt::Symbol& DUEDT() { return "DUEDT"_sym; }
        static const ::rt::Symbol& SRSR() { return "SRSR"_sym; }
        static const ::rt::Symbol& SRSSR() { return "SRSSR"_sym; }
        static const ::rt::Symbol& SRNO() { return "SRNO"_sym; }
        static const ::rt::Symbol& DISCPR() { return "DISCPR"_sym; }
        static const ::rt::Symbol& DISCOUNT() { return "DISCOUNT"_sym; }
        static const ::rt::Symbol& RNDDIFF() { return "RNDDIFF"_sym; }
        static const ::rt::Symbol& RATEFLAG() { return "RATEFLAG"_sym; }
        static const ::rt::Symbol& ADDPER() { return "ADDPER"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
        static const ::rt::Symbol& SPCD() { return "SPCD"_sym; }
        static const ::rt::Symbol& PRINTED() { return "PRINTED"_sym; }
        static const ::rt::Symbol& DISCAC() { return "DISCAC"_sym; }
        static const ::rt::Symbol& POSTAC() { return "POSTAC"_sym; }
        static const ::rt::Symbol& REGNO() { return "REGNO"_sym; }
        static const ::rt::Symbol& SHMODIFYDT() { return "SHMODIFYDT"_sym; }
        static const ::rt::Symbol& SHMODIFYTM() { return "SHMODIFYTM"_sym; }
        static const ::rt::Symbol& SHCARDNO() { return "SHCARDNO"_sym; }
        static const ::rt::Symbol& ADDPOINT() { return "ADDPOINT"_sym; }
        static const ::rt::Symbol& LESSPOINT() { return "LESSPOINT"_sym; }
    };

    struct Tag {
        static ::rt::Value SH_NO() { return ::rt::Value("SH_NO"); }
        static ::rt::Value SH_DT() { return ::rt::Value("SH_DT"); }
        static ::rt::Value SH_DD() { return ::rt::Value("SH_DD"); }
        static ::rt::Value SH_PD() { return ::rt::Value("SH_PD"); }
        static ::rt::Value SH_PA() { return ::rt::Value("SH_PA"); }
        static ::rt::Value SH_SP() { return ::rt::Value("SH_SP"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// SIHDR_PATIENT: its members.
struct SIHDR_PATIENT {
    struct Msg {
        static const ::rt::Symbol& PATMSTTBL() { return "PATMSTTBL"_sym; }
        static const ::rt::Symbol& SPMSTTBL() { return "SPMSTTBL"_sym; }
        static const ::rt::Symbol& ODOCTOR() { return "ODOCTOR"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& SPNAME() { return "SPNAME"_sym; }
        static const ::rt::Symbol& SDOCTORNAME() { return "SDOCTORNAME"_sym; }
        static const ::rt::Symbol& PATIENTNAME() { return "PATIENTNAME"_sym; }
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
struct rt::ClassNames<::C_SIHDR> : ::names::C_SIHDR {};
template <>
struct rt::ClassNames<::SIHDR_PATIENT> : ::names::SIHDR_PATIENT {};
