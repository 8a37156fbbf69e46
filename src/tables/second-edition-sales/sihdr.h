// The second edition's retail sale invoice headers C_SIHDR: one per counter
// sale to a patient (PATIENT holds a patient code, two characters of code
// 255 first, or a name typed in), its lines stock-ledger lines of series
// "S". SIHDR_PATIENT adds the names of patient, sales person and doctor.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/second-edition-sales/sihdr.names.h"

class C_SIHDR : public DBFSERVER {
    RT_CLASS(C_SIHDR)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    // (an open patient master in code order, registration number): the
    // patient's name of the invoice: a typed name as stored; for a patient
    // code the master's name (blank when it lacks the code), its REGNO
    // handed back, the master returned to the record it stood on.
    std::string PATIENTNAME(const rt::Value& patients, rt::Value& regno);
    rt::Value patient_name_call(rt::Args a);  // PATIENTNAME called by name
    rt::Value PRECHANGE(rt::Args a);
    // Upgrade: printed flags, patients' registration numbers, entry numbers
    // kept as text, modify date and time.
    rt::Value POSTCHANGE(rt::Args a);
};

class SIHDR_PATIENT : public C_SIHDR {
    RT_CLASS(SIHDR_PATIENT)
    RT_IVAR(PATMSTTBL, SPMSTTBL, ODOCTOR)
    RT_METHOD(PREINIT)
    RT_ACCESS(SPNAME, SDOCTORNAME)
public:
    rt::Value PATMSTTBL;  // an open C_PATMST in order "PT_CD", assigned by the user
    rt::Value SPMSTTBL;   // an open C_SPMAS in order "SP_CD"
    rt::Value ODOCTOR;    // an open C_DOCTOR in order "DT_CD"
    rt::Value PREINIT(rt::Args a);
    // The names of the patient, sales person and doctor, through the masters.
    rt::Value VIEW_PATIENTNAME();
    rt::Value SPNAME();
    rt::Value SDOCTORNAME();
};

namespace second_edition {
// PATIENTNAME of a retail document's PATIENT field (invoices and returns);
// Document is the document's table class (C_SIHDR or C_SRHDR).
template <class Document>
std::string patient_name_of(DBFSERVER& document, const rt::Value& patients, rt::Value& regno);
// The name a patient master's PATIENTNAME gives for the value: the master's
// name of a patient code it holds, else the value itself.
rt::Value master_patient_name(const rt::Value& patients, const rt::Value& patient);
// The name a doctor master's SDOCTORNAME gives: the master's name of a code
// other than "ZZZZZZZ" that it holds, else the name given.
rt::Value master_doctor_name(const rt::Value& doctors, const rt::Value& code, const rt::Value& name);
}  // namespace second_edition
