// BANKRECONCILEREPORT: the two reports of a bank account over a period from
// its bank ledger (BLEDGER): the bank reconciliation statement (the balance
// as per books, the items the bank has not passed or only the bank has
// booked, and the balance as per bank statement that results) and the bank
// statement (the lines in bank-date order with a brought-forward balance,
// debit and credit columns and a running balance). A declared report run
// from its request (ReconcilePrintRequest); its parameter window is
// BANKRECONCILEPRINT's, in the accounts windows (accounts/windows/bank/
// reconcileprint.h), which fills the request from the window's rows.
#pragma once

#include <string>

#include "accounts/bank/bankprint.names.h"
#include "reports/kit.h"
#include "reports/tbwinreport.h"

namespace accounts::bank {

// What the two reports are asked.
struct ReconcilePrintRequest {
    rt::Value from, upto;  // the period's dates
    std::string account;   // the bank account's code (ACISNO)
    int type = 1;          // 1 the reconciliation statement, 2 the bank statement
};

}  // namespace accounts::bank

class BANKRECONCILEREPORT : public TBWINREPORT {
    RT_CLASS(BANKRECONCILEREPORT)
    RT_IVAR(NREPTYPE, CACCOUNT, OBLEDGER, OACCOUNT)
    RT_METHOD(START, PRINTHEADLINE_, DESTROY)
public:
    int64_t NREPTYPE = 1;  // 1 the reconciliation statement, 2 the bank statement
    std::string CACCOUNT;
    rt::Value OBLEDGER, OACCOUNT;

    // Takes the request: the period, the account and the report; a type
    // other than 2 is the reconciliation statement.
    void take(const accounts::bank::ReconcilePrintRequest& q);

    rt::Value START(rt::Args a) override;
    rt::Value PRINTHEADLINE_(rt::Args a);
    bool PRINTHEADLINE() override { return rt::is_true(PRINTHEADLINE_({})); }
    rt::Value DESTROY(rt::Args a);

    const reports::ReportDecl* declared_report() const override;
    void produce(reports::Rows& rows) override;

    bool DETAILREPO(reports::Rows& rows);
    bool SUMMARYREPO(reports::Rows& rows);
    // One statement line: the narration wrapped at 51 characters, its
    // second line on a row of its own.
    void DETAILLINE(reports::Rows& rows, const rt::Value& date, const rt::Value& voucher, const std::string& prefix,
                    const std::string& narration, const rt::Value& debit, const rt::Value& credit,
                    const rt::Value& balance);
    void SUMMARYLINE(reports::Rows& rows, const rt::Value& word, const rt::Value& description, const rt::Value& amount,
                     const rt::Value& balance);

protected:
    // The bank ledger and the accounts, opened once for the run.
    void open_servers();
    void close_servers();
};
