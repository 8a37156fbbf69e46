// PDCPRINT: the list of post-dated cheques of one side (received "Rp " or
// issued "Ip ") and the cheque deposit slip of a bank. EXPOSE(side) opens
// the list's parameter window (period, entry or cheque date, account by
// account, the bills of each cheque); EXPOSE(side, selection rows, date,
// bank name), as the conversion into vouchers sends it, prints the
// cheques selected there, dated up to the date, as the bank's deposit slip.
// A declared report.
#pragma once

#include <string>

#include "reports/kit.h"
#include "reports/tbwinreport.h"

class DBFSERVER;

class PDCPRINT : public TBWINREPORT {
    RT_CLASS(PDCPRINT)
    RT_IVAR(OPDCHDR, ACCOUNT, SRNOCOL, SNOCOL, ENTDTCOL, CHQNOCOL, CHQDTCOL, BANKCOL, ACNAMECOL, CHQAMTCOL, VHNOCOL)
    RT_IVAR(PDCARRAY, LSHOWPARAM, PRINTDT, BANKNAME, CONSENTDT, LWIN, ACARRAY, ACFLGARRAY, REPACSC, MSCISNO, MSCNAME)
    RT_IVAR(ACCWISE, MPDCSR, LPRINTDTL)
    RT_METHOD(EXPOSE, POSTINIT, BUTTONCLICK, TBSLEVALID_MSCNAME, PBACLIST, UPDATEPARAM, DEFINECOLUMNS, START)
public:
    rt::Value OPDCHDR, ACCOUNT;
    rt::Value SRNOCOL, SNOCOL, ENTDTCOL, CHQNOCOL, CHQDTCOL, BANKCOL, ACNAMECOL, CHQAMTCOL, VHNOCOL;
    rt::Array PDCARRAY;
    bool LSHOWPARAM = true;
    bool PRINTDT = true;
    std::string BANKNAME;
    bool CONSENTDT = false;
    bool LWIN = false;
    rt::Array ACARRAY;
    rt::Array ACFLGARRAY;
    int64_t REPACSC = 0;
    int64_t MSCISNO = 0;
    std::string MSCNAME;
    bool ACCWISE = false;
    std::string MPDCSR = "Rp ";
    bool LPRINTDTL = false;

    rt::Value EXPOSE(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value BUTTONCLICK(rt::Args a);
    rt::Value TBSLEVALID_MSCNAME(rt::Args a);
    rt::Value PBACLIST(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value DEFINECOLUMNS(rt::Args a);
    rt::Value START(rt::Args a);

    const reports::ReportDecl* declared_report() const override;
    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;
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
