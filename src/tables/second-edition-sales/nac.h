// Issues not charged (NAC) of the second edition: headers C_NCHDR naming a
// patient, a doctor or an employee, and lines C_NCDTL in the stock ledger's
// field names; NCHDR_PATIENT and NACDETAIL_NCDTL are their views.
#pragma once

#include "core/dbfserver.h"
#include "tables/second-edition-sales/nac.names.h"

class C_NCHDR : public DBFSERVER {
    RT_CLASS(C_NCHDR)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class C_NCDTL : public DBFSERVER {
    RT_CLASS(C_NCDTL)
    RT_ACCESS(FIELDDESC)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    // The line fields: the discount-type, scheme-discount and lot-discount
    // fields only while their switches of the system settings are on.
    rt::Value FIELDDESC();
    rt::Array fielddesc() override { return rows_of(FIELDDESC()); }
    // Packs an old file that kept product names, then saves entry numbers.
    rt::Value PRECHANGE(rt::Args a);
    // Lines of an old file with a product name and no code get the code of
    // a new product; entry numbers kept as text come back as numbers.
    rt::Value POSTCHANGE(rt::Args a);
};

class NCHDR_PATIENT : public C_NCHDR {
    RT_CLASS(NCHDR_PATIENT)
    RT_IVAR(PATMSTTBL, SPMSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PATIENTNAME, SPNAME)
public:
    rt::Value PATMSTTBL;  // an open C_PATMST in order "PT_CD", assigned by the user
    rt::Value SPMSTTBL;   // an open C_SPMAS in order "SP_CD"
    rt::Value PREINIT(rt::Args a);
    rt::Value PATIENTNAME();
    rt::Value SPNAME();
};

class NACDETAIL_NCDTL : public C_NCDTL {
    RT_CLASS(NACDETAIL_NCDTL)
    RT_IVAR(PD1MSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(NACPDNAME, PACKING)
public:
    rt::Value PD1MSTTBL;  // a product table kept on the line's product by the user
    rt::Value PREINIT(rt::Args a);
    // The product's name and packing where PD1MSTTBL stands.
    rt::Value NACPDNAME();
    rt::Value PACKING();
};
