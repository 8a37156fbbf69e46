// The cash book's windows: the list that only opens the form
// (CASHBOOKBROWSER), the day's form with its receipt and payment grids and
// balances (CASHBOOKWINDOW) and the strip that enters one entry over it
// (CASHBOOKDETAILWINDOW). Entries are written through
// accounts/cashbook/cashbook.h: the whole day's voucher at once. The grids
// show a day once a save of it whose writer died half way is finished.
#pragma once

#include "accounts/cashbook/cashbook.h"
#include "accounts/windows/cashbook/cashbookwindows.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class CASHBOOKBROWSER : public ui::TBTABLE {
    RT_CLASS(CASHBOOKBROWSER)
    RT_IVAR(MDATE, RECEIPTFLAG)
    RT_METHOD(POSTINIT, SEEK)
public:
    rt::Value MDATE;
    bool RECEIPTFLAG = true;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    // SEEK({date, account, signed amount}): the date and side SHOW opens on.
    rt::Value SEEK(rt::Args a);
};

class CASHBOOKWINDOW : public ui::TBFORM {
    RT_CLASS(CASHBOOKWINDOW)
    RT_IVAR(ACCOUNT_, GRLEDGER_, ISRECEIPTBROWSER, PCBDATE)
    RT_METHOD(INIT, TBVALID_MCBDATE, UPDATEOPENINGCLOSING, CHANGEBROWSER, ADDTOOLBAR, TBPRINT, TBCANCEL)
    RT_ACCESS(TBDETAILWINDOWATTOP)
public:
    rt::Value ACCOUNT_, GRLEDGER_;  // ACCOUNT, GRLEDGER
    bool ISRECEIPTBROWSER = true;
    rt::Value PCBDATE;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBVALID_MCBDATE(rt::Args a);
    // SETSCOPE({on the date}): both grids on the date's lines (none when
    // FALSE); FALSE when the day could not be read whole (the clerk told why).
    rt::Value SETSCOPE(rt::Args a) override;
    rt::Value UPDATEOPENINGCLOSING(rt::Args a);
    rt::Value CONTROLFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value CHANGEBROWSER(rt::Args a);
    rt::Value TBSHOW(rt::Args a) override;
    int32_t DETAILCOUNT();
    bool TBDETAILWINDOWATTOP() { return true; }
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value TBPRINT(rt::Args a);
    rt::Value TBCANCEL(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;

    // The date in the date edit; the view of the current grid.
    rt::Value date();
    rt::Value current_view();
    // The title label's text.
    void set_title(const std::string& text);

private:
    // The day the grids could not read and the clerk was told so.
    rt::Value refused_day_;
};

class CASHBOOKDETAILWINDOW : public ui::TBFORM {
    RT_CLASS(CASHBOOKDETAILWINDOW)
    RT_METHOD(INIT, TBSLEVALID_MGLACISNO, TBSLEVALID_MGLACNAME, TBVALID_MGLAMOUNT, TBCANCEL)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBSLEVALID_MGLACISNO(rt::Args a);
    rt::Value TBSLEVALID_MGLACNAME(rt::Args a);
    rt::Value TBVALID_MGLAMOUNT(rt::Args a);
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    // Entries are written whole by the cash book, not as a row of the view.
    rt::Value SERVERAPPEND(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    rt::Value TBCANCEL(rt::Args a) override;

    CASHBOOKWINDOW* master();

private:
    // The entry as the strip last read it from the view: a change names it
    // whole, so that one changed or removed at another station meanwhile
    // is refused rather than written over.
    accounts::cashbook::Entry read_;
};
