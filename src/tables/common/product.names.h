// Written by cmake/declared_classes.py from src/tables/common/product.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class PRODUCT;
class C_PDMST;
class PD1_GPGEN;
class PD1_GROUPGEN;
class PDGROUPGEN;
class STENTRYWIN_PD1MST;

namespace names {

// PRODUCT: its members, its fields, its orders (Tag).
struct PRODUCT {
    struct Msg {
        static const ::rt::Symbol& GRPTBL() { return "GRPTBL"_sym; }
        static const ::rt::Symbol& CURQTY() { return "CURQTY"_sym; }
        static const ::rt::Symbol& OPQTY() { return "OPQTY"_sym; }
        static const ::rt::Symbol& PDBOXLOOSECFQTY() { return "PDBOXLOOSECFQTY"_sym; }
        static const ::rt::Symbol& PDBOXLOOSECTQTY() { return "PDBOXLOOSECTQTY"_sym; }
        static const ::rt::Symbol& PDBOXLOOSEOFQTY() { return "PDBOXLOOSEOFQTY"_sym; }
        static const ::rt::Symbol& PDBOXLOOSEOTQTY() { return "PDBOXLOOSEOTQTY"_sym; }
        static const ::rt::Symbol& PACKINGDETAIL() { return "PACKINGDETAIL"_sym; }
        static const ::rt::Symbol& CHKDISCONTINUED() { return "CHKDISCONTINUED"_sym; }
        static const ::rt::Symbol& PDGPNAME() { return "PDGPNAME"_sym; }
        static const ::rt::Symbol& GETPDCD() { return "GETPDCD"_sym; }
        static const ::rt::Symbol& CHECKNEWSTOCK() { return "CHECKNEWSTOCK"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& GETPACKSIZE() { return "GETPACKSIZE"_sym; }
        static const ::rt::Symbol& GETUNITPROMPTS() { return "GETUNITPROMPTS"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PDCODE() { return "PDCODE"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PDPACKING() { return "PDPACKING"_sym; }
        static const ::rt::Symbol& PDCASELOT() { return "PDCASELOT"_sym; }
        static const ::rt::Symbol& PDOPQTY() { return "PDOPQTY"_sym; }
        static const ::rt::Symbol& PDOPFRQTY() { return "PDOPFRQTY"_sym; }
        static const ::rt::Symbol& PDTRANSFER() { return "PDTRANSFER"_sym; }
        static const ::rt::Symbol& PDFRTRANS() { return "PDFRTRANS"_sym; }
        static const ::rt::Symbol& PDCURQTY() { return "PDCURQTY"_sym; }
        static const ::rt::Symbol& PDCURFRQTY() { return "PDCURFRQTY"_sym; }
        static const ::rt::Symbol& PDGPCODE() { return "PDGPCODE"_sym; }
        static const ::rt::Symbol& PDPRINTORD() { return "PDPRINTORD"_sym; }
        static const ::rt::Symbol& PDMINSTOCK() { return "PDMINSTOCK"_sym; }
        static const ::rt::Symbol& PDMAXSTOCK() { return "PDMAXSTOCK"_sym; }
        static const ::rt::Symbol& PDDISDT() { return "PDDISDT"_sym; }
        static const ::rt::Symbol& PDWT() { return "PDWT"_sym; }
        static const ::rt::Symbol& PDOCTROI() { return "PDOCTROI"_sym; }
        static const ::rt::Symbol& PDOCTROIRT() { return "PDOCTROIRT"_sym; }
        static const ::rt::Symbol& PDSTXSEQNO() { return "PDSTXSEQNO"_sym; }
        static const ::rt::Symbol& PDPTXSEQNO() { return "PDPTXSEQNO"_sym; }
        static const ::rt::Symbol& PDKTSCODE() { return "PDKTSCODE"_sym; }
        static const ::rt::Symbol& PDKTSRATE() { return "PDKTSRATE"_sym; }
        static const ::rt::Symbol& PDLOWUNIT() { return "PDLOWUNIT"_sym; }
        static const ::rt::Symbol& PDBOXSIZE() { return "PDBOXSIZE"_sym; }
        static const ::rt::Symbol& PDPDISC() { return "PDPDISC"_sym; }
        static const ::rt::Symbol& PDSHELFID() { return "PDSHELFID"_sym; }
        static const ::rt::Symbol& PDGENCODE() { return "PDGENCODE"_sym; }
        static const ::rt::Symbol& PDLTI() { return "PDLTI"_sym; }
        static const ::rt::Symbol& PDOPQTY2() { return "PDOPQTY2"_sym; }
        static const ::rt::Symbol& PDCURQTY2() { return "PDCURQTY2"_sym; }
        static const ::rt::Symbol& PDCATCD() { return "PDCATCD"_sym; }
        static const ::rt::Symbol& UDF1() { return "UDF1"_sym; }
        static const ::rt::Symbol& UDF2() { return "UDF2"_sym; }
        static const ::rt::Symbol& LT() { return "LT"_sym; }
        static const ::rt::Symbol& ADJQTY1() { return "ADJQTY1"_sym; }
        static const ::rt::Symbol& ADJQTY2() { return "ADJQTY2"_sym; }
        static const ::rt::Symbol& UNITCD() { return "UNITCD"_sym; }
        static const ::rt::Symbol& UNITPUR() { return "UNITPUR"_sym; }
        static const ::rt::Symbol& SCHEDULE() { return "SCHEDULE"_sym; }
        static const ::rt::Symbol& LOTNO() { return "LOTNO"_sym; }
        static const ::rt::Symbol& RECONDATE() { return "RECONDATE"_sym; }
        static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
        static const ::rt::Symbol& UPC() { return "UPC"_sym; }
        static const ::rt::Symbol& UPCPDNAME() { return "UPCPDNAME"_sym; }
        static const ::rt::Symbol& PDDISCADJ() { return "PDDISCADJ"_sym; }
        static const ::rt::Symbol& PDMODIFYDT() { return "PDMODIFYDT"_sym; }
        static const ::rt::Symbol& PDMODIFYTM() { return "PDMODIFYTM"_sym; }
    };

    struct Tag {
        static ::rt::Value PD_CD() { return ::rt::Value("PD_CD"); }
        static ::rt::Value PD_NM() { return ::rt::Value("PD_NM"); }
        static ::rt::Value PD_GP() { return ::rt::Value("PD_GP"); }
        static ::rt::Value PD_SH() { return ::rt::Value("PD_SH"); }
        static ::rt::Value PD_GN() { return ::rt::Value("PD_GN"); }
        static ::rt::Value PD1_LN() { return ::rt::Value("PD1_LN"); }
        static ::rt::Value PD1_CT() { return ::rt::Value("PD1_CT"); }
        static ::rt::Value PD1_NM1() { return ::rt::Value("PD1_NM1"); }
        static ::rt::Value PD_UPC() { return ::rt::Value("PD_UPC"); }
        static ::rt::Value PD1_PK() { return ::rt::Value("PD1_PK"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// C_PDMST: its fields, its orders (Tag).
struct C_PDMST {
    struct Fld {
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
        static const ::rt::Symbol& PDCATCD() { return "PDCATCD"_sym; }
    };

    struct Tag {
        static ::rt::Value PD_CD() { return ::rt::Value("PD_CD"); }
        static ::rt::Value PD_NM() { return ::rt::Value("PD_NM"); }
        static ::rt::Value PD_CT() { return ::rt::Value("PD_CT"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// PD1_GPGEN: its members.
struct PD1_GPGEN {
    struct Msg {
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& GENMSTTBL() { return "GENMSTTBL"_sym; }
        static const ::rt::Symbol& PDTYPETBL() { return "PDTYPETBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& GENERICNAME() { return "GENERICNAME"_sym; }
        static const ::rt::Symbol& GROUPNAME() { return "GROUPNAME"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PD1_GROUPGEN: its members.
struct PD1_GROUPGEN {
    struct Msg {
        static const ::rt::Symbol& PDTYPETBL() { return "PDTYPETBL"_sym; }
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& GENMSTTBL() { return "GENMSTTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& GENERICNAME() { return "GENERICNAME"_sym; }
        static const ::rt::Symbol& GROUPNAME() { return "GROUPNAME"_sym; }
        static const ::rt::Symbol& BHMRP() { return "BHMRP"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PDGROUPGEN: its members.
struct PDGROUPGEN {
    struct Msg {
        static const ::rt::Symbol& GENMSTTBL() { return "GENMSTTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& GENERICNAME() { return "GENERICNAME"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// STENTRYWIN_PD1MST: its members.
struct STENTRYWIN_PD1MST {
    struct Msg {
        static const ::rt::Symbol& PDTYPETBL() { return "PDTYPETBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PDTYPE() { return "PDTYPE"_sym; }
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
struct rt::ClassNames<::PRODUCT> : ::names::PRODUCT {};
template <>
struct rt::ClassNames<::C_PDMST> : ::names::C_PDMST {};
template <>
struct rt::ClassNames<::PD1_GPGEN> : ::names::PD1_GPGEN {};
template <>
struct rt::ClassNames<::PD1_GROUPGEN> : ::names::PD1_GROUPGEN {};
template <>
struct rt::ClassNames<::PDGROUPGEN> : ::names::PDGROUPGEN {};
template <>
struct rt::ClassNames<::STENTRYWIN_PD1MST> : ::names::STENTRYWIN_PD1MST {};
