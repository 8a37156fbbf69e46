// KNCONSTCLASS: the first edition's own constants: the current principal and
// the file names that follow from it (constants file, print-format files),
// the series letters of stock movements, the switches of the C&F agent
// variant and a few editing permissions. One instance lives in GOKNCONST for
// the run (scripts and print formats see it as UCONST). Every setting is a
// typed member registered under its name.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/object.h"
#include "settings/kinds.h"

// The print-format file names: setting, base file name.
#define KNCONST_FORMATS(X)                                                                                      \
    X(CINVPLNFMT, "CINWPLN.DBF") X(CINVPPRFMT, "CINWPPR.DBF") X(SINVPLNFMT, "SINWPLN.DBF")                    \
    X(SINVPPRFMT, "SINWPPR.DBF") X(PKPLNFMT, "PKWPLN.DBF") X(PKPPRFMT, "PKWPPR.DBF") X(TOPLNFMT, "TOWPLN.DBF") \
    X(TOPPRFMT, "TOWPPR.DBF") X(TINVPLNFMT, "TINWPLN.DBF") X(TINVPPRFMT, "TINWPPR.DBF")                       \
    X(CNPLNFMT, "CNWPLN.DBF") X(CNPPRFMT, "CNWPPR.DBF") X(PRPLNFMT, "PRWPLN.DBF") X(PRPPRFMT, "PRWPPR.DBF")   \
    X(CHQPLNFMT, "CHQWPLN.DBF") X(CHQPPRFMT, "CHQWPPR.DBF") X(LOCPLNFMT, "LOCWPLN.DBF")                       \
    X(LOCPPRFMT, "LOCWPPR.DBF") X(SORDPLNFMT, "SORDPLN.DBF") X(SORDPPRFMT, "SORDPPR.DBF")                     \
    X(FFORDFMT, "ORDWPLN.DBF") X(FFSCHFMT, "SCHWPLN.DBF") X(PURCFMT, "PIWPLN.DBF") X(TINFMT, "TIWPLN.DBF")    \
    X(RCDPLNFMT, "RCDWPLN.DBF")

// The settings in declaration order with their kinds (UINT: unsigned
// 32-bit; ARRAY: a list of values; the print-format names are TEXT).
#define KNCONST_FIELDS(X)                                                                                       \
    X(TEXT, PCOMP) X(LOGIC, WITHSTOCK) X(TEXT, CONSTDBF) X(LOGIC, PACKINGOCTROI) X(TEXT, FREEBASIS1)           \
    X(UINT, REPSCISNO) X(ARRAY, CUARRAY) X(ARRAY, CURNGARRAY) X(UINT, REPSSCISNO) X(ARRAY, SUARRAY)            \
    X(ARRAY, SURNGARRAY) X(TEXT, CINVPLNFMT) X(TEXT, CINVPPRFMT) X(TEXT, SINVPLNFMT) X(TEXT, SINVPPRFMT)       \
    X(TEXT, PKPLNFMT) X(TEXT, PKPPRFMT) X(TEXT, TOPLNFMT) X(TEXT, TOPPRFMT) X(TEXT, TINVPLNFMT)                \
    X(TEXT, TINVPPRFMT) X(TEXT, CNPLNFMT) X(TEXT, CNPPRFMT) X(TEXT, PRPLNFMT) X(TEXT, PRPPRFMT)                \
    X(TEXT, CHQPLNFMT) X(TEXT, CHQPPRFMT) X(TEXT, LOCPLNFMT) X(TEXT, LOCPPRFMT) X(TEXT, SORDPLNFMT)            \
    X(TEXT, SORDPPRFMT) X(TEXT, FFORDFMT) X(TEXT, FFSCHFMT) X(TEXT, PURCFMT) X(TEXT, TINFMT)                   \
    X(TEXT, RCDPLNFMT) X(LOGIC, SYSADMIN) X(LOGIC, DBLINVOPT) X(LOGIC, USETCSINV) X(LOGIC, LOCKINVOICE)        \
    X(LOGIC, REPORTSONLY) X(LOGIC, HISTORY) X(LOGIC, VRQSALETRANSFER) X(TEXT, CNFDIVISION) X(LOGIC, CNFHOFLAG) \
    X(LOGIC, CNFFLAG) X(LOGIC, ZUDFLAG) X(LOGIC, KOVFLAG) X(LOGIC, PARNOFLAG) X(LOGIC, QIVFLAG)                \
    X(LOGIC, YALFLAG) X(LOGIC, VEPFLAG) X(LOGIC, JOVFLAG) X(LOGIC, YOMFLAG) X(LOGIC, NUXFLAG)                  \
    X(ARRAY, CNFPREFIXARRAY) X(ARRAY, CNFNAMEARRAY) X(ARRAY, CNFLOCARRAY) X(ARRAY, CNFLOCADDARRAY)            \
    X(ARRAY, CNFDEPOADDRARRAY) X(TEXT, CNFHOABBRIV) X(TEXT, CNFLOC) X(TEXT, DEPOADDR1) X(TEXT, DEPOADDR2)      \
    X(TEXT, DEPOADDR3) X(TEXT, DEPOADDR4) X(LOGIC, USECASHDISCBYDD) X(LOGIC, EDITDDINFO)                       \
    X(TEXT, APPLYCASHDISCON) X(LOGIC, EDITCASHDISCON) X(LOGIC, EDITCASHDISC) X(LOGIC, EDITFREIGHT)             \
    X(LOGIC, EDITOCTROI) X(LOGIC, EDITCASHCR) X(LOGIC, EDITHDRDISC) X(LOGIC, EDITCDRTTYPE)                     \
    X(LOGIC, ALLOWCDADJININV) X(LOGIC, EDITCDDISC) X(TEXT, CRDRTYPESET) X(TEXT, REPLTYPESET)                   \
    X(TEXT, PRETTYPESET)

