// INQUIRETRANPRINT: the print of what the transaction inquiry shows when
// its Print is pressed: the ledger lines of its selection ("Transactions
// Detail") or the rows of the summary on show ("Daily Balances",
// "Monthly Balances", "Account Wise Flow", "Schedule Wise Flow"), with the
// query as heading lines. A declared report without a parameter window of
// its own; EXPOSE(inquiry window) reads the window and runs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "accounts/inquiry/tranprint.names.h"
#include "reports/kit.h"
#include "reports/tbwinreport.h"

namespace accounts::inquiry {

// The query of the transaction inquiry as the print reads it.
struct TranQuery {
    int option = 1;  // 1 transactions, 2 daily, 3 monthly, 4 account-wise, 5 schedule-wise
    bool one_account = true;
    std::string account_name, opening_text, current_text;
    int32_t date1 = 0, date2 = 0;
    std::string vtype1, vno1, vtype2, vno2;
    std::string ref1, ref2;
    double debit1 = 0, debit2 = 0, credit1 = 0, credit2 = 0;
    std::string narration;
};

}  // namespace accounts::inquiry

class INQUIRETRANPRINT : public TBWINREPORT {
    RT_CLASS(INQUIRETRANPRINT)
    RT_IVAR(OITW)
    RT_METHOD(EXPOSE)
public:
    rt::Value OITW;

    // What the run prints, read from the inquiry window by EXPOSE or set
    // directly: the query, the ledger server of the selection (a GRLEDGER),
    // the inquiry's accounts table and the summary rows (COL1 to COL5).
    accounts::inquiry::TranQuery query;
    rt::Value ledger, accounts;
    // The rows of one account the grid lists instead of the whole ledger
    // (record numbers leading back to `ledger`), when it does.
    rt::Value line_rows;
    std::vector<std::array<std::string, 5>> summary;
    // For several accounts, the name of the account of the transaction
    // grid's current line (the daily balances' report name).
    std::string current_account_name;

    rt::Value EXPOSE(rt::Args a);
    // The columns, title and heading lines of the query; called by EXPOSE.
    void prepare();

    const reports::ReportDecl* declared_report() const override { return &decl_; }
    void produce(reports::Rows& rows) override;

private:
    void transactions(reports::Rows& rows);
    void other(reports::Rows& rows);
    reports::ReportDecl decl_{.title = "Transactions Detail", .columns = {}};
    std::string desc_caption_;
};
