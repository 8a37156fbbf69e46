// QXCONSTCLASS: the second edition's own constants: its constants file and
// print-format file names (never with a principal prefix), the switch
// between the plain second edition and its VAT variant (BRASKVAT), a few
// feature switches, the C&F agent lists and two fixed series sets. One
// instance lives in GOQXCONST for the run (report scripts see it as
// CCONST). Every setting is a typed member registered under its name.
#pragma once

#include <string>

#include "platform/runtime/object.h"
#include "settings/kinds.h"

// The print-format file names: setting, file name.
#define QXCONST_FORMATS(X)                                                                                      \
    X(WINVFMT, "WINVFMT.DBF") X(WINVDFMT, "WINVDFMT.DBF") X(WNACFMT, "WNACFMT.DBF") X(WNACDFMT, "WNACDFMT.DBF") \
    X(WSRFMT, "WSRFMT.DBF") X(WSRDFMT, "WSRDFMT.DBF") X(WSALEFMT, "WSALEPLN.DBF") X(WFORDFMT, "WORDWPLN.DBF")  \
    X(WRCFMT, "WRCFMT.DBF") X(WSINVFMT, "WSINVFMT.DBF") X(SCHLNFMT, "SCHLNFMT.DBF") X(RETOFMT, "RETOFMT.DBF")  \
    X(RETNFMT, "RETNFMT.DBF") X(PINVFMT, "PINVFMT.DBF") X(PCHLNFMT, "PCHLNFMT.DBF") X(CPURFMT, "CPURFMT.DBF")  \
    X(RETTFMT, "RETTFMT.DBF") X(RETMFMT, "RETMFMT.DBF")

// The settings in declaration order with their kinds.
#define QXCONST_FIELDS(X)                                                                                       \
    X(TEXT, CONSTDBF) X(TEXT, USERSSRS) X(TEXT, USERSSRP) X(TEXT, WINVFMT) X(TEXT, WINVDFMT) X(TEXT, WNACFMT)  \
    X(TEXT, WNACDFMT) X(TEXT, WSRFMT) X(TEXT, WSRDFMT) X(TEXT, WSALEFMT) X(TEXT, WFORDFMT) X(TEXT, WRCFMT)     \
    X(TEXT, WSINVFMT) X(TEXT, SCHLNFMT) X(TEXT, RETOFMT) X(TEXT, RETNFMT) X(TEXT, PINVFMT) X(TEXT, PCHLNFMT)  \
    X(TEXT, CPURFMT) X(TEXT, RETTFMT) X(TEXT, RETMFMT) X(LOGIC, SYSADMIN) X(LOGIC, BRASKVAT)                   \
    X(LOGIC, BRANCHOPT) X(LOGIC, PENSION) X(LOGIC, DISUSEF7) X(LOGIC, LINKSQLDATA) X(LOGIC, USERCNTSALES)      \
    X(ARRAY, CNFPREFIXARRAY) X(ARRAY, CNFNAMEARRAY) X(ARRAY, CNFLOCARRAY) X(ARRAY, CNFLOCADDARRAY)            \
    X(ARRAY, CNFDEPOADDRARRAY) X(TEXT, CNFHOABBRIV) X(TEXT, CNFLOC) X(TEXT, DEPOADDR1) X(TEXT, DEPOADDR2)      \
    X(TEXT, DEPOADDR3) X(TEXT, DEPOADDR4)

class QXCONSTCLASS : public rt::Object {
    RT_CLASS(QXCONSTCLASS)
    RT_METHOD(INIT, INITFILENAME)
    RT_ACCESS(ISSUESERIES, RCPTSERIES)
public:
#define QXCONST_MEMBER(K, N) SETTINGS_CTYPE_##K N{};
    QXCONST_FIELDS(QXCONST_MEMBER)
#undef QXCONST_MEMBER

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
