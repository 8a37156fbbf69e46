// The cash book print: the cash-book entries of a range of dates in the
// two-sided form of a written cash book, one block per date with entries:
// receipts ("To " + account) on the left opened by the day's opening
// balance, payments ("By " + account) on the right closed by its closing
// balance, each entry's narration and reference in bracketed rows under it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "accounts/cashbook/cashbookprint.names.h"
#include "core/dbfserverfwd.h"
#include "reports/kit.h"
#include "reports/tbwinreport.h"

namespace accounts::cashbook {

// One printed row of a side: a text and an amount, or a text alone.
struct PrintRow {
    std::string text;
    bool has_amount = false;
    double amount = 0;
};
// The rows of one printed date.
struct DayBlock {
    int32_t day = 0;
    std::vector<PrintRow> receipts, payments;
};
// The blocks of the dates from `from` to `upto` that have cash-book
// entries. The first opens with the cash balance at the start of `from`
// (every series), each later one with the closing balance of the block
// before. `going` is asked before every line; FALSE stops the walk.
std::vector<DayBlock> day_blocks(DBFSERVER& accounts, DBFSERVER& ledger, int32_t from, int32_t upto,
                                 const std::function<bool()>& going = {});

}  // namespace accounts::cashbook

namespace accounts::cashbook {

// What the cash book print is asked: the range of dates and whether each
// date starts a page of its own.
struct CashBookPrintRequest {
    rt::Value from, upto;
    bool each_date_on_a_page = false;
};

}  // namespace accounts::cashbook

// CASHBOOKREPORT: the print itself, run from its request; its parameter
// window is CASHBOOKPRINT (accounts/windows/cashbook/cashbookprint.h).
class CASHBOOKREPORT : public TBWINREPORT {
    RT_CLASS(CASHBOOKREPORT)
    RT_IVAR(PGSKIP)
    RT_METHOD(DESTROY, START)
public:
    bool PGSKIP = false;
    rt::Value OACCOUNT, OGRLEDGER;

    const reports::ReportDecl* declared_report() const override;
    void take(const accounts::cashbook::CashBookPrintRequest& q);

    rt::Value DESTROY(rt::Args a);
    rt::Value START(rt::Args a) override;

protected:
    // The accounts and the cash ledger, opened once for the run.
    void open_tables();
};
