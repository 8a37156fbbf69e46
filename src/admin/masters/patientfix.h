// The second edition's correction of one saved sales invoice: its patient,
// registration number, doctor and card account.
//
// load_invoice reads the invoice of a series and number as the correction
// window shows it: the patient master's name of a registered patient (the
// code, two characters of code 255 and three, as PATIENT begins), else the
// name typed at billing; the registration number, empty for "Walk_In"; the
// doctor master's name, or the name billed for doctor "ZZZZZZZ"; the card
// account.
//
// correct_invoice rewrites the changed header fields, appends the
// correction row for the head office to P1 and posts the invoice afresh.
// The header and the row are written under the maintenance lock and through
// the undo log (core/undolog.h), so a run killed half-way leaves neither; an
// invoice that is not there, or whose row another station holds, is said
// and nothing is written or posted.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace masters {

struct InvoicePatient {
    bool found = false;
    rt::Value date;               // SHDATE
    std::string patient, reg_no;  // as shown
    std::string doctor_code;      // DTCD as stored
    std::string doctor, card_account;
};

// The invoice key: the series and the number in six digits.
std::string invoice_key(const std::string& series, long number);

InvoicePatient load_invoice(const std::string& series, long number);

struct PatientChange {
    std::string series;
    long number = 0;
    InvoicePatient old;                                 // what load_invoice gave
    std::string patient, reg_no, doctor, card_account;  // the new values
};

struct PatientCorrection {
    bool written = false;
    std::string patient_code;  // PATIENT written, when the patient changed
    std::string doctor_code;   // the new doctor code recorded
    std::string error;         // why nothing was written (shown already)
};

// The doctor code of a new doctor name: the doctor master's code of that
// name (upper case), "ZZZZZZZ" when the master lacks it; the old code while
// the name is the one shown.
std::string doctor_code_for(const std::string& name, const InvoicePatient& old);

PatientCorrection correct_invoice(const PatientChange& change);

// ADDNEWPATIENT(open P1 table, branch id, transaction id, old patient name,
// new patient name, old registration number, new registration number, old
// doctor code, old doctor name, new doctor code, new doctor name): appends
// one correction row (dated the working date, timed now, not yet sent) and
// commits it. FALSE, with nothing written, when the table is not open, the
// transaction id is longer than its field (it would be cut to another
// invoice's) or no row can be added.
bool ADDNEWPATIENT(rt::Args a);

// Enters ADDNEWPATIENT in the functions called by name.
void register_patient_functions();

}  // namespace masters
