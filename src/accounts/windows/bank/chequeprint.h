// PDCPRINT: the parameter window of the post-dated cheque list and of the
// cheque deposit slip (PDCREPORT, accounts/bank/pdcprint.h). EXPOSE(side)
// opens the list's window (period, "Consider Entry Date", "Account Wise"
// with the schedule and the account list usable only account by account,
// "Print Detail"); EXPOSE(side, selection rows, date, bank name), as the
// conversion into vouchers sends it, offers the slip of the cheques
// selected there with only the print menu. OK account by account with no
// account ticked is refused; otherwise it fills the report's request and
// runs it. The list's window closes after its run; the slip's stays for
// another print. The cheque lists and the conversion make it.
#pragma once

#include "accounts/bank/pdcprint.h"
#include "accounts/windows/bank/chequeprint.names.h"

class PDCPRINT : public PDCREPORT {
    RT_CLASS(PDCPRINT)
    RT_IVAR(LWIN, ACARRAY, REPACSC, MSCISNO, MSCNAME)
    RT_METHOD(EXPOSE, POSTINIT, BUTTONCLICK, TBSLEVALID_MSCNAME, PBACLIST, UPDATEPARAM)
public:
    bool LWIN = false;
    rt::Array ACARRAY;
    int64_t REPACSC = 0;
    int64_t MSCISNO = 0;
    std::string MSCNAME;

    rt::Value EXPOSE(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value BUTTONCLICK(rt::Args a);
    rt::Value TBSLEVALID_MSCNAME(rt::Args a);
    rt::Value PBACLIST(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);

    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;
};
