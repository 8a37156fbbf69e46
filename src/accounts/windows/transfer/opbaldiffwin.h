// OPBALDIFFWIN: the opening-balance check (accounts/transfer/opbaldiff.h)
// as a window: the differing accounts of last year's balance sheet, all
// marked, the marks changed by its buttons, and "&Update" copying the
// marked closing balances into this year's opening balances. A window with
// nothing to list closes before it is shown.
#pragma once

#include "accounts/windows/transfer/opbaldiffwin.names.h"
#include "platform/runtime/object.h"
#include "ui/framework/datawin.h"

class OPBALDIFFWIN : public ui::TBDATAWINDOW {
    RT_CLASS(OPBALDIFFWIN)
    RT_IVAR(ADIFFARRAY)
    RT_METHOD(INIT, POSTINIT, SHOW, DESTROY, PBOK, PBEXIT, PBSELECT, PBSELECTALL, PBDESELECTALL, PBINVERTALL)
    RT_METHOD(CELLDOUBLECLICK)
public:
    rt::Value ADIFFARRAY = rt::Value(rt::Array());

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value PBOK(rt::Args a);
    rt::Value PBEXIT(rt::Args a);
    rt::Value PBSELECT(rt::Args a);
    rt::Value PBSELECTALL(rt::Args a);
    rt::Value PBDESELECTALL(rt::Args a);
    rt::Value PBINVERTALL(rt::Args a);
    rt::Value CELLDOUBLECLICK(rt::Args a);
    // Whether the list was empty and the window closed itself.
    bool closed_empty() const { return closed_empty_; }

private:
    void mark(int how);  // 0 current row, 1 all, 2 none, 3 invert
    bool closed_empty_ = false;
};

namespace accounts {

// MAINWINDOW:OPBALDIFFWIN: the check, owned by the main window.
void add_opening_check_command(const rt::Class& main_window);

}  // namespace accounts
