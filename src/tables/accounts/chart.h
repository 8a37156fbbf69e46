// The chart of accounts: the accounts (ACCOUNT), the same rows seen with the
// name of their schedule (SCACCOUNT), dated balances per account (CLDTL) and
// the schedules, the groups of the chart arranged as a tree (SCHEDULE).
//
// Every amount is signed: below zero is a debit, zero and above a credit.
// The debit and credit columns show positive amounts taken from the sign.
#pragma once

#include <string>

#include "core/dbfserver.h"

class ACCOUNT : public DBFSERVER {
    RT_CLASS(ACCOUNT)
public:
    rt::Value LSENDACCOUNTHEADINGOTHER = rt::Value(false);
    rt::Value ACADDRES_;  // ACADDRES: the address table in order ACADD_SR, held by the owner

    // (report, code, two lines): the customer's heading lines framed by the
    // report font's expanded-compressed escapes; {""} (or {"", ""}) when
    // the code is no customer's (accounts/heading.cpp).
    rt::Array ACCOUNTHEADINGOTHER(const rt::Value& report, const rt::Value& code, const rt::Value& two_lines);

    // Debit and credit sides of the current, opening and report balances.
    double ACDRCURBAL();
    double ACCRCURBAL();
    double ACDROPBAL();
    double ACCROPBAL();
    double ACREPDRBAL();
    double ACREPCRBAL();
    // The current and opening balances as text, side appended ("... Dr").
    std::string ACCRDRCURBAL();
    std::string ACCRDROPBAL();

private:
    double amount(rt::Symbol field);
};

// SCACCOUNT: the accounts file with the name of each account's schedule,
// read from the SCHEDULE table (order SC_SR) that the owner puts in SCHEDULE.
class SCACCOUNT : public ACCOUNT {
    RT_CLASS(SCACCOUNT)
public:
    rt::Value SCHEDULE_;

    rt::Value PREINIT(rt::Args a);
};

class CLDTL : public DBFSERVER {
    RT_CLASS(CLDTL)
public:
    rt::Value INDEXLIST();
};

class SCHEDULE : public DBFSERVER {
    RT_CLASS(SCHEDULE)
};
