// BANKRECONCILEPRINT: the two reports of a bank account over a period from
// its bank ledger (BLEDGER): the bank reconciliation statement (the balance
// as per books, the items the bank has not passed or only the bank has
// booked, and the balance as per bank statement that results) and the bank
// statement (the lines in bank-date order with a brought-forward balance,
// debit and credit columns and a running balance). A declared report;
// EXPOSE(from date, to date, account code) opens its parameter window, which
// asks the account only when none was given.
#pragma once

#include <string>

#include "reports/kit.h"
#include "reports/tbwinreport.h"

class BANKRECONCILEPRINT : public TBWINREPORT {
    RT_CLASS(BANKRECONCILEPRINT)
    RT_IVAR(NREPTYPE, CACCOUNT, LASKACCOUNT, OBLEDGER, OACCOUNT)
    RT_METHOD(EXPOSE, SETDEFAULTVALUES, POSTINIT, UPDATEPARAM, START, PRINTHEADLINE_, DESTROY, TBSLEVALID_MACISNO)
    RT_METHOD(TBSLEVALID_MACNAME)
public:
    int64_t NREPTYPE = 1;  // 1 the reconciliation statement, 2 the bank statement
    std::string CACCOUNT;
    bool LASKACCOUNT = false;
    rt::Value OBLEDGER, OACCOUNT;

    rt::Value EXPOSE(rt::Args a);
    rt::Value SETDEFAULTVALUES(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value START(rt::Args a);
    rt::Value PRINTHEADLINE_(rt::Args a);
    rt::Value DESTROY(rt::Args a);
    rt::Value TBSLEVALID_MACISNO(rt::Args a);
    rt::Value TBSLEVALID_MACNAME(rt::Args a);

    const reports::ReportDecl* declared_report() const override;
    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;
    void produce(reports::Rows& rows) override;

    bool DETAILREPO(reports::Rows& rows);
    bool SUMMARYREPO(reports::Rows& rows);
    // One statement line: the narration wrapped at 51 characters, its
    // second line on a row of its own.
    void DETAILLINE(reports::Rows& rows, const rt::Value& date, const rt::Value& voucher, const std::string& prefix,
                    const std::string& narration, const rt::Value& debit, const rt::Value& credit,
                    const rt::Value& balance);
    void SUMMARYLINE(reports::Rows& rows, const rt::Value& word, const rt::Value& description, const rt::Value& amount,
                     const rt::Value& balance);

private:
    void open_servers();
    void close_servers();
};
