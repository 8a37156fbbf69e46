// The product master PRODUCT (one row per product, kept per principal), the
// second edition's short product list C_PDMST, and the views that open the
// product file under another class name with related tables of their own.
#pragma once

#include <string>

#include "core/dbfserver.h"

class PRODUCT : public PDBFSERVER {
    RT_CLASS(PRODUCT)
public:
    rt::Value GRPTBL;  // a GROUP table its user attaches

    // "current - current 2" and "opening - opening 2": 8, " - ", 4 characters.
    std::string CURQTY();
    std::string OPQTY();
    // The quantities as boxes and loose units (width 15).
    std::string PDBOXLOOSECTQTY();
    std::string PDBOXLOOSECFQTY();
    std::string PDBOXLOOSEOTQTY();
    std::string PDBOXLOOSEOFQTY();
    // {PDPACKING, PDLOWUNIT, PDBOXSIZE, PDCASELOT}.
    rt::Array PACKINGDETAIL();
    // GETPACKSIZE(packing, multiplier, code): the packing text of the product
    // (sought by code when one is given), with the strip size and the
    // multiplier in front when quantities go in boxes.
    std::string GETPACKSIZE(const rt::Value& packing, const rt::Value& multiplier, const rt::Value& code);
    // Warns when the product is discontinued on the date (the working date
    // when none is given); TRUE.
    bool CHKDISCONTINUED(const rt::Value& date);
    rt::Value POSTCHANGE(rt::Args a);
};

class C_PDMST : public DBFSERVER {
    RT_CLASS(C_PDMST)
};

// Views over the product file ("Product.DBF") with related tables that
// their users attach.
class PD1_GPGEN : public PRODUCT {
    RT_CLASS(PD1_GPGEN)
public:
    rt::Value GROUPTBL, GENMSTTBL, PDTYPETBL;
    rt::Value PREINIT(rt::Args a);
};

class PD1_GROUPGEN : public PRODUCT {
    RT_CLASS(PD1_GROUPGEN)
public:
    rt::Value PDTYPETBL, GROUPTBL, GENMSTTBL, BATCHTBL;
    rt::Value PREINIT(rt::Args a);
};

class PDGROUPGEN : public PRODUCT {
    RT_CLASS(PDGROUPGEN)
public:
    rt::Value GENMSTTBL, BATCHTBL;
    rt::Value PREINIT(rt::Args a);
};

class STENTRYWIN_PD1MST : public PRODUCT {
    RT_CLASS(STENTRYWIN_PD1MST)
public:
    rt::Value PDTYPETBL;
    rt::Value PREINIT(rt::Args a);
};
