// ACJBOOKREPORT: the day book of one account (an account book or the cash
// book) or of whole vouchers of chosen series (a journal or another series
// book) over a date range. An account book walks the account's ledger lines
// date by date from its balance brought forward, each entry with its contra
// accounts, and prints the balances carried forward and the totals of each
// date, month and the whole range; a series book lists its vouchers line by
// line. A declared report run from its request (DayBookRequest); its
// parameter window is BK_PRINTACJ's, in the accounts windows
// (accounts/windows/daybooks/acjbookprint.h), which fills the request from
// the book and the window's rows.
#pragma once

#include <string>

#include "accounts/daybooks/acjbook.names.h"
#include "reports/kit.h"
#include "reports/tbwinreport.h"

namespace accounts::daybooks {

// What a day book is asked: the book (as its day-book row holds it) and the
// parameter window's choices.
struct DayBookRequest {
    rt::Value from{}, upto{};  // the period's dates
    std::string code{};        // the book's code
    std::string name{};        // its name, as the headings print it
    std::string type{};        // "A" an account book, "C" the cash book, else a series book ("J" a journal)
    std::string link{};        // the account's code, or the series list (two letters each)
    std::string debit_heading{}, credit_heading{};
    bool page_skip = false;     // a page for each date
    std::string account_name{};  // the account's name over an account book
    bool separate = false;      // each contra of an entry on its own line
    bool code_station = false;  // the contras' stations (account books)
    bool blank_line = false;    // a blank line after each entry
};

}  // namespace accounts::daybooks

class ACJBOOKREPORT : public TBWINREPORT {
    RT_CLASS(ACJBOOKREPORT)
    RT_IVAR(MACNAME, MBKISNO, MBKNAME, MBKTYPE, MBKLINK, MBKDRAMT, MBKCRAMT, LPAGESKIP, LPRINTBLANKLINE)
    RT_IVAR(PRINTSEPARATE, PRINTCODESTATION, DATECOL, VHNOCOL, DESCCOL, DRAMTCOL, CRAMTCOL)
    RT_METHOD(DEFINECOLUMNS, BKDETAILLINE, CBDETAILLINE, START)
public:
    std::string MACNAME, MBKISNO, MBKNAME, MBKTYPE, MBKLINK, MBKDRAMT, MBKCRAMT;
    bool LPAGESKIP = false;
    bool LPRINTBLANKLINE = false;
    bool PRINTSEPARATE = false;
    bool PRINTCODESTATION = false;
    rt::Value DATECOL, VHNOCOL, DESCCOL, DRAMTCOL, CRAMTCOL;

    // Takes the request; an account book prints a page for each account
    // (PAGESKIP) as its window's OK sets it.
    void take(const accounts::daybooks::DayBookRequest& q);

    rt::Value DEFINECOLUMNS(rt::Args a) override;
    // GETSTATION(account object, station text): the station to print, or
    // NIL (always NIL while PRINTCODESTATION is off).
    rt::Value GETSTATION(const rt::Value& account, const rt::Value& station);
    // BKDETAILLINE(date, voucher, text, debit, credit, show date, credit
    // prefix, credit suffix, narration, cash style): a journal-style row.
    rt::Value BKDETAILLINE(rt::Args a);
    // CBDETAILLINE(date, voucher, prefix, particulars, debit, credit,
    // narration, station, cash style): an account-style row.
    rt::Value CBDETAILLINE(rt::Args a);
    rt::Value START(rt::Args a) override;

    const reports::ReportDecl* declared_report() const override;

    bool account_book() const { return MBKTYPE == "A" || MBKTYPE == "C"; }
    bool cash_book() const { return MBKTYPE == "C"; }
};
