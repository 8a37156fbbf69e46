// The address details of one account (ACADDRES): ACADDRESSBROWSER, a list
// scoped to the account that is never shown itself and opens its entry
// form ACADDRESSWINDOW, "Address Information", at once: on the account's
// row, or on a new one when it has none. Opened by the account form (F2,
// "Detail") and the account list, which sees the row only:
// ACADDRESSBROWSER{owner} then POSTPOSTINIT(caller, account code, from the
// list). The list closes when the form does.
#pragma once

#include <string>

#include "accounts/windows/masters/addresses.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class ACADDRESSBROWSER : public ui::TBTABLE {
    RT_CLASS(ACADDRESSBROWSER)
    RT_IVAR(CALLINGWINDOW, LFROMBROWSER, MACISNO)
    RT_METHOD(POSTINIT, POSTPOSTINIT, GETBROWSERCOL)
public:
    rt::Value CALLINGWINDOW;
    bool LFROMBROWSER = false;
    std::string MACISNO;

    rt::Value POSTINIT(rt::Args a) override;
    // POSTPOSTINIT(calling window, account code, from the account list):
    // the form on the account's row (Modify) or a new row (Add). TRUE.
    bool POSTPOSTINIT(rt::Args a);
    // {caption, field, width, 1} rows of the grid.
    rt::Array GETBROWSERCOL();
};

class ACADDRESSWINDOW : public ui::TBFORM {
    RT_CLASS(ACADDRESSWINDOW)
    RT_METHOD(TBCANCEL)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBCANCEL(rt::Args a) override;

private:
    rt::Value ctl(const rt::Symbol& member);
    ACADDRESSBROWSER* list();
};
