// The second edition's patients: the patient master C_PATMST (a patient code
// is two characters of code 255 and three counting characters of 128 to
// 254), the pensioner details PANMST, the patient categories C_PATCAT and
// the reminders C_PATREM; PATMST_ACCOUNT shows patients with their ledger
// account's name, SIHDR_PAT retail sale invoices with their patient's name.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-sales/sihdr.h"

class C_PATMST : public DBFSERVER {
    RT_CLASS(C_PATMST)
    RT_METHOD(POSTCHANGE, NEWPTCD, CHECKPTCD, PATIENTNAME, UPDPTBAL, PAIMPORT)
public:
    // The next free patient code: two characters of code 255 and the last
    // patient's three counting characters stepped on; nothing is written.
    std::string NEWPTCD();
    // The proposed code, or a fresh one when it is taken.
    std::string CHECKPTCD(const rt::Value& code);
    // The patient's name for a patient code, else the argument unchanged.
    rt::Value PATIENTNAME(const rt::Value& code_or_name);
    // Adds the amount to the patient's current balance under its lock.
    bool UPDPTBAL(const rt::Value& code, const rt::Value& amount);
    // The patient as a record of the mailing-list import.
    rt::Value PAIMPORT();
    // Upgrade of an older file: cash/credit, category, the pensioner's
    // station, age and sex, and the branch of the company.
    rt::Value POSTCHANGE(rt::Args a);
};

class PANMST : public DBFSERVER {
    RT_CLASS(PANMST)
    RT_METHOD(UPDATEPANSIONERINFO)
public:
    // (patient code, then PANAME ... BALANCE): the patient's pensioner
    // details, its row appended when missing.
    rt::Value UPDATEPANSIONERINFO(rt::Args a);
};

class C_PATCAT : public DBFSERVER {
    RT_CLASS(C_PATCAT)
    RT_METHOD(POSTCHANGENEWDBF)
public:
    // A new file gets the five standard categories.
    rt::Value POSTCHANGENEWDBF(rt::Args a) override;
};

class C_PATREM : public DBFSERVER {
    RT_CLASS(C_PATREM)
};

class PATMST_ACCOUNT : public C_PATMST {
    RT_CLASS(PATMST_ACCOUNT)
    RT_IVAR(ACCOUNT)
    RT_METHOD(PREINIT, CLOSE)
    RT_ACCESS(ACNAME)
public:
    rt::Value ACCOUNT;  // an open account table in order "AC_SR", assigned by the user
    rt::Value PREINIT(rt::Args a);
    // The name of the patient's ledger account.
    rt::Value ACNAME();
    // Closes the account table with the view.
    rt::Value CLOSE() override;
};

class SIHDR_PAT : public C_SIHDR {
    RT_CLASS(SIHDR_PAT)
    RT_IVAR(PTMSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(SHNO, PTNAME)
public:
    rt::Value PTMSTTBL;  // an open C_PATMST in order "PT_CD", assigned by the user
    rt::Value PREINIT(rt::Args a);
    // The patient's name for the invoice's patient code, else its text.
    rt::Value PTNAME();
    // The invoice's series and number: "A000042".
    std::string SHNO();
};
