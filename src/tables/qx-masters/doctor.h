// The second edition's doctor master C_DOCTOR: the doctors that retail
// documents and patients name.
#pragma once

#include "core/dbfserver.h"
#include "tables/qx-masters/doctor.names.h"

class C_DOCTOR : public DBFSERVER {
    RT_CLASS(C_DOCTOR)
    RT_METHOD(PAIMPORT, SDOCTORNAME)
public:
    // The doctor as a record of the mailing-list import.
    rt::Value PAIMPORT();
    // (doctor code, name to fall back on): the doctor's name as a document
    // shows it; the fallback for the code "ZZZZZZZ" and for unknown codes.
    rt::Value SDOCTORNAME(const rt::Value& code, const rt::Value& fallback);
};
