// Packing-slip headers of the first edition, PKHDR.DBF (principal-bound):
// one row per slip, PHSERIES + PHSEQNO, whose lines are in PACKING.
// PKHDRBROWSERDETAIL_PKHDR is the view of the slip browser; PKHDR_SUPMST a
// view of the second edition's purchase-challan headers with the supplier.
#pragma once

#include "core/pdbfserver.h"
#include "tables/kn-stock/pkhdr.names.h"
#include "tables/second-edition-stock/challan.h"

class PKHDR : public PDBFSERVER {
    RT_CLASS(PKHDR)
    RT_METHOD(POSTCHANGE)
    RT_ACCESS(PHAMOUNT)
public:
    // The slip's amount: the sum of its lines' amounts, not rounded.
    double PHAMOUNT();
    // Upgrade of an older file: cash or credit from the customer's credit
    // days, series, location and note-series defaults, modify date and time.
    rt::Value POSTCHANGE(rt::Args a);
};

class PKHDRBROWSERDETAIL_PKHDR : public PKHDR {
    RT_CLASS(PKHDRBROWSERDETAIL_PKHDR)
    RT_IVAR(CUSTTBL, LOCTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PHSTOCKISTNAME, PHCUSTATION, PHLOCATION)
public:
    rt::Value CUSTTBL;  // an open customer table in order "CU_CD", assigned by the user
    rt::Value LOCTBL;   // an open LOCATION table in order "LC_CD", assigned by the user
    rt::Value PREINIT(rt::Args a);
    // The customer's name and station and the location's name.
    rt::Value PHSTOCKISTNAME();
    rt::Value PHCUSTATION();
    rt::Value PHLOCATION();
};

class PKHDR_SUPMST : public C_PKHDR {
    RT_CLASS(PKHDR_SUPMST)
    RT_IVAR(SUPMSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PARTYNAME)
public:
    rt::Value SUPMSTTBL;  // an open C_SUPMST in order "SU_CD", assigned by the user
    rt::Value PREINIT(rt::Args a);
    // The challan supplier's name.
    rt::Value PARTYNAME();
};
