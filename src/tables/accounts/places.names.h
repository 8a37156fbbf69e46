// Written by cmake/declared_classes.py from src/tables/accounts/places.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class AREA;
class REGION;
class STATION;
class LOCALITY;
class ACADDRES;

namespace names {

// AREA: its fields, its orders (Tag).
struct AREA {
    struct Fld {
        static const ::rt::Symbol& ARNAME() { return "ARNAME"_sym; }
    };

    struct Tag {
        static ::rt::Value AR_nm() { return ::rt::Value("AR_nm"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// REGION: its fields, its orders (Tag).
struct REGION {
    struct Fld {
        static const ::rt::Symbol& RGNAME() { return "RGNAME"_sym; }
    };

    struct Tag {
        static ::rt::Value Rg_nm() { return ::rt::Value("Rg_nm"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// STATION: its fields, its orders (Tag).
struct STATION {
    struct Fld {
        static const ::rt::Symbol& SNNAME() { return "SNNAME"_sym; }
        static const ::rt::Symbol& SNSTDCODE() { return "SNSTDCODE"_sym; }
        static const ::rt::Symbol& SNARNAME() { return "SNARNAME"_sym; }
        static const ::rt::Symbol& SNRGNAME() { return "SNRGNAME"_sym; }
        static const ::rt::Symbol& SNOCTRT() { return "SNOCTRT"_sym; }
        static const ::rt::Symbol& SNOCTTYPE() { return "SNOCTTYPE"_sym; }
        static const ::rt::Symbol& SNSTATE() { return "SNSTATE"_sym; }
    };

    struct Tag {
        static ::rt::Value Sn_nm() { return ::rt::Value("Sn_nm"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// LOCALITY: its fields, its orders (Tag).
struct LOCALITY {
    struct Fld {
        static const ::rt::Symbol& LOCNAME() { return "LOCNAME"_sym; }
        static const ::rt::Symbol& LOCREMARK() { return "LOCREMARK"_sym; }
    };

    struct Tag {
        static ::rt::Value LOC_NM() { return ::rt::Value("LOC_NM"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// ACADDRES: its members, its fields, its orders (Tag).
struct ACADDRES {
    struct Msg {
        static const ::rt::Symbol& LSENDACCOUNTHEADINGOTHER() { return "LSENDACCOUNTHEADINGOTHER"_sym; }
        static const ::rt::Symbol& LOADEMAILBOOK() { return "LOADEMAILBOOK"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
        static const ::rt::Symbol& ACPERSON() { return "ACPERSON"_sym; }
        static const ::rt::Symbol& ACADDRESS1() { return "ACADDRESS1"_sym; }
        static const ::rt::Symbol& ACADDRESS2() { return "ACADDRESS2"_sym; }
        static const ::rt::Symbol& ACADDRESS3() { return "ACADDRESS3"_sym; }
        static const ::rt::Symbol& ACSTATION() { return "ACSTATION"_sym; }
        static const ::rt::Symbol& ACPINCODE() { return "ACPINCODE"_sym; }
        static const ::rt::Symbol& ACLOCNAME() { return "ACLOCNAME"_sym; }
        static const ::rt::Symbol& ACPHONE1() { return "ACPHONE1"_sym; }
        static const ::rt::Symbol& ACPHONE2() { return "ACPHONE2"_sym; }
        static const ::rt::Symbol& ACMOBILE() { return "ACMOBILE"_sym; }
        static const ::rt::Symbol& ACFAX() { return "ACFAX"_sym; }
        static const ::rt::Symbol& ACPAGER() { return "ACPAGER"_sym; }
        static const ::rt::Symbol& ACEMAIL() { return "ACEMAIL"_sym; }
        static const ::rt::Symbol& ACWEB() { return "ACWEB"_sym; }
        static const ::rt::Symbol& ACREMARK() { return "ACREMARK"_sym; }
        static const ::rt::Symbol& ACTIN() { return "ACTIN"_sym; }
        static const ::rt::Symbol& ACTINDT() { return "ACTINDT"_sym; }
        static const ::rt::Symbol& ACCSTNO() { return "ACCSTNO"_sym; }
        static const ::rt::Symbol& ACPAN() { return "ACPAN"_sym; }
        static const ::rt::Symbol& ACCRLIMIT() { return "ACCRLIMIT"_sym; }
        static const ::rt::Symbol& ACDESC() { return "ACDESC"_sym; }
    };

    struct Tag {
        static ::rt::Value ACADD_SR() { return ::rt::Value("ACADD_SR"); }
        static ::rt::Value ACADD_NM() { return ::rt::Value("ACADD_NM"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::AREA> : ::names::AREA {};
template <>
struct rt::ClassNames<::REGION> : ::names::REGION {};
template <>
struct rt::ClassNames<::STATION> : ::names::STATION {};
template <>
struct rt::ClassNames<::LOCALITY> : ::names::LOCALITY {};
template <>
struct rt::ClassNames<::ACADDRES> : ::names::ACADDRES {};
