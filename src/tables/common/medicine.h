// The medicine masters kept once per company: the generic names GENMAST,
// the drug schedules SHDMAS (whose creation merges the principals' older
// generic-name and category files and seeds the medicine masters), the
// brand catalogue BRAND and the bar-code catalogue UPC.
#pragma once

#include "core/dbfserver.h"
#include "tables/common/medicine.names.h"

class GENMAST : public DBFSERVER {
    RT_CLASS(GENMAST)
    RT_IVAR(SHDTBL, CATTBL)
    RT_ACCESS(GENSHDNAME)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value SHDTBL;  // the SHDMAS table the schedule names come from
    rt::Value CATTBL;
    // The schedule's description from SHDTBL (blank when missing).
    rt::Value GENSHDNAME();
    rt::Value POSTCHANGE(rt::Args a);
};

class SHDMAS : public DBFSERVER {
    RT_CLASS(SHDMAS)
    RT_METHOD(POSTCHANGENEWDBF)
public:
    rt::Value POSTCHANGENEWDBF(rt::Args a) override;
};

class BRAND : public DBFSERVER {
    RT_CLASS(BRAND)
    RT_METHOD(APPENDINBRAND)
public:
    // (generic, brand, type): a new row with them, not committed; TRUE.
    bool APPENDINBRAND(const rt::Value& generic, const rt::Value& brand, const rt::Value& type);
};

class UPC : public DBFSERVER {
    RT_CLASS(UPC)
};
