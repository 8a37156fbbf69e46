// The chart of accounts: the accounts (ACCOUNT), the same rows seen with the
// name of their schedule (SCACCOUNT), dated balances per account (CLDTL) and
// the schedules, the groups of the chart arranged as a tree (SCHEDULE).
//
// Every amount is signed: below zero is a debit, zero and above a credit.
// The debit and credit columns show positive amounts taken from the sign.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/accounts/chart.names.h"

class ACCOUNT : public DBFSERVER {
    RT_CLASS(ACCOUNT)
    RT_IVAR(LSENDACCOUNTHEADINGOTHER, ACADDRES_)
    RT_METHOD(ACCOUNTHEADINGOTHER)
    RT_ACCESS(ACDRCURBAL, ACCRCURBAL, ACDROPBAL, ACCROPBAL, ACREPDRBAL, ACREPCRBAL, ACCRDRCURBAL, ACCRDROPBAL, ADDRESS)
    RT_METHOD(ACCOUNTHEADING, ADDONEREC, UPDATECURBAL, UPDATEREPBAL, UPDATEREPBALFROM, UPDATEREPBALWITHCUR)
    RT_METHOD(UPDATECONSACREPBAL, CALCCRDRAMT_, GETSCBAL, CHECKEXTRATABLES, KNCHECKEXTRATABLES, QXCHECKEXTRATABLES)
    RT_METHOD(PAIMPORT)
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

    // The postal address in one line from the ACADDRES table held.
    std::string ADDRESS();
    // ACCOUNTHEADING(report, two lines): the heading lines of the account's
    // pages, framed by the report font's expanded-compressed strings.
    rt::Array ACCOUNTHEADING(const rt::Value& report, const rt::Value& two_lines);
    // ADDONEREC(name, print name, code, schedule): appends the account when
    // no account has the code (in the order the caller selected, AC_SR);
    // leaves committing to the caller. TRUE.
    bool ADDONEREC(const rt::Value& name, const rt::Value& print_name, const rt::Value& code,
                   const rt::Value& schedule);

    // Balance maintenance. UPDATECURBAL(code, amount, warning): adds the
    // amount to the account's current balance under its record lock; with
    // the warning, a cash account left in credit is told. TRUE; FALSE when
    // the account's row cannot be locked (nothing changed). An account the
    // chart lacks has no balance to keep: TRUE.
    bool UPDATECURBAL(const rt::Value& code, const rt::Value& amount, const rt::Value& warning);
    // Report balances: opening balance + ledger sum up to the end date
    // (UPDATEREPBAL), of a period with or without the opening balance
    // (UPDATEREPBALFROM), the current balance (UPDATEREPBALWITHCUR), one
    // account's period movement (UPDATECONSACREPBAL). Schedule 0 or NIL is
    // every account; the ledger server is the caller's or the call's own.
    bool UPDATEREPBAL(const rt::Value& schedule, const rt::Value& end, const rt::Value& ledger);
    bool UPDATEREPBALFROM(rt::Args a);
    bool UPDATEREPBALWITHCUR(const rt::Value& schedule);
    bool UPDATECONSACREPBAL(rt::Args a);
    // CALCCRDRAMT(code, end, ledger, start, -, credits, debits, opening):
    // the period's credits and debits and the balance at its start; by name
    // they go to the last three arguments passed by reference.
    bool CALCCRDRAMT(rt::Args a, double& credits, double& debits, double& opening);
    rt::Value CALCCRDRAMT_(rt::Args a);
    // GETSCBAL(schedule, report flag): the sum of ACREPBAL (flag TRUE) or
    // ACCURBAL over the schedule's accounts, in the order AC_SC the caller
    // selected.
    double GETSCBAL(const rt::Value& schedule, const rt::Value& report);

    // The masters and documents of the running edition that still name the
    // account: their names, each centred in 50 characters; empty when none.
    rt::Array CHECKEXTRATABLES(const rt::Value& code);
    rt::Array KNCHECKEXTRATABLES(const rt::Value& code, const rt::Value& list);
    rt::Array QXCHECKEXTRATABLES(const rt::Value& code, const rt::Value& list);
    // The account as a party of the mailing list (a PAIMPORT record).
    rt::Value PAIMPORT();

private:
    double amount(rt::Symbol field);
    bool stock_account();
    void set_report_balance(double value);
    template <class F>
    void each_account(const rt::Value& schedule, bool skip_stock, F f);
};

// SCACCOUNT: the accounts file with the name of each account's schedule,
// read from the SCHEDULE table (order SC_SR) that the owner puts in SCHEDULE.
class SCACCOUNT : public ACCOUNT {
    RT_CLASS(SCACCOUNT)
    RT_IVAR(SCHEDULE_)
    RT_METHOD(PREINIT)
    RT_ACCESS(ACSCNAME)
public:
    rt::Value SCHEDULE_;

    rt::Value PREINIT(rt::Args a);
    // The name of the account's schedule, from the SCHEDULE table held.
    rt::Value ACSCNAME();
};

class CLDTL : public DBFSERVER {
    RT_CLASS(CLDTL)
    RT_ACCESS(INDEXLIST)
public:
    rt::Value INDEXLIST();
    rt::Array indexlist() override { return rows_of(INDEXLIST()); }
};

// The roll-up of the account balances into the schedules: SCREPBAL the
// sum of a schedule's own accounts, SCCURBAL the sum over its subtree.
class SCHEDULE : public DBFSERVER {
    RT_CLASS(SCHEDULE)
    RT_METHOD(APPENDRECORD, GETSCREPBALTOTAL, UPDATECURBALWITHREPBAL, UPDATEREPBALWITHACBAL)
public:
    // GETSCREPBALTOTAL(schedule, type): SCREPBAL summed over the schedule and
    // every schedule below it, the type written into each of them.
    double GETSCREPBALTOTAL(const rt::Value& schedule, const rt::Value& type);
    bool UPDATECURBALWITHREPBAL();
    // APPENDRECORD(number, name, type, posting flag, details flag, parent,
    // nature): one schedule, left locked for the caller to commit. TRUE.
    bool APPENDRECORD(rt::Args a);
    // UPDATEREPBALWITHACBAL(accounts, report flag).
    bool UPDATEREPBALWITHACBAL(const rt::Value& accounts, const rt::Value& report);

private:
    double subtree_total(const rt::Value& schedule, const rt::Value& type, int depth);
};
