// BANKRECONCILEPRINT: the parameter window of the bank reconciliation
// statement and the bank statement (BANKRECONCILEREPORT, accounts/bank/
// bankprint.h). EXPOSE(from date, to date, account code) opens it; it asks
// the account (code and name, each a lookup of the accounts that fills the
// other) only when none was given, and the report chosen. OK refuses a
// blank account, fills the report's request and runs it; the window closes
// once the report has run. The main window's command of the same name
// (add_bank_commands) makes it.
#pragma once

#include "accounts/bank/bankprint.h"
#include "accounts/windows/bank/reconcileprint.names.h"

class BANKRECONCILEPRINT : public BANKRECONCILEREPORT {
    RT_CLASS(BANKRECONCILEPRINT)
    RT_IVAR(LASKACCOUNT)
    RT_METHOD(EXPOSE, SETDEFAULTVALUES, POSTINIT, UPDATEPARAM, TBSLEVALID_MACISNO, TBSLEVALID_MACNAME)
public:
    bool LASKACCOUNT = false;

    rt::Value EXPOSE(rt::Args a);
    rt::Value SETDEFAULTVALUES(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value TBSLEVALID_MACISNO(rt::Args a);
    rt::Value TBSLEVALID_MACNAME(rt::Args a);

    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;
};

namespace accounts_windows {

// The main window's command BANKRECONCILEPRINT(from date, to date, account
// code): the window made with the main window as owner, kept as the called
// object (CALLCLASS) and exposed with the three values; TRUE. A method the
// class has already is left as it is.
void add_bank_commands(const rt::Class& main_window);

}  // namespace accounts_windows
