// Written by cmake/declared_classes.py from src/tables/accounts/vat.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class VATHDR;
class VATDTL;
class GLHDR;
class GLDTL;

namespace names {

// VATHDR: its members, its fields, its orders (Tag).
struct VATHDR {
    struct Msg {
        static const ::rt::Symbol& VATDTL() { return "VATDTL"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& UPDATEVATHDATA() { return "UPDATEVATHDATA"_sym; }
        static const ::rt::Symbol& CHKUPDVATHDATA() { return "CHKUPDVATHDATA"_sym; }
        static const ::rt::Symbol& GETVATHDRDTL() { return "GETVATHDRDTL"_sym; }
        static const ::rt::Symbol& GETBILLDETAIL() { return "GETBILLDETAIL"_sym; }
        static const ::rt::Symbol& TXWISESUMMARY() { return "TXWISESUMMARY"_sym; }
        static const ::rt::Symbol& SUPWISESUMMARY() { return "SUPWISESUMMARY"_sym; }
        static const ::rt::Symbol& TXSUPWISESUMMARY() { return "TXSUPWISESUMMARY"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& GLTRNTYPE() { return "GLTRNTYPE"_sym; }
        static const ::rt::Symbol& GLVTSERIES() { return "GLVTSERIES"_sym; }
        static const ::rt::Symbol& GLVHNO() { return "GLVHNO"_sym; }
        static const ::rt::Symbol& GLACISNO() { return "GLACISNO"_sym; }
        static const ::rt::Symbol& GLACNAME() { return "GLACNAME"_sym; }
        static const ::rt::Symbol& GLSTATION() { return "GLSTATION"_sym; }
        static const ::rt::Symbol& GLAMOUNT() { return "GLAMOUNT"_sym; }
        static const ::rt::Symbol& GLCASHCR() { return "GLCASHCR"_sym; }
        static const ::rt::Symbol& GLDATE() { return "GLDATE"_sym; }
        static const ::rt::Symbol& GLREFNO() { return "GLREFNO"_sym; }
        static const ::rt::Symbol& GLREFDT() { return "GLREFDT"_sym; }
        static const ::rt::Symbol& GLINVNO() { return "GLINVNO"_sym; }
        static const ::rt::Symbol& GLINVDT() { return "GLINVDT"_sym; }
        static const ::rt::Symbol& GLTINNO() { return "GLTINNO"_sym; }
        static const ::rt::Symbol& GLPERMITNO() { return "GLPERMITNO"_sym; }
        static const ::rt::Symbol& GLPART() { return "GLPART"_sym; }
    };

    struct Tag {
        static ::rt::Value VATHVD() { return ::rt::Value("VATHVD"); }
        static ::rt::Value VATHDV() { return ::rt::Value("VATHDV"); }
        static ::rt::Value VATHAD() { return ::rt::Value("VATHAD"); }
        static ::rt::Value VATHNO() { return ::rt::Value("VATHNO"); }
        static ::rt::Value VATHTD() { return ::rt::Value("VATHTD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// VATDTL: its members, its fields, its orders (Tag).
struct VATDTL {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& GLVTSERIES() { return "GLVTSERIES"_sym; }
        static const ::rt::Symbol& GLVHNO() { return "GLVHNO"_sym; }
        static const ::rt::Symbol& GLTXSEQNO() { return "GLTXSEQNO"_sym; }
        static const ::rt::Symbol& GLPOSTAMT() { return "GLPOSTAMT"_sym; }
        static const ::rt::Symbol& GLTAXAMT() { return "GLTAXAMT"_sym; }
        static const ::rt::Symbol& GLTAXABLE() { return "GLTAXABLE"_sym; }
        static const ::rt::Symbol& GLTAXRATE() { return "GLTAXRATE"_sym; }
    };

    struct Tag {
        static ::rt::Value VATDNO() { return ::rt::Value("VATDNO"); }
        static ::rt::Value VATDTX() { return ::rt::Value("VATDTX"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// GLHDR: its members, its fields, its orders (Tag).
struct GLHDR {
    struct Msg {
        static const ::rt::Symbol& GLDTL() { return "GLDTL"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& UPDATEGLDATA() { return "UPDATEGLDATA"_sym; }
        static const ::rt::Symbol& GETGLDTLAMOUNT() { return "GETGLDTLAMOUNT"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& GLVTSERIES() { return "GLVTSERIES"_sym; }
        static const ::rt::Symbol& GLVHNO() { return "GLVHNO"_sym; }
        static const ::rt::Symbol& GLACISNO() { return "GLACISNO"_sym; }
        static const ::rt::Symbol& GLAMOUNT() { return "GLAMOUNT"_sym; }
        static const ::rt::Symbol& GLCASHCR() { return "GLCASHCR"_sym; }
        static const ::rt::Symbol& GLDATE() { return "GLDATE"_sym; }
        static const ::rt::Symbol& GLREFNO() { return "GLREFNO"_sym; }
        static const ::rt::Symbol& GLREFDT() { return "GLREFDT"_sym; }
        static const ::rt::Symbol& GLTINNO() { return "GLTINNO"_sym; }
        static const ::rt::Symbol& GLPART() { return "GLPART"_sym; }
    };

    struct Tag {
        static ::rt::Value GLHDV() { return ::rt::Value("GLHDV"); }
        static ::rt::Value GLHAD() { return ::rt::Value("GLHAD"); }
        static ::rt::Value GLHVD() { return ::rt::Value("GLHVD"); }
        static ::rt::Value GLHNO() { return ::rt::Value("GLHNO"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// GLDTL: its fields, its orders (Tag).
struct GLDTL {
    struct Fld {
        static const ::rt::Symbol& GLVTSERIES() { return "GLVTSERIES"_sym; }
        static const ::rt::Symbol& GLVHNO() { return "GLVHNO"_sym; }
        static const ::rt::Symbol& GLACISNO() { return "GLACISNO"_sym; }
        static const ::rt::Symbol& GLAMOUNT() { return "GLAMOUNT"_sym; }
    };

    struct Tag {
        static ::rt::Value GLDNO() { return ::rt::Value("GLDNO"); }
        static ::rt::Value GLDAC() { return ::rt::Value("GLDAC"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::VATHDR> : ::names::VATHDR {};
template <>
struct rt::ClassNames<::VATDTL> : ::names::VATDTL {};
template <>
struct rt::ClassNames<::GLHDR> : ::names::GLHDR {};
template <>
struct rt::ClassNames<::GLDTL> : ::names::GLDTL {};
