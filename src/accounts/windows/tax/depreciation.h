// The depreciation charts: the lists DEPBOOKSBROWSER (series "BK") and
// DEPITBROWSER (series "IT") on their common DEPBROWSER, each showing only
// its own series and printing the chart under its cursor (DEPPRINT); the
// chart form DEPWINDOW ("Depreciation Chart": number, dates, the grid of its
// lines and the closing values of the line under the grid's cursor) and
// its line form DEPDETAILWINDOW ("EDIT DETAIL INFORMATION"), which fetches
// the accounts' balances and the year's movements from the ledger and works
// out the line's values (accounts/tax/depreciation.h). Numbers are held
// in the number table while a chart is open.
#pragma once

#include <string>

#include "accounts/windows/tax/depreciation.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class DEPBROWSER : public ui::TBTABLE {
    RT_CLASS(DEPBROWSER)
    RT_IVAR(MSR)
    RT_METHOD(POSTINIT, TBPRINT_)
public:
    std::string MSR;

    // POSTINIT(four creation arguments, series, caption).
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBPRINT_(rt::Args a);
};

class DEPBOOKSBROWSER : public DEPBROWSER {
    RT_CLASS(DEPBOOKSBROWSER)
    RT_METHOD(POSTINIT)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class DEPITBROWSER : public DEPBROWSER {
    RT_CLASS(DEPITBROWSER)
    RT_METHOD(POSTINIT)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class DEPWINDOW : public ui::TBFORM {
    RT_CLASS(DEPWINDOW)
    RT_IVAR(MSR, ACCOUNTTBL, GRLEDGER)
    RT_METHOD(ADDTOOLBAR, INIT, POSTINIT, TBINIT, TBREAD, TBSHOW, TBUPDATE, TBFORMLOAD, TBFORMUNLOAD, SETSCOPE)
    RT_METHOD(GLOBALUNIQUECHECK, DESTROY)
public:
    // The toolbar with room for "Remove" in the program's bold captions.
    rt::Value ADDTOOLBAR(rt::Args a) override;
    std::string MSR;
    rt::Value ACCOUNTTBL, GRLEDGER;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBSHOW(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value SETSCOPE(rt::Args a) override;
    rt::Value GLOBALUNIQUECHECK(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
};

class DEPDETAILWINDOW : public ui::TBFORM {
    RT_CLASS(DEPDETAILWINDOW)
    RT_METHOD(ADDTOOLBAR, INIT, POSTINIT, TBINIT, TBREAD, TBUPDATE, TBFORMAT, TBSLEVALID_MASACISNO)
    RT_METHOD(TBSLEVALID_MASACNAME, TBSLEVALID_MDPACISNO, TBSLEVALID_MDPACNAME, GETACDTL, CALCBALAMT)
public:
    // The toolbar with room for "Remove" in the program's bold captions.
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBSLEVALID_MASACISNO(rt::Args a);
    rt::Value TBSLEVALID_MASACNAME(rt::Args a);
    rt::Value TBSLEVALID_MDPACISNO(rt::Args a);
    rt::Value TBSLEVALID_MDPACNAME(rt::Args a);
    // The six amounts that recompute the line when the focus leaves them.
    rt::Value TBVALID_AMOUNT(rt::Args a);
    rt::Value GETACDTL(rt::Args a);
    rt::Value CALCBALAMT(rt::Args a);

private:
    DEPWINDOW* master();
};
