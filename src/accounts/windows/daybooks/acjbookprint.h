// BK_PRINTACJ: the parameter window of the account, cash and journal day
// books (ACJBOOKREPORT, accounts/daybooks/acjbook.h). Made by BK_PRINT
// (app/daybook.h) with EXPOSE(code, name, type, account or series list,
// debit heading, credit heading, page skip, ask flag) from the book's row;
// it asks the account (a lookup of the accounts by name) only when an
// account book names none, "Print Separate Entry", "Print Code && Station"
// for account books and "Print Blank Line After Each Entry". OK without an
// account is refused; otherwise it fills the report's request and runs it.
#pragma once

#include "accounts/daybooks/acjbook.h"
#include "accounts/windows/daybooks/acjbookprint.names.h"

class BK_PRINTACJ : public ACJBOOKREPORT {
    RT_CLASS(BK_PRINTACJ)
    RT_IVAR(LASKQUESTION)
    RT_METHOD(EXPOSE, DRAWWINDOW, POSTINIT, UPDATEPARAM)
public:
    bool LASKQUESTION = false;

    rt::Value EXPOSE(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);

    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;

    // The account row is asked when an account book names no account.
    bool asks_account() const;

private:
    bool account_row_ = false;
};
