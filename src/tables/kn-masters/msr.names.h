// Written by cmake/declared_classes.py from src/tables/kn-masters/msr.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class MSR;
class DM;
class MS;
class MP;
class PDMP;

namespace names {

// MSR: its fields, its orders (Tag).
struct MSR {
    struct Fld {
        static const ::rt::Symbol& MRCODE() { return "MRCODE"_sym; }
        static const ::rt::Symbol& MRNAME() { return "MRNAME"_sym; }
        static const ::rt::Symbol& MRPRNCODE() { return "MRPRNCODE"_sym; }
        static const ::rt::Symbol& MRHEADQTR() { return "MRHEADQTR"_sym; }
        static const ::rt::Symbol& MRDM() { return "MRDM"_sym; }
        static const ::rt::Symbol& MRMGCODE() { return "MRMGCODE"_sym; }
        static const ::rt::Symbol& MRADDRESS1() { return "MRADDRESS1"_sym; }
        static const ::rt::Symbol& MRADDRESS2() { return "MRADDRESS2"_sym; }
        static const ::rt::Symbol& MRADDRESS3() { return "MRADDRESS3"_sym; }
        static const ::rt::Symbol& MRSTATION() { return "MRSTATION"_sym; }
        static const ::rt::Symbol& MRPINCODE() { return "MRPINCODE"_sym; }
        static const ::rt::Symbol& MRPHONE1() { return "MRPHONE1"_sym; }
        static const ::rt::Symbol& MRPHONE2() { return "MRPHONE2"_sym; }
        static const ::rt::Symbol& MREMAIL() { return "MREMAIL"_sym; }
        static const ::rt::Symbol& MRMOBILE() { return "MRMOBILE"_sym; }
        static const ::rt::Symbol& MRGPCODE() { return "MRGPCODE"_sym; }
        static const ::rt::Symbol& MRCCMAIL() { return "MRCCMAIL"_sym; }
    };

    struct Tag {
        static ::rt::Value MR_CD() { return ::rt::Value("MR_CD"); }
        static ::rt::Value MR_NM() { return ::rt::Value("MR_NM"); }
        static ::rt::Value MR_DM() { return ::rt::Value("MR_DM"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// DM: its fields, its orders (Tag).
struct DM {
    struct Fld {
        static const ::rt::Symbol& DMCODE() { return "DMCODE"_sym; }
        static const ::rt::Symbol& DMNAME() { return "DMNAME"_sym; }
        static const ::rt::Symbol& DMRM() { return "DMRM"_sym; }
        static const ::rt::Symbol& DMDIVISION() { return "DMDIVISION"_sym; }
        static const ::rt::Symbol& DMDIVCODE() { return "DMDIVCODE"_sym; }
        static const ::rt::Symbol& DMREGION() { return "DMREGION"_sym; }
        static const ::rt::Symbol& DMSM() { return "DMSM"_sym; }
        static const ::rt::Symbol& DMEMAIL() { return "DMEMAIL"_sym; }
        static const ::rt::Symbol& DMMOBILE() { return "DMMOBILE"_sym; }
        static const ::rt::Symbol& DMCCMAIL() { return "DMCCMAIL"_sym; }
    };

    struct Tag {
        static ::rt::Value Dm_cd() { return ::rt::Value("Dm_cd"); }
        static ::rt::Value Dm_nm() { return ::rt::Value("Dm_nm"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// MS: its members, its fields, its orders (Tag).
struct MS {
    struct Msg {
        static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
        static const ::rt::Symbol& MSRTBL() { return "MSRTBL"_sym; }
        static const ::rt::Symbol& MSCUNAME() { return "MSCUNAME"_sym; }
        static const ::rt::Symbol& MSMRNAME() { return "MSMRNAME"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& MSCUCODE() { return "MSCUCODE"_sym; }
        static const ::rt::Symbol& MSMRCODE() { return "MSMRCODE"_sym; }
        static const ::rt::Symbol& MSRATIO() { return "MSRATIO"_sym; }
        static const ::rt::Symbol& MSSTCODE() { return "MSSTCODE"_sym; }
        static const ::rt::Symbol& MSMGCODE() { return "MSMGCODE"_sym; }
    };

    struct Tag {
        static ::rt::Value MS_CU() { return ::rt::Value("MS_CU"); }
        static ::rt::Value MS_MR() { return ::rt::Value("MS_MR"); }
        static ::rt::Value MSMRCU() { return ::rt::Value("MSMRCU"); }
        static ::rt::Value MSCUMG() { return ::rt::Value("MSCUMG"); }
        static ::rt::Value MSSTMG() { return ::rt::Value("MSSTMG"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// MP: its fields, its orders (Tag).
struct MP {
    struct Fld {
        static const ::rt::Symbol& MPPDCODE() { return "MPPDCODE"_sym; }
        static const ::rt::Symbol& MPMRCODE() { return "MPMRCODE"_sym; }
        static const ::rt::Symbol& MPMONTH() { return "MPMONTH"_sym; }
        static const ::rt::Symbol& MPMTARGET() { return "MPMTARGET"_sym; }
        static const ::rt::Symbol& MPATARGET() { return "MPATARGET"_sym; }
        static const ::rt::Symbol& MPPRGSALE() { return "MPPRGSALE"_sym; }
    };

    struct Tag {
        static ::rt::Value Mp_pd() { return ::rt::Value("Mp_pd"); }
        static ::rt::Value Mp_mr() { return ::rt::Value("Mp_mr"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// PDMP: its members.
struct PDMP {
    struct Msg {
        static const ::rt::Symbol& PRODUCT() { return "PRODUCT"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& MPPDNAME() { return "MPPDNAME"_sym; }
        static const ::rt::Symbol& MPPDPACKING() { return "MPPDPACKING"_sym; }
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
struct rt::ClassNames<::MSR> : ::names::MSR {};
template <>
struct rt::ClassNames<::DM> : ::names::DM {};
template <>
struct rt::ClassNames<::MS> : ::names::MS {};
template <>
struct rt::ClassNames<::MP> : ::names::MP {};
template <>
struct rt::ClassNames<::PDMP> : ::names::PDMP {};
