// The transaction inquiry window and the rows of its balance grid.
//
// INQUIRETRANWINDOW ("Inquire Transaction"): a query over the general
// ledger (an account or all, dates, series, voucher and reference numbers,
// debit and credit amounts, narration) above two grids in one place: the
// lines the query admits with their count and totals, or the balance grid
// with the account's daily balances (F3), the monthly totals (F4) or the
// flow by contra account (F5) or schedule (F6). "&Back" and Esc return to
// the lines, "&Change" to the query. Opened by another window for one
// account, it runs the query at once and keeps that account. The reckoning
// is accounts/inquiry/inquiry.h.
//
// DAILYBALSERVER: the balance grid's rows, five texts Col1..Col5.
//
// INQUIRETRANROWSERVER(ledger): the lines grid's rows for one account,
// gathered by the account's seek and put in date order: each row the
// line's record number (NRECNO) and the columns the grid shows; a move by
// its methods, or POSITIONSERVER, puts the ledger on the row's line.
#pragma once

#include <memory>

#include "accounts/windows/inquiry/inquirytran.names.h"
#include "ui/framework/datawin.h"
#include "ui/grid/arrays.h"

namespace accounts::inquiry {
class INQUIRETRANFILTERCONDITION;
struct Query;
}  // namespace accounts::inquiry
class GRLEDGER;

class DAILYBALSERVER : public ui::MRWLBARRAYSERVER {
    RT_CLASS(DAILYBALSERVER)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class INQUIRETRANROWSERVER : public ui::TBARRAYSERVER {
    RT_CLASS(INQUIRETRANROWSERVER)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class INQUIRETRANWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(INQUIRETRANWINDOW)
    RT_IVAR(STABLE, CURRENTBROWSER, CALLINGWINDOW, TOTNOCOL, TOTDRCOL, TOTCRCOL, BALARRAY, MNARRAY, MNACARRAY, TOTALCOL)
    RT_IVAR(TOTALDEBITCOL, TOTALCREDITCOL, BROWSEROPT, LFORONEACCOUNT, ACCOUNT)
    RT_METHOD(SHOWDETAILS, TBSHOW, UPDATEFOOTER, CELLSELECT, CHANGEBROWSER, ENADISCONTROLS, CHANGEPARAM, PBDAILYBAL)
    RT_METHOD(FOOTERTOTAL, PBMONTHLYTOT, CLASSIFIED_TOTALS, CELLDOUBLECLICK, PBACWISE, PBGPWISE, TBSLEVALID_MACNAME)
    RT_METHOD(PBPRINT, TBSLEVALID_MACISNO, ENADISBUTTONS, FILLBALANCE)
public:
    INQUIRETRANWINDOW();
    ~INQUIRETRANWINDOW() override;

    bool STABLE = false;
    rt::Value CURRENTBROWSER, CALLINGWINDOW, TOTNOCOL, TOTDRCOL, TOTCRCOL;
    rt::Array BALARRAY;
    rt::Value MNARRAY, MNACARRAY, TOTALCOL, TOTALDEBITCOL, TOTALCREDITCOL;
    int32_t BROWSEROPT = 1;
    bool LFORONEACCOUNT = false;
    rt::Value ACCOUNT;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;

    rt::Value SHOWDETAILS();
    rt::Value TBSHOW();
    rt::Value UPDATEFOOTER(const rt::Value& count, const rt::Value& debit, const rt::Value& credit);
    rt::Value CELLSELECT(rt::Args a);
    rt::Value CHANGEBROWSER(const rt::Value& first);
    rt::Value ENADISCONTROLS(const rt::Value& on);
    rt::Value CHANGEPARAM();
    rt::Value PBDAILYBAL();
    rt::Value FOOTERTOTAL(const rt::Value& debit, const rt::Value& credit);
    rt::Value PBMONTHLYTOT();
    bool CLASSIFIED_TOTALS(const rt::Value& by_account);
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value PBACWISE();
    rt::Value PBGPWISE();
    bool TBSLEVALID_MACNAME(rt::Args a);
    rt::Value PBPRINT();
    bool TBSLEVALID_MACISNO(rt::Args a);
    rt::Value ENADISBUTTONS(const rt::Value& on);
    bool FILLBALANCE(const rt::Value& kind);

    // The query as the controls hold it now.
    accounts::inquiry::Query query();
    // The query of the details shown, null in the query view.
    const accounts::inquiry::INQUIRETRANFILTERCONDITION* condition() const { return condition_.get(); }

private:
    // The ledger of the lines grid, on the line of the grid's current row.
    GRLEDGER* ledger();
    // The lines grid over `server` (the ledger or the rows of one account).
    void use_lines(const rt::Value& server);
    void show_balance_rows(const rt::Array& columns, const rt::Value& rows, int debit_col, int credit_col, double debit,
                           double credit);
    std::unique_ptr<accounts::inquiry::INQUIRETRANFILTERCONDITION> condition_;
    rt::Value ledger_;
};
