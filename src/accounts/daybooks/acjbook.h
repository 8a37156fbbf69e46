// BK_PRINTACJ: the day book of one account (an account book or the cash
// book) or of whole vouchers of chosen series (a journal or another series
// book) over a date range. An account book walks the account's ledger lines
// date by date from its balance brought forward, each entry with its contra
// accounts, and prints the balances carried forward and the totals of each
// date, month and the whole range; a series book lists its vouchers line by
// line. Created by BK_PRINT with EXPOSE(code, name, type, account or series
// list, debit heading, credit heading, page skip, ask flag).
#pragma once

#include <string>

#include "reports/kit.h"
#include "reports/tbwinreport.h"

class BK_PRINTACJ : public TBWINREPORT {
    RT_CLASS(BK_PRINTACJ)
    RT_IVAR(MACNAME, MBKISNO, MBKNAME, MBKTYPE, MBKLINK, MBKDRAMT, MBKCRAMT, LPAGESKIP, LASKQUESTION, LPRINTBLANKLINE)
    RT_IVAR(PRINTSEPARATE, PRINTCODESTATION, DATECOL, VHNOCOL, DESCCOL, DRAMTCOL, CRAMTCOL)
    RT_METHOD(DEFINECOLUMNS, EXPOSE, BKDETAILLINE, CBDETAILLINE, START, DRAWWINDOW, POSTINIT, UPDATEPARAM)
public:
    std::string MACNAME, MBKISNO, MBKNAME, MBKTYPE, MBKLINK, MBKDRAMT, MBKCRAMT;
    bool LPAGESKIP = false;
    bool LASKQUESTION = false;
    bool LPRINTBLANKLINE = false;
    bool PRINTSEPARATE = false;
    bool PRINTCODESTATION = false;
    rt::Value DATECOL, VHNOCOL, DESCCOL, DRAMTCOL, CRAMTCOL;

    rt::Value DEFINECOLUMNS(rt::Args a);
    rt::Value EXPOSE(rt::Args a);
    // GETSTATION(account object, station text): the station to print, or
    // NIL (always NIL while PRINTCODESTATION is off).
    rt::Value GETSTATION(const rt::Value& account, const rt::Value& station);
    // BKDETAILLINE(date, voucher, text, debit, credit, show date, credit
    // prefix, credit suffix, narration, cash style): a journal-style row.
    rt::Value BKDETAILLINE(rt::Args a);
    // CBDETAILLINE(date, voucher, prefix, particulars, debit, credit,
    // narration, station, cash style): an account-style row.
    rt::Value CBDETAILLINE(rt::Args a);
    rt::Value START(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);

    const reports::ReportDecl* declared_report() const override;
    std::vector<core::ParamRow> request_rows() override;

    bool account_book() const { return MBKTYPE == "A" || MBKTYPE == "C"; }
    bool cash_book() const { return MBKTYPE == "C"; }
    // The account row is asked when an account book names no account.
    bool asks_account() const;

private:
    bool account_row_ = false;
};
