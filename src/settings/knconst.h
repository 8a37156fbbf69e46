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
#include "platform/runtime/value.h"
#include "settings/knconst.names.h"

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
    // The settings in declaration order (the order they are registered
    // and listed in), each read and set by its name.
    // The principal, the constants file, the free-goods basis, the report
    // schedules (a schedule number is unsigned 32-bit) and account lists.
    RT_IVAR(PCOMP, WITHSTOCK, CONSTDBF, PACKINGOCTROI, FREEBASIS1, REPSCISNO, CUARRAY, CURNGARRAY, REPSSCISNO)
    RT_IVAR(SUARRAY, SURNGARRAY)
    std::string PCOMP;
    bool WITHSTOCK{};
    std::string CONSTDBF;
    bool PACKINGOCTROI{};
    std::string FREEBASIS1;
    uint32_t REPSCISNO{};
    rt::Array CUARRAY, CURNGARRAY;
    uint32_t REPSSCISNO{};
    rt::Array SUARRAY, SURNGARRAY;
    // The print-format file names.
    RT_IVAR(CINVPLNFMT, CINVPPRFMT, SINVPLNFMT, SINVPPRFMT, PKPLNFMT, PKPPRFMT, TOPLNFMT, TOPPRFMT, TINVPLNFMT)
    RT_IVAR(TINVPPRFMT, CNPLNFMT, CNPPRFMT, PRPLNFMT, PRPPRFMT, CHQPLNFMT, CHQPPRFMT, LOCPLNFMT, LOCPPRFMT)
    RT_IVAR(SORDPLNFMT, SORDPPRFMT, FFORDFMT, FFSCHFMT, PURCFMT, TINFMT, RCDPLNFMT)
    std::string CINVPLNFMT, CINVPPRFMT, SINVPLNFMT, SINVPPRFMT, PKPLNFMT, PKPPRFMT, TOPLNFMT, TOPPRFMT, TINVPLNFMT;
    std::string TINVPPRFMT, CNPLNFMT, CNPPRFMT, PRPLNFMT, PRPPRFMT, CHQPLNFMT, CHQPPRFMT, LOCPLNFMT, LOCPPRFMT;
    std::string SORDPLNFMT, SORDPPRFMT, FFORDFMT, FFSCHFMT, PURCFMT, TINFMT, RCDPLNFMT;
    // The permissions and modes, the C&F agent's division and switches.
    RT_IVAR(SYSADMIN, DBLINVOPT, USETCSINV, LOCKINVOICE, REPORTSONLY, HISTORY, VRQSALETRANSFER, CNFDIVISION)
    RT_IVAR(CNFHOFLAG, CNFFLAG, ZUDFLAG, KOVFLAG, PARNOFLAG, QIVFLAG, YALFLAG, VEPFLAG, JOVFLAG, YOMFLAG, NUXFLAG)
    bool SYSADMIN{}, DBLINVOPT{}, USETCSINV{}, LOCKINVOICE{}, REPORTSONLY{}, HISTORY{}, VRQSALETRANSFER{};
    std::string CNFDIVISION;
    bool CNFHOFLAG{}, CNFFLAG{}, ZUDFLAG{}, KOVFLAG{}, PARNOFLAG{}, QIVFLAG{}, YALFLAG{}, VEPFLAG{}, JOVFLAG{};
    bool YOMFLAG{}, NUXFLAG{};
    // The C&F agents' lists, the agent's abbreviation and location, the depot's address.
    RT_IVAR(CNFPREFIXARRAY, CNFNAMEARRAY, CNFLOCARRAY, CNFLOCADDARRAY, CNFDEPOADDRARRAY)
    RT_IVAR(CNFHOABBRIV, CNFLOC, DEPOADDR1, DEPOADDR2, DEPOADDR3, DEPOADDR4)
    rt::Array CNFPREFIXARRAY, CNFNAMEARRAY, CNFLOCARRAY, CNFLOCADDARRAY, CNFDEPOADDRARRAY;
    std::string CNFHOABBRIV, CNFLOC, DEPOADDR1, DEPOADDR2, DEPOADDR3, DEPOADDR4;
    // The cash discount and the document editing permissions, the type sets.
    RT_IVAR(USECASHDISCBYDD, EDITDDINFO, APPLYCASHDISCON, EDITCASHDISCON, EDITCASHDISC, EDITFREIGHT, EDITOCTROI)
    RT_IVAR(EDITCASHCR, EDITHDRDISC, EDITCDRTTYPE, ALLOWCDADJININV, EDITCDDISC, CRDRTYPESET, REPLTYPESET, PRETTYPESET)
    bool USECASHDISCBYDD{}, EDITDDINFO{};
    std::string APPLYCASHDISCON;
    bool EDITCASHDISCON{}, EDITCASHDISC{}, EDITFREIGHT{}, EDITOCTROI{}, EDITCASHCR{}, EDITHDRDISC{}, EDITCDRTTYPE{};
    bool ALLOWCDADJININV{}, EDITCDDISC{};
    std::string CRDRTYPESET, REPLTYPESET, PRETTYPESET;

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