namespace settings {

// The letter sets of the first edition's stock movements, the one source of
// their letters: the constants object answers them under the same names,
// the stock lines read them, and stored formats call them by name. Each call
// builds a new text; the two composite sets are made of the three sub-sets.
inline std::string PRETSERIES() { return "Eei"; }         // purchase returns
inline std::string REPLISUSERIES() { return "rMwdblv"; }  // replacements issued
inline std::string REPLRECDSERIES() { return "NTtj"; }    // replacements received
inline std::string SRETSERIES() { return "Rcsakomu"; }    // sales returns
// What takes stock out (19 letters) and what brings it in (16).
inline std::string ISSUESERIES() { return "CSAOKHBLD" + REPLISUSERIES() + PRETSERIES(); }
inline std::string RECEIPTSERIES() { return "PpIU" + REPLRECDSERIES() + SRETSERIES(); }

}  // namespace settings

class KNCONSTCLASS : public rt::Object {
    RT_CLASS(KNCONSTCLASS)
    RT_METHOD(INIT, INITFILENAME, FILENAME, DEFAULTDIRFILENAME)
    RT_ACCESS(ADJSERIES, F5REPLISUSERIES, F5SRETSERIES, ISSUESERIES, PRETSERIES, RECEIPTSERIES, REPLISUSERIES)
    RT_ACCESS(REPLRECDSERIES, SRETSERIES)
public:
#define KNCONST_MEMBER(K, N) SETTINGS_CTYPE_##K N{};
    KNCONST_FIELDS(KNCONST_MEMBER)
#undef KNCONST_MEMBER

    // The values of a new object; INIT then sets the principal-dependent ones.
    KNCONSTCLASS();

    // INIT: principal "1", WITHSTOCK TRUE, no packing octroi, free-goods
    // basis "Q", the report schedules copied from the system constants
    // (GOSYSCONST must hold its object), empty account lists, file names
    // without a principal prefix; a C&F agent company (CNFFLAG) also gets
    // the system constants' PURPRMPT "Stock Transfer From HO". The other
    // settings keep their values.
    void INIT();
    // CONSTDBF and every print-format name: the prefix (none for a missing
    // or empty prefix or "1") followed by the base file name.
    void INITFILENAME(const rt::Value& prefix);
    // The file name with the current principal's prefix (GETPCODE of PCOMP).
    std::string FILENAME(const rt::Value& file) const;
    // The same completed with the current default (company) folder.
    std::string DEFAULTDIRFILENAME(const rt::Value& file) const;

    // Series letters of stock-ledger documents (case-sensitive).
    std::string ADJSERIES() const { return "HUBLD"; }
    std::string F5REPLISUSERIES() const { return "wdbv"; }
    std::string F5SRETSERIES() const { return "csau"; }
    std::string PRETSERIES() const { return settings::PRETSERIES(); }
    std::string REPLISUSERIES() const { return settings::REPLISUSERIES(); }
    std::string REPLRECDSERIES() const { return settings::REPLRECDSERIES(); }
    std::string SRETSERIES() const { return settings::SRETSERIES(); }
    std::string ISSUESERIES() const { return settings::ISSUESERIES(); }
    std::string RECEIPTSERIES() const { return settings::RECEIPTSERIES(); }
};

namespace settings {

// The object in GOKNCONST; null when it holds none.
KNCONSTCLASS* kn_const();

}  // namespace settings
