// ACLISTPRINT: the account list report: serial, code, name to print,
// station, credit days and schedule of every account, by name, by code, or
// under a heading per schedule (all schedules or the one picked), where the
// serial starts again under each heading and only balance-sheet schedules
// show station and credit days. Opened by the account list's Print.
#pragma once

#include <string>

#include "reports/kit.h"
#include "reports/tbwinreport.h"

class ACLISTPRINT : public TBWINREPORT {
    RT_CLASS(ACLISTPRINT)
    RT_IVAR(MORDER, MSCNAME, MSCNUMBER, OACCOUNT)
    RT_METHOD(EXPOSE_, POSTINIT_, SETDEFAULTVALUES_, BUTTONCLICK_, DEFINECOLUMNS_, DESTROY_, DETAILLINE)
public:
    int32_t MORDER = 1;     // 1 name wise, 2 code wise, 3 scheduled
    std::string MSCNAME;    // the picked schedule's name
    int32_t MSCNUMBER = 0;  // and number; 0: every schedule
    rt::Value OACCOUNT;     // the accounts, notifications suspended

    rt::Value EXPOSE_(rt::Args a);
    rt::Value POSTINIT_(rt::Args a);
    rt::Value SETDEFAULTVALUES_(rt::Args a);
    rt::Value BUTTONCLICK_(rt::Args a);
    rt::Value DEFINECOLUMNS_(rt::Args a);
    rt::Value DESTROY_(rt::Args a);
    // DETAILLINE(serial, code, name, station, credit days, schedule).
    rt::Value DETAILLINE(rt::Args a);

    const reports::ReportDecl* declared_report() const override;
    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;
    void produce(reports::Rows& rows) override;

private:
    void open_accounts();
    void schedule_edit(bool on);
    reports::Rows* rows_ = nullptr;
};
