// The VAT credit entries: the list VATCREDITBROWSER ("VAT Credit Data List")
// of the claims kept in VATSUM and their one-row entry form
// VATCREDITWINDOW ("VAT Credit Entry Window"), laid over the list's grid
// under its column headings. The form proposes the months of the kind and
// works out the monthly amount and the end of the adjustable range
// (accounts/tax/vatcredit.h).
#pragma once

#include "accounts/windows/tax/vatcredit.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class VATCREDITBROWSER : public ui::TBTABLE {
    RT_CLASS(VATCREDITBROWSER)
    RT_METHOD(POSTINIT)
public:
    // Its form opens over the list's top and grid.
    bool TBWINDOWATTOP() override { return true; }
    bool TBWINDOWATTOPONGRID() override { return true; }
    rt::Value POSTINIT(rt::Args a) override;
};

class VATCREDITWINDOW : public ui::TBFORM {
    RT_CLASS(VATCREDITWINDOW)
    RT_METHOD(ADDTOOLBAR, INIT, POSTINIT, TBINIT, TBREAD, TBUPDATE, TBFORMAT, TBVALIDATERECORD, TBFORMLOAD)
    RT_METHOD(TBFORMUNLOAD, TBVALID_MVSTYPE, TBVALID_MVSMONTHS, TBVALID_MVSTOTALAMT, TBVALID_MVSDATEFROM)
public:
    // The toolbar with room for "Remove" in the program's bold captions.
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value TBVALID_MVSTYPE(rt::Args a);
    rt::Value TBVALID_MVSMONTHS(rt::Args a);
    rt::Value TBVALID_MVSTOTALAMT(rt::Args a);
    rt::Value TBVALID_MVSDATEFROM(rt::Args a);

private:
    rt::Value entry_key();
    void set_monthly();
};
