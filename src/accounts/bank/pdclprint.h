// The report "Post Dated Cheques List" (PDCLPRINT) of the pending-cheque
// lists: the cheques not yet presented of a date range (by cheque date, or
// by entry date with "Consider Entry Date"), of both sides, either as one
// list in cheque-date order or account by account with a total under each
// account and a grand total, for the accounts picked by schedule.
#pragma once

#include "reports/kit.h"
#include "reports/tbwinreport.h"

class DBFSERVER;

class PDCLPRINT : public TBWINREPORT {
    RT_CLASS(PDCLPRINT)
    RT_IVAR(OPDCHDR, ACCOUNT_, ENTRYCOL, CHQNOCOL, CHQDTCOL, BANKCOL, ACNAMECOL, CHQAMTCOL, LSHOWPARAM, PRINTDT)
    RT_IVAR(CONSENTDT, LWIN, ACARRAY, ACFLGARRAY, REPACSC, MSCISNO, MSCNAME, ACCWISE)
    RT_METHOD(EXPOSE_, POSTINIT_, BUTTONCLICK_, TBSLEVALID_MSCNAME, PBACLIST, UPDATEPARAM_, START_)
public:
    rt::Value OPDCHDR, ACCOUNT_;
    rt::Value ENTRYCOL, CHQNOCOL, CHQDTCOL, BANKCOL, ACNAMECOL, CHQAMTCOL;
    bool LSHOWPARAM = false;
    bool PRINTDT = false;
    bool CONSENTDT = false;
    bool LWIN = false;
    rt::Array ACARRAY, ACFLGARRAY;
    int32_t REPACSC = 0;
    int32_t MSCISNO = 0;
    std::string MSCNAME;
    bool ACCWISE = false;

    rt::Value EXPOSE_(rt::Args a);
    rt::Value POSTINIT_(rt::Args a);
    rt::Value BUTTONCLICK_(rt::Args a);
    bool TBSLEVALID_MSCNAME(rt::Args a);
    rt::Value PBACLIST(rt::Args a);
    rt::Value UPDATEPARAM_(rt::Args a);
    rt::Value START_(rt::Args a);

    const reports::ReportDecl* declared_report() const override;
    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;
    void produce(reports::Rows& rows) override;

    // Whether a cheque qualifies (the current row of the cheque table).
    bool qualifies(DBFSERVER& cheques) const;
};
