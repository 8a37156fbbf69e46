// ACCOUNTBROWSER: the list of the chart of accounts, through which accounts
// are added, changed, removed and viewed (ACCOUNTWINDOW), printed (the
// account list report ACLISTPRINT) and picked by the account lookup edits.
// The code column leads when the list is ordered by code. F2 opens the
// current account's addresses, F3 its opening bills.
//
// ACCOUNTBROWSERWS frees the forms it opens from the lock date;
// ACCOUNTBROWSERWSADD frees them only for adding.
#pragma once

#include "accounts/windows/masters/accountlist.names.h"
#include "ui/window/table.h"

class ACCOUNTBROWSER : public ui::TBTABLE {
    RT_CLASS(ACCOUNTBROWSER)
    RT_IVAR(UNLOCKSECURITY, UNLOCKSECURITYFORADD, ACADD)
    RT_METHOD(POSTINIT, TBPRINT_, PBADDRESSDTL, PBOPENINGBALANCE, DESTROY)
public:
    bool UNLOCKSECURITY = false;
    bool UNLOCKSECURITYFORADD = false;
    rt::Value ACADD;  // the addresses (ACADDRES, order ACADD_SR)

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value TBPRINT_(rt::Args a);
    bool PBADDRESSDTL();
    bool PBOPENINGBALANCE();

private:
    std::string current_code();
};

class ACCOUNTBROWSERWS : public ACCOUNTBROWSER {
    RT_CLASS(ACCOUNTBROWSERWS)
    RT_METHOD(POSTINIT)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class ACCOUNTBROWSERWSADD : public ACCOUNTBROWSER {
    RT_CLASS(ACCOUNTBROWSERWSADD)
    RT_METHOD(POSTINIT)
public:
    rt::Value POSTINIT(rt::Args a) override;
};
