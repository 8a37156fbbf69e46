// The report "Post Dated Cheques List" (PDCLREPORT) of the pending-cheque
// lists: the cheques not yet presented of a date range (by cheque date, or
// by entry date with "Consider Entry Date"), of both sides, either as one
// list in cheque-date order or account by account with a total under each
// account and a grand total, for the accounts ticked. A declared report run
// from its request (PendingChequesRequest); its parameter window is
// PDCLPRINT's, in the accounts windows (accounts/windows/bank/
// pendingprint.h), which fills the request from the window's rows.
#pragma once

#include "accounts/bank/pdclprint.names.h"
#include "reports/kit.h"
#include "reports/tbwinreport.h"

class DBFSERVER;

namespace accounts::bank {

// What the pending-cheque list is asked.
struct PendingChequesRequest {
    rt::Value from, upto;        // the period; an empty end date takes every pending cheque
    bool by_entry_date = false;  // the period over the entry dates, not the cheque dates
    bool account_wise = false;   // account by account, for the accounts ticked
    rt::Array accounts{};        // rows {ACISNO, ticked, ...}, as the schedule's account list gives them
};

}  // namespace accounts::bank

class PDCLREPORT : public TBWINREPORT {
    RT_CLASS(PDCLREPORT)
    RT_IVAR(OPDCHDR, ACCOUNT_, ENTRYCOL, CHQNOCOL, CHQDTCOL, BANKCOL, ACNAMECOL, CHQAMTCOL, PRINTDT)
    RT_IVAR(CONSENTDT, ACFLGARRAY, ACCWISE)
    RT_METHOD(START_)
public:
    rt::Value OPDCHDR, ACCOUNT_;
    rt::Value ENTRYCOL, CHQNOCOL, CHQDTCOL, BANKCOL, ACNAMECOL, CHQAMTCOL;
    bool PRINTDT = false;
    bool CONSENTDT = false;
    rt::Array ACFLGARRAY;
    bool ACCWISE = false;

    void take(const accounts::bank::PendingChequesRequest& q);

    rt::Value START_(rt::Args a);
    rt::Value START(rt::Args a) override { return START_(a); }

    const reports::ReportDecl* declared_report() const override;
    void produce(reports::Rows& rows) override;

    // Whether a cheque qualifies (the current row of the cheque table).
    bool qualifies(DBFSERVER& cheques) const;
};
