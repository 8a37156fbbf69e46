// HOSYSCONSTWINDOW, "System Parameters": the head office's first-edition
// settings in one window (last year's company, six posting accounts as an
// edit and a list each, eight switches). OK (SYSTEMPARAMOK) stores them;
// Cancel or Escape closes without storing.
#pragma once

#include "app/hosysconst.names.h"
#include "ui/framework/datawin.h"

class HOSYSCONSTWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(HOSYSCONSTWINDOW)
    RT_METHOD(INIT, POSTINIT, SYSTEMPARAMOK)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value SYSTEMPARAMOK(rt::Args a);

private:
    // An account number checked against the chart of accounts; the list
    // follows it. FALSE (after the error box) when there is no such account.
    bool check_account(const rt::Value& edit, const rt::Value& list);
};
