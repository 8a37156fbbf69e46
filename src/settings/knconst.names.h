// Written by cmake/declared_classes.py from src/settings/knconst.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class KNCONSTCLASS;

namespace names {

// KNCONSTCLASS: its members.
struct KNCONSTCLASS {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& INITFILENAME() { return "INITFILENAME"_sym; }
        static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
        static const ::rt::Symbol& DEFAULTDIRFILENAME() { return "DEFAULTDIRFILENAME"_sym; }
        static const ::rt::Symbol& ADJSERIES() { return "ADJSERIES"_sym; }
        static const ::rt::Symbol& F5REPLISUSERIES() { return "F5REPLISUSERIES"_sym; }
        static const ::rt::Symbol& F5SRETSERIES() { return "F5SRETSERIES"_sym; }
        static const ::rt::Symbol& ISSUESERIES() { return "ISSUESERIES"_sym; }
        static const ::rt::Symbol& PRETSERIES() { return "PRETSERIES"_sym; }
        static const ::rt::Symbol& RECEIPTSERIES() { return "RECEIPTSERIES"_sym; }
        static const ::rt::Symbol& REPLISUSERIES() { return "REPLISUSERIES"_sym; }
        static const ::rt::Symbol& REPLRECDSERIES() { return "REPLRECDSERIES"_sym; }
        static const ::rt::Symbol& SRETSERIES() { return "SRETSERIES"_sym; }
        static const ::rt::Symbol& PCOMP() { return "PCOMP"_sym; }
        static const ::rt::Symbol& WITHSTOCK() { return "WITHSTOCK"_sym; }
        static const ::rt::Symbol& CONSTDBF() { return "CONSTDBF"_sym; }
        static const ::rt::Symbol& PACKINGOCTROI() { return "PACKINGOCTROI"_sym; }
        static const ::rt::Symbol& FREEBASIS1() { return "FREEBASIS1"_sym; }
        static const ::rt::Symbol& REPSCISNO() { return "REPSCISNO"_sym; }
        static const ::rt::Symbol& CUARRAY() { return "CUARRAY"_sym; }
        static const ::rt::Symbol& CURNGARRAY() { return "CURNGARRAY"_sym; }
        static const ::rt::Symbol& REPSSCISNO() { return "REPSSCISNO"_sym; }
        static const ::rt::Symbol& SUARRAY() { return "SUARRAY"_sym; }
        static const ::rt::Symbol& SURNGARRAY() { return "SURNGARRAY"_sym; }
        static const ::rt::Symbol& CINVPLNFMT() { return "CINVPLNFMT"_sym; }
        static const ::rt::Symbol& CINVPPRFMT() { return "CINVPPRFMT"_sym; }
        static const ::rt::Symbol& SINVPLNFMT() { return "SINVPLNFMT"_sym; }
        static const ::rt::Symbol& SINVPPRFMT() { return "SINVPPRFMT"_sym; }
        static const ::rt::Symbol& PKPLNFMT() { return "PKPLNFMT"_sym; }
        static const ::rt::Symbol& PKPPRFMT() { return "PKPPRFMT"_sym; }
        static const ::rt::Symbol& TOPLNFMT() { return "TOPLNFMT"_sym; }
        static const ::rt::Symbol& TOPPRFMT() { return "TOPPRFMT"_sym; }
        static const ::rt::Symbol& TINVPLNFMT() { return "TINVPLNFMT"_sym; }
        static const ::rt::Symbol& TINVPPRFMT() { return "TINVPPRFMT"_sym; }
        static const ::rt::Symbol& CNPLNFMT() { return "CNPLNFMT"_sym; }
        static const ::rt::Symbol& CNPPRFMT() { return "CNPPRFMT"_sym; }
        static const ::rt::Symbol& PRPLNFMT() { return "PRPLNFMT"_sym; }
        static const ::rt::Symbol& PRPPRFMT() { return "PRPPRFMT"_sym; }
        static const ::rt::Symbol& CHQPLNFMT() { return "CHQPLNFMT"_sym; }
        static const ::rt::Symbol& CHQPPRFMT() { return "CHQPPRFMT"_sym; }
        static const ::rt::Symbol& LOCPLNFMT() { return "LOCPLNFMT"_sym; }
        static const ::rt::Symbol& LOCPPRFMT() { return "LOCPPRFMT"_sym; }
        static const ::rt::Symbol& SORDPLNFMT() { return "SORDPLNFMT"_sym; }
        static const ::rt::Symbol& SORDPPRFMT() { return "SORDPPRFMT"_sym; }
        static const ::rt::Symbol& FFORDFMT() { return "FFORDFMT"_sym; }
        static const ::rt::Symbol& FFSCHFMT() { return "FFSCHFMT"_sym; }
        static const ::rt::Symbol& PURCFMT() { return "PURCFMT"_sym; }
        static const ::rt::Symbol& TINFMT() { return "TINFMT"_sym; }
        static const ::rt::Symbol& RCDPLNFMT() { return "RCDPLNFMT"_sym; }
        static const ::rt::Symbol& SYSADMIN() { return "SYSADMIN"_sym; }
        static const ::rt::Symbol& DBLINVOPT() { return "DBLINVOPT"_sym; }
        static const ::rt::Symbol& USETCSINV() { return "USETCSINV"_sym; }
        static const ::rt::Symbol& LOCKINVOICE() { return "LOCKINVOICE"_sym; }
        static const ::rt::Symbol& REPORTSONLY() { return "REPORTSONLY"_sym; }
        static const ::rt::Symbol& HISTORY() { return "HISTORY"_sym; }
        static const ::rt::Symbol& VRQSALETRANSFER() { return "VRQSALETRANSFER"_sym; }
        static const ::rt::Symbol& CNFDIVISION() { return "CNFDIVISION"_sym; }
        static const ::rt::Symbol& CNFHOFLAG() { return "CNFHOFLAG"_sym; }
        static const ::rt::Symbol& CNFFLAG() { return "CNFFLAG"_sym; }
        static const ::rt::Symbol& ZUDFLAG() { return "ZUDFLAG"_sym; }
        static const ::rt::Symbol& KOVFLAG() { return "KOVFLAG"_sym; }
        static const ::rt::Symbol& PARNOFLAG() { return "PARNOFLAG"_sym; }
        static const ::rt::Symbol& QIVFLAG() { return "QIVFLAG"_sym; }
        static const ::rt::Symbol& YALFLAG() { return "YALFLAG"_sym; }
        static const ::rt::Symbol& VEPFLAG() { return "VEPFLAG"_sym; }
        static const ::rt::Symbol& JOVFLAG() { return "JOVFLAG"_sym; }
        static const ::rt::Symbol& YOMFLAG() { return "YOMFLAG"_sym; }
        static const ::rt::Symbol& NUXFLAG() { return "NUXFLAG"_sym; }
        static const ::rt::Symbol& CNFPREFIXARRAY() { return "CNFPREFIXARRAY"_sym; }
        static const ::rt::Symbol& CNFNAMEARRAY() { return "CNFNAMEARRAY"_sym; }
        static const ::rt::Symbol& CNFLOCARRAY() { return "CNFLOCARRAY"_sym; }
        static const ::rt::Symbol& CNFLOCADDARRAY() { return "CNFLOCADDARRAY"_sym; }
        static const ::rt::Symbol& CNFDEPOADDRARRAY() { return "CNFDEPOADDRARRAY"_sym; }
        static const ::rt::Symbol& CNFHOABBRIV() { return "CNFHOABBRIV"_sym; }
        static const ::rt::Symbol& CNFLOC() { return "CNFLOC"_sym; }
        static const ::rt::Symbol& DEPOADDR1() { return "DEPOADDR1"_sym; }
        static const ::rt::Symbol& DEPOADDR2() { return "DEPOADDR2"_sym; }
        static const ::rt::Symbol& DEPOADDR3() { return "DEPOADDR3"_sym; }
        static const ::rt::Symbol& DEPOADDR4() { return "DEPOADDR4"_sym; }
        static const ::rt::Symbol& USECASHDISCBYDD() { return "USECASHDISCBYDD"_sym; }
        static const ::rt::Symbol& EDITDDINFO() { return "EDITDDINFO"_sym; }
        static const ::rt::Symbol& APPLYCASHDISCON() { return "APPLYCASHDISCON"_sym; }
        static const ::rt::Symbol& EDITCASHDISCON() { return "EDITCASHDISCON"_sym; }
        static const ::rt::Symbol& EDITCASHDISC() { return "EDITCASHDISC"_sym; }
        static const ::rt::Symbol& EDITFREIGHT() { return "EDITFREIGHT"_sym; }
        static const ::rt::Symbol& EDITOCTROI() { return "EDITOCTROI"_sym; }
        static const ::rt::Symbol& EDITCASHCR() { return "EDITCASHCR"_sym; }
        static const ::rt::Symbol& EDITHDRDISC() { return "EDITHDRDISC"_sym; }
        static const ::rt::Symbol& EDITCDRTTYPE() { return "EDITCDRTTYPE"_sym; }
        static const ::rt::Symbol& ALLOWCDADJININV() { return "ALLOWCDADJININV"_sym; }
        static const ::rt::Symbol& EDITCDDISC() { return "EDITCDDISC"_sym; }
        static const ::rt::Symbol& CRDRTYPESET() { return "CRDRTYPESET"_sym; }
        static const ::rt::Symbol& REPLTYPESET() { return "REPLTYPESET"_sym; }
        static const ::rt::Symbol& PRETTYPESET() { return "PRETTYPESET"_sym; }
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
struct rt::ClassNames<::KNCONSTCLASS> : ::names::KNCONSTCLASS {};
