// The first edition's reports that the scheduled report mailing writes to a
// CSV file in the company folder: a representative's outstanding bills
// (RMDMOS), a customer's bill-wise ageing (CUAGREP), the sales and stock
// statement of a representative's product groups (SALESTKST) and the
// product or group sales of those groups (PRODSALE). Each is a declared
// report (reports/kit.h): EXPOSE takes the mailing's arguments and has the
// engine collect the rows that produce() hands it, written as a CSV file
// under a working name and renamed to the file asked for only once it is
// complete; it answers whether the file was written. Each also carries the
// parameter fields the report's own settings are kept in, with their
// initial values (the arrays new for each object).
#pragma once

#include "reports/kit.h"
#include "reports/mailreports.names.h"
#include "reports/tbwinreport.h"

class RMDMOS : public TBWINREPORTKN {
    RT_CLASS(RMDMOS)
    RT_METHOD(EXPOSE)
public:
    // EXPOSE(to file, file, first date, last date, representative code)
    rt::Value EXPOSE(rt::Args a);
    const reports::ReportDecl* declared_report() const override;
    void produce(reports::Rows& rows) override;

private:
    int32_t from_ = 0, to_ = 0;
    std::string rep_;
};

class CUAGREP : public TBWINREPORTKN {
    RT_CLASS(CUAGREP)
    RT_IVAR(OPT)
    RT_METHOD(EXPOSE)
public:
    // The report's option: 1 the party-bill-wise ageing, 2 the outstanding
    // follow-up statement (the report menu's commands).
    rt::Value OPT = rt::Value(0);
    // EXPOSE(kind, customer code, text, as-on date, to file, file, first
    // date) for the scheduled mailing; from the report menu EXPOSE(option,
    // title) shows the parameters under the title.
    rt::Value EXPOSE(rt::Args a);
    const reports::ReportDecl* declared_report() const override;
    void produce(reports::Rows& rows) override;

private:
    int32_t from_ = 0, to_ = 0;
    std::string customer_;
};

class SALESTKST : public TBWINREPORTKN {
    RT_CLASS(SALESTKST)
    RT_IVAR(MMRCODE)
    RT_METHOD(EXPOSE)
public:
    rt::Value MMRCODE;
    // EXPOSE(to file, file, first date, last date, group codes)
    rt::Value EXPOSE(rt::Args a);
    const reports::ReportDecl* declared_report() const override;
    void produce(reports::Rows& rows) override;

private:
    int32_t from_ = 0, to_ = 0;
};

class PRODSALE : public TBWINREPORTKN {
    RT_CLASS(PRODSALE)
    RT_IVAR(MMRCODE, SYMOPT, SYMLISTOPT, CCAPTION, BILLWISE, CATWISE)
    RT_METHOD(EXPOSE)
public:
    rt::Value MMRCODE;
    // The analysis the report menu asked for: the row grouping (#PD, #GP),
    // the second grouping (#CUST, #NONE), the title, bill-wise, by category.
    rt::Value SYMOPT, SYMLISTOPT, CCAPTION = rt::Value(""), BILLWISE = rt::Value(false), CATWISE = rt::Value(false);
    // EXPOSE(#PD or #GP, to file, #NONE or #CUST, caption, bill-wise, -,
    // -, file, first date, last date, group codes) for the scheduled
    // mailing; from the report menu EXPOSE(#PD or #GP, TRUE, #NONE or
    // #CUST, title, bill-wise, by category) keeps the choice and shows the
    // parameters under the title.
    rt::Value EXPOSE(rt::Args a);
    const reports::ReportDecl* declared_report() const override;
    void produce(reports::Rows& rows) override;

private:
    int32_t from_ = 0, to_ = 0;
    bool by_group_ = false, by_customer_ = false, bill_wise_ = false;
    reports::ReportDecl decl_;
};
