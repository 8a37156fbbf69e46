// UPDATEOPBAL ("Update Op Balance"): last year's company is picked, the
// account check lists the accounts whose opening balance is to change (after
// the schedules without a code are classified in MISSINGSCHWIN), the update
// writes them and lists the opening-stock accounts, and closing the window
// writes the opening stock and last year's result.
//
// MISSINGSCHWIN ("Missing Schedule"): the modal dialog in which last year's
// and the current year's schedules without a code are given one ("B", "T"
// or "P"; none chosen is stored as "B").
#pragma once

#include <vector>

#include "accounts/transfer/opbalance.h"
#include "accounts/windows/transfer/opbalwins.names.h"
#include "ui/framework/datawin.h"
#include "ui/framework/dialogwin.h"

class UPDATEOPBAL : public ui::TBDATAWINDOW {
    RT_CLASS(UPDATEOPBAL)
    RT_IVAR(AOPBALARRAY, AOPBALARRAY1, OARRSERVER, OARRSERVER1, MMESSAGE, PACOPBAL, PLACOPBAL, LCHECKACCOUNT, LAUPDATE)
    RT_METHOD(SHOW, POSTINIT, PBUPDATEOP, PBUPDATE, PBEXIT, PBCHECKBAL, PBCHECKACCOUNT, DESTROY, CELLEDIT, INIT)
public:
    rt::Value AOPBALARRAY{rt::Array()}, AOPBALARRAY1{rt::Array()};
    rt::Value OARRSERVER, OARRSERVER1;
    rt::Value MMESSAGE{std::string()};
    rt::Value PACOPBAL{0.0}, PLACOPBAL{0.0};
    rt::Value LCHECKACCOUNT{false}, LAUPDATE{false};

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBUPDATEOP(rt::Args a);
    rt::Value PBUPDATE(rt::Args a);
    rt::Value PBEXIT(rt::Args a);
    rt::Value PBCHECKBAL(rt::Args a);
    rt::Value PBCHECKACCOUNT(rt::Args a);
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value CELLEDIT(rt::Args a);

    std::string source() const;

private:
    std::vector<accounts::carry::OpBalRow> accounts_, stock_;
    bool destroyed_ = false;
};

class MISSINGSCHWIN : public ui::TBDIALOGWINDOW {
    RT_CLASS(MISSINGSCHWIN)
    RT_IVAR(LOLDFLAG, MDIRPATH)
    RT_METHOD(SHOW, POSTINIT, PBUPDATE, INIT)
public:
    rt::Value LOLDFLAG{false};
    rt::Value MDIRPATH{std::string()};

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBUPDATE(rt::Args a);
};
