// PDCLPRINT: the parameter window of the pending-cheque list "Post Dated
// Cheques List" (PDCLREPORT, accounts/bank/pdclprint.h): the date range,
// "Consider Entry Date", "Account Wise" with the schedule and the account
// list it opens (both usable only account by account). OK account by
// account with no account ticked is refused; otherwise it fills the
// report's request and runs it. The pending-cheque list's Print
// (accounts/windows/bank/pdclists.h) makes it.
#pragma once

#include "accounts/bank/pdclprint.h"
#include "accounts/windows/bank/pendingprint.names.h"

class PDCLPRINT : public PDCLREPORT {
    RT_CLASS(PDCLPRINT)
    RT_IVAR(LSHOWPARAM, LWIN, ACARRAY, REPACSC, MSCISNO, MSCNAME)
    RT_METHOD(EXPOSE_, POSTINIT_, BUTTONCLICK_, TBSLEVALID_MSCNAME, PBACLIST, UPDATEPARAM_)
public:
    bool LSHOWPARAM = false;
    bool LWIN = false;
    rt::Array ACARRAY;
    int32_t REPACSC = 0;
    int32_t MSCISNO = 0;
    std::string MSCNAME;

    rt::Value EXPOSE_(rt::Args a);
    rt::Value POSTINIT_(rt::Args a);
    rt::Value BUTTONCLICK_(rt::Args a);
    bool TBSLEVALID_MSCNAME(rt::Args a);
    rt::Value PBACLIST(rt::Args a);
    rt::Value UPDATEPARAM_(rt::Args a);

    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;
};
