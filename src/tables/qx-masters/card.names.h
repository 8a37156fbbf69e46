// Written by cmake/declared_classes.py from src/tables/qx-masters/card.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class CARDMAS;
class C_CATHDR;
class C_CATDTL;
class PRESCRIPTIONDETAIL_CATDTL;

namespace names {

// CARDMAS: its fields, its orders (Tag).
struct CARDMAS {
    struct Fld {
        static const ::rt::Symbol& CARDNO() { return "CARDNO"_sym; }
        static const ::rt::Symbol& HOLDERNM() { return "HOLDERNM"_sym; }
        static const ::rt::Symbol& MOBILE() { return "MOBILE"_sym; }
        static const ::rt::Symbol& EMAIL() { return "EMAIL"_sym; }
        static const ::rt::Symbol& ADDRESS1() { return "ADDRESS1"_sym; }
        static const ::rt::Symbol& ADDRESS2() { return "ADDRESS2"_sym; }
        static const ::rt::Symbol& ADDRESS3() { return "ADDRESS3"_sym; }
        static const ::rt::Symbol& STATION() { return "STATION"_sym; }
        static const ::rt::Symbol& LOCALITY() { return "LOCALITY"_sym; }
        static const ::rt::Symbol& PINCODE() { return "PINCODE"_sym; }
        static const ::rt::Symbol& AGE() { return "AGE"_sym; }
        static const ::rt::Symbol& SEX() { return "SEX"_sym; }
        static const ::rt::Symbol& DOB() { return "DOB"_sym; }
        static const ::rt::Symbol& DOA() { return "DOA"_sym; }
        static const ::rt::Symbol& OPBAL() { return "OPBAL"_sym; }
        static const ::rt::Symbol& CURBAL() { return "CURBAL"_sym; }
        static const ::rt::Symbol& MEMBERS() { return "MEMBERS"_sym; }
        static const ::rt::Symbol& CDPRINTED() { return "CDPRINTED"_sym; }
    };

    struct Tag {
        static ::rt::Value LCD_NO() { return ::rt::Value("LCD_NO"); }
        static ::rt::Value LCD_MO() { return ::rt::Value("LCD_MO"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// C_CATHDR: its fields, its orders (Tag).
struct C_CATHDR {
    struct Fld {
        static const ::rt::Symbol& CTCD() { return "CTCD"_sym; }
        static const ::rt::Symbol& CTNAME() { return "CTNAME"_sym; }
        static const ::rt::Symbol& DAYS() { return "DAYS"_sym; }
    };

    struct Tag {
        static ::rt::Value CTH_CD() { return ::rt::Value("CTH_CD"); }
        static ::rt::Value CTH_NM() { return ::rt::Value("CTH_NM"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// C_CATDTL: its fields, its orders (Tag).
struct C_CATDTL {
    struct Fld {
        static const ::rt::Symbol& CTCD() { return "CTCD"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& QTY1() { return "QTY1"_sym; }
        static const ::rt::Symbol& QTY2() { return "QTY2"_sym; }
        static const ::rt::Symbol& MULTIPLY() { return "MULTIPLY"_sym; }
    };

    struct Tag {
        static ::rt::Value CTD_CD() { return ::rt::Value("CTD_CD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// PRESCRIPTIONDETAIL_CATDTL: its members.
struct PRESCRIPTIONDETAIL_CATDTL {
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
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
struct rt::ClassNames<::CARDMAS> : ::names::CARDMAS {};
template <>
struct rt::ClassNames<::C_CATHDR> : ::names::C_CATHDR {};
template <>
struct rt::ClassNames<::C_CATDTL> : ::names::C_CATDTL {};
template <>
struct rt::ClassNames<::PRESCRIPTIONDETAIL_CATDTL> : ::names::PRESCRIPTIONDETAIL_CATDTL {};
