// UPDATEPATIENT, "Update Patient": one saved sales invoice of the second
// edition named by series and number; leaving the number shows its patient,
// registration number, doctor and card account, each beside a new value
// that starts equal to it. Choosing a registration number brings in its
// patient, choosing a patient brings in the patient's number, and going
// back to the invoice's own patient brings back the invoice's number.
// "Update" corrects the invoice (admin/masters/patientfix.h) and closes the
// window; an invoice that could not be corrected leaves it open. Opened by
// its class name.
#pragma once

#include <string>

#include "admin/masters/patientfix.h"
#include "admin/masters/windows/patientfix.names.h"
#include "ui/framework/datawin.h"

class UPDATEPATIENT : public ui::TBDATAWINDOW {
    RT_CLASS(UPDATEPATIENT)
    RT_METHOD(INIT, POSTINIT, TBVALID_MSHINVNO, TBSLEVALID_MPATIENTNEW, TBSLEVALID_MREGNONEW, PBCHANGE, DESTROY)
public:
    rt::Value OP1, OSIHDR, PATMSTTBL, DTTBL, ACCOUNT;
    rt::Value MSHDATE;
    std::string MOLDDTCD, PPTCD, TPTNAME, TREGNO, PDTCD, PPOSTAC, MDTCD;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    // (value, control, flag): the invoice loaded; TRUE.
    rt::Value TBVALID_MSHINVNO(rt::Args a);
    // (value, look-up, flag): after the new patient or number was accepted;
    // TRUE.
    rt::Value TBSLEVALID_MPATIENTNEW(rt::Args a);
    rt::Value TBSLEVALID_MREGNONEW(rt::Args a);
    rt::Value PBCHANGE();
    rt::Value DESTROY(rt::Args a) override;

private:
    masters::InvoicePatient loaded_;
    std::string series();
    long number();
};
