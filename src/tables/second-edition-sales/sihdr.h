// The second edition's retail sale invoice headers C_SIHDR: one per counter
// sale to a patient (PATIENT holds a patient code, two characters of code
// 255 first, or a name typed in), its lines stock-ledger lines of series
// "S". SIHDR_PATIENT adds the names of patient, sales person and doctor.
#pragma once

#include "core/dbfserver.h"

class C_SIHDR : public DBFSERVER {
    RT_CLASS(C_SIHDR)
public:
    rt::Value PRECHANGE(rt::Args a);
    // Upgrade: printed flags, patients' registration numbers, entry numbers
    // kept as text, modify date and time.
    rt::Value POSTCHANGE(rt::Args a);
};

class SIHDR_PATIENT : public C_SIHDR {
    RT_CLASS(SIHDR_PATIENT)
public:
    rt::Value PATMSTTBL;  // an open C_PATMST in order "PT_CD", assigned by the user
    rt::Value SPMSTTBL;   // an open C_SPMAS in order "SP_CD"
    rt::Value ODOCTOR;    // an open C_DOCTOR in order "DT_CD"
    rt::Value PREINIT(rt::Args a);
};
