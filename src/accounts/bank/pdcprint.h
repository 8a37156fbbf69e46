// PDCREPORT: the list of post-dated cheques of one side (received "Rp " or
// issued "Ip ") over a period (entry or cheque dates), in one list or
// account by account, with the bills of each cheque when asked; or the
// cheque deposit slip of a bank: the cheques selected, dated up to a day.
// A declared report run from its request (ChequeListRequest); its
// parameter window is PDCPRINT's, in the accounts windows
// (accounts/windows/bank/chequeprint.h), which fills the request.
#pragma once

#include <string>

#include "accounts/bank/pdcprint.names.h"
#include "reports/kit.h"
#include "reports/tbwinreport.h"

class DBFSERVER;

namespace accounts::bank {

// What the cheque list or the deposit slip is asked.
struct ChequeListRequest {
    std::string side = "Rp ";    // "Rp " the cheques received, "Ip " those issued
    rt::Value from, upto;        // the period; the slip takes the cheques dated up to its end
    bool by_entry_date = false;  // the period over the entry dates, not the cheque dates
    bool account_wise = false;   // account by account, for the accounts ticked
    rt::Array accounts{};        // rows {ACISNO, ticked, ...}, as the schedule's account list gives them
    bool bills = false;          // each cheque's bills under it
    // The deposit slip: the cheques selected (rows {code, ticked, entry
    // number}) for the bank named.
    bool slip = false;
    rt::Array selected{};
    std::string bank{};
};

}  // namespace accounts::bank

class PDCREPORT : public TBWINREPORT {
    RT_CLASS(PDCREPORT)
    RT_IVAR(OPDCHDR, ACCOUNT, SRNOCOL, SNOCOL, ENTDTCOL, CHQNOCOL, CHQDTCOL, BANKCOL, ACNAMECOL, CHQAMTCOL, VHNOCOL)
    RT_IVAR(PDCARRAY, LSHOWPARAM, PRINTDT, BANKNAME, CONSENTDT, ACFLGARRAY, ACCWISE, MPDCSR, LPRINTDTL)
    RT_METHOD(DEFINECOLUMNS, START)
public:
    rt::Value OPDCHDR, ACCOUNT;
    rt::Value SRNOCOL, SNOCOL, ENTDTCOL, CHQNOCOL, CHQDTCOL, BANKCOL, ACNAMECOL, CHQAMTCOL, VHNOCOL;
    rt::Array PDCARRAY;
    bool LSHOWPARAM = true;
    bool PRINTDT = true;
    std::string BANKNAME;
    bool CONSENTDT = false;
    rt::Array ACFLGARRAY;
    bool ACCWISE = false;
    std::string MPDCSR = "Rp ";
    bool LPRINTDTL = false;

    // Takes the request: the list (LSHOWPARAM) or the slip.
    void take(const accounts::bank::ChequeListRequest& q);

    rt::Value DEFINECOLUMNS(rt::Args a) override;
    rt::Value START(rt::Args a) override;

    const reports::ReportDecl* declared_report() const override;
    void produce(reports::Rows& rows) override;

private:
    mutable reports::ReportDecl decl_;
    long serial_ = 1;
    DBFSERVER* bills_ = nullptr;  // PDCDTL while a run prints
    bool belongs(DBFSERVER& h) const;
    bool in_period(DBFSERVER& h) const;
    void print_cheque(reports::Rows& rows, DBFSERVER& h, bool seek_party);
    void print_bills(reports::Rows& rows, DBFSERVER& h);
    void close_level(reports::Rows& rows, int level);
    void first_heading();
};
