// QXCONSTCLASS: the second edition's own constants: its constants file and
// print-format file names (never with a principal prefix), the switch
// between the plain second edition and its VAT variant (BRASKVAT), a few
// feature switches, the C&F agent lists and two fixed series sets. One
// instance lives in GOQXCONST for the run (report scripts see it as
// CCONST). Every setting is a typed member registered under its name.
#pragma once

#include <string>

#include "platform/runtime/object.h"
#include "platform/runtime/value.h"
#include "settings/qxconst.names.h"

class QXCONSTCLASS : public rt::Object {
    RT_CLASS(QXCONSTCLASS)
    RT_METHOD(INIT, INITFILENAME)
    RT_ACCESS(ISSUESERIES, RCPTSERIES)
public:
    // The settings in declaration order (the order they are registered
    // and listed in), each read and set by its name.
    // The constants file and the print-format file names.
    RT_IVAR(CONSTDBF, USERSSRS, USERSSRP, WINVFMT, WINVDFMT, WNACFMT, WNACDFMT, WSRFMT, WSRDFMT, WSALEFMT)
    RT_IVAR(WFORDFMT, WRCFMT, WSINVFMT, SCHLNFMT, RETOFMT, RETNFMT, PINVFMT, PCHLNFMT, CPURFMT, RETTFMT, RETMFMT)
    std::string CONSTDBF, USERSSRS, USERSSRP, WINVFMT, WINVDFMT, WNACFMT, WNACDFMT, WSRFMT, WSRDFMT, WSALEFMT;
    std::string WFORDFMT, WRCFMT, WSINVFMT, SCHLNFMT, RETOFMT, RETNFMT, PINVFMT, PCHLNFMT, CPURFMT, RETTFMT, RETMFMT;
    // The switches.
    RT_IVAR(SYSADMIN, BRASKVAT, BRANCHOPT, PENSION, DISUSEF7, LINKSQLDATA, USERCNTSALES)
    bool SYSADMIN{}, BRASKVAT{}, BRANCHOPT{}, PENSION{}, DISUSEF7{}, LINKSQLDATA{}, USERCNTSALES{};
    // The C&F agents' lists, the agent's abbreviation and location, the depot's address.
    RT_IVAR(CNFPREFIXARRAY, CNFNAMEARRAY, CNFLOCARRAY, CNFLOCADDARRAY, CNFDEPOADDRARRAY)
    RT_IVAR(CNFHOABBRIV, CNFLOC, DEPOADDR1, DEPOADDR2, DEPOADDR3, DEPOADDR4)
    rt::Array CNFPREFIXARRAY, CNFNAMEARRAY, CNFLOCARRAY, CNFLOCADDARRAY, CNFDEPOADDRARRAY;
    std::string CNFHOABBRIV, CNFLOC, DEPOADDR1, DEPOADDR2, DEPOADDR3, DEPOADDR4;

    // The values of a new object (BRASKVAT TRUE); INIT then sets the rest.
    QXCONSTCLASS();

    // INIT: the file names, USERSSRS and USERSSRP one blank each, and the
    // five feature switches (BRANCHOPT, DISUSEF7, PENSION, LINKSQLDATA,
    // USERCNTSALES) FALSE. BRASKVAT, SYSADMIN and the C&F lists keep their values.
    void INIT();
    // CONSTDBF "WQXCONST.DBF" and the print-format names.
    void INITFILENAME();

    // The second edition's issue and receipt series letters (case-sensitive).
    std::string ISSUESERIES() const { return "SCMHBDLtEK"; }
    std::string RCPTSERIES() const { return "PQIUTcmpsk"; }
};

namespace settings {

// The object in GOQXCONST; null when it holds none.
QXCONSTCLASS* qx_const();

}  // namespace settings
