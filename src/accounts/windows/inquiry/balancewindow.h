// INQUIREBALANCEWINDOW ("Inquire Account Balance"): the accounts of the
// chart that match a query on account, schedule, station and ranges of the
// current and opening balance, split into debit and credit, with their
// count and totals in the grid's footer. "S&how Details" lists them and
// turns into "C&hange", which empties the query again; "&Inquire" (or a
// double click) opens the transaction inquiry of the account at hand;
// "&Print" opens the print options for the accounts listed. Opened by the
// main window's menu item of its class name.
#pragma once

#include "accounts/windows/inquiry/balancewindow.names.h"
#include "ui/framework/datawin.h"

namespace accounts::inquiry {
struct BalanceQuery;
}

class INQUIREBALANCEWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(INQUIREBALANCEWINDOW)
    RT_IVAR(SCHEDULETBL, CURDRBALCOL, CURCRBALCOL, OPDRBALCOL, OPCRBALCOL, TOTNOCOL)
    RT_METHOD(SHOWDETAILS, UPDATEFOOTER, CLEARWINDOW, ENADISCONTROLS, INQUIRE, INQUIRYCLOSE, PBPRINT, CELLDOUBLECLICK)
    RT_METHOD(TBSLEVALID_MACNAME, TBSLEVALID_MSCNAME)
public:
    rt::Value SCHEDULETBL, ACCOUNTS;
    rt::Value CURDRBALCOL, CURCRBALCOL, OPDRBALCOL, OPCRBALCOL, TOTNOCOL;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value SHOWDETAILS(rt::Args a);
    bool UPDATEFOOTER(rt::Args a);
    bool CLEARWINDOW(rt::Args a);
    bool ENADISCONTROLS(rt::Args a);
    bool INQUIRE(rt::Args a);
    bool INQUIRYCLOSE(rt::Args a);
    rt::Value PBPRINT(rt::Args a);
    rt::Value CELLDOUBLECLICK(rt::Args a);
    bool TBSLEVALID_MACNAME(rt::Args a);
    bool TBSLEVALID_MSCNAME(rt::Args a);
    rt::Value KEYUP(gui::KEYEVENT* e) override;

    // The query as the edits hold it.
    accounts::inquiry::BalanceQuery query();
    // Whether the window shows a result ("C&hange" on the button).
    bool showing();
};
