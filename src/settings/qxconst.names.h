// Written by cmake/declared_classes.py from src/settings/qxconst.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class QXCONSTCLASS;

namespace names {

// QXCONSTCLASS: its members.
struct QXCONSTCLASS {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& INITFILENAME() { return "INITFILENAME"_sym; }
        static const ::rt::Symbol& ISSUESERIES() { return "ISSUESERIES"_sym; }
        static const ::rt::Symbol& RCPTSERIES() { return "RCPTSERIES"_sym; }
        static const ::rt::Symbol& CONSTDBF() { return "CONSTDBF"_sym; }
        static const ::rt::Symbol& USERSSRS() { return "USERSSRS"_sym; }
        static const ::rt::Symbol& USERSSRP() { return "USERSSRP"_sym; }
        static const ::rt::Symbol& WINVFMT() { return "WINVFMT"_sym; }
        static const ::rt::Symbol& WINVDFMT() { return "WINVDFMT"_sym; }
        static const ::rt::Symbol& WNACFMT() { return "WNACFMT"_sym; }
        static const ::rt::Symbol& WNACDFMT() { return "WNACDFMT"_sym; }
        static const ::rt::Symbol& WSRFMT() { return "WSRFMT"_sym; }
        static const ::rt::Symbol& WSRDFMT() { return "WSRDFMT"_sym; }
        static const ::rt::Symbol& WSALEFMT() { return "WSALEFMT"_sym; }
        static const ::rt::Symbol& WFORDFMT() { return "WFORDFMT"_sym; }
        static const ::rt::Symbol& WRCFMT() { return "WRCFMT"_sym; }
        static const ::rt::Symbol& WSINVFMT() { return "WSINVFMT"_sym; }
        static const ::rt::Symbol& SCHLNFMT() { return "SCHLNFMT"_sym; }
        static const ::rt::Symbol& RETOFMT() { return "RETOFMT"_sym; }
        static const ::rt::Symbol& RETNFMT() { return "RETNFMT"_sym; }
        static const ::rt::Symbol& PINVFMT() { return "PINVFMT"_sym; }
        static const ::rt::Symbol& PCHLNFMT() { return "PCHLNFMT"_sym; }
        static const ::rt::Symbol& CPURFMT() { return "CPURFMT"_sym; }
        static const ::rt::Symbol& RETTFMT() { return "RETTFMT"_sym; }
        static const ::rt::Symbol& RETMFMT() { return "RETMFMT"_sym; }
        static const ::rt::Symbol& SYSADMIN() { return "SYSADMIN"_sym; }
        static const ::rt::Symbol& BRASKVAT() { return "BRASKVAT"_sym; }
        static const ::rt::Symbol& BRANCHOPT() { return "BRANCHOPT"_sym; }
        static const ::rt::Symbol& PENSION() { return "PENSION"_sym; }
        static const ::rt::Symbol& DISUSEF7() { return "DISUSEF7"_sym; }
        static const ::rt::Symbol& LINKSQLDATA() { return "LINKSQLDATA"_sym; }
        static const ::rt::Symbol& USERCNTSALES() { return "USERCNTSALES"_sym; }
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
struct rt::ClassNames<::QXCONSTCLASS> : ::names::QXCONSTCLASS {};
