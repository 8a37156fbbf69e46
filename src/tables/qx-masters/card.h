// Points cards (CARDMAS) and prescriptions of the second edition: the
// prescription headers C_CATHDR and lines C_CATDTL, and the view of the
// lines with the product's name and packing.
#pragma once

#include "core/dbfserver.h"
#include "tables/qx-masters/card.names.h"

class CARDMAS : public DBFSERVER {
    RT_CLASS(CARDMAS)
};

class C_CATHDR : public DBFSERVER {
    RT_CLASS(C_CATHDR)
};

class C_CATDTL : public DBFSERVER {
    RT_CLASS(C_CATDTL)
};

class PRESCRIPTIONDETAIL_CATDTL : public C_CATDTL {
    RT_CLASS(PRESCRIPTIONDETAIL_CATDTL)
    RT_IVAR(PD1MSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PACKING, PDNAME)
public:
    rt::Value PD1MSTTBL;  // an open C_PD1MST in order "PD_CD", assigned by the user
    rt::Value PREINIT(rt::Args a);
    // The packing and the name of the line's product.
    rt::Value PACKING();
    rt::Value PDNAME();
};
