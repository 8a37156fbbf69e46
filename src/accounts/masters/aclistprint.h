// ACLISTPRINT: the account list report: serial, code, name to print,
// station, credit days and schedule of every account, by name, by code, or
// under a heading per schedule (all schedules or the one picked), where the
// serial starts again under each heading and only balance-sheet schedules
// show station and credit days. Run from a plain request.
#pragma once

#include <string>

#include "accounts/masters/aclistprint.names.h"
#include "reports/kit.h"
#include "reports/tbwinreport.h"

namespace accounts::masters {

// What the account list is asked: the order (1 by name, 2 by code, 3 under
// schedule headings) and, under headings, the schedule picked (its name
// and number; 0 every schedule).
struct AccountListRequest {
    int32_t order = 1;
    std::string schedule_name{};
    int32_t schedule = 0;
};

}  // namespace accounts::masters

// ACLISTREPORT: the list itself, run from its request; its parameter window
// is ACLISTPRINT (accounts/windows/masters/accountlistprint.h).
class ACLISTREPORT : public TBWINREPORT {
    RT_CLASS(ACLISTREPORT)
    RT_IVAR(MORDER, MSCNAME, MSCNUMBER, OACCOUNT)
    RT_METHOD(DEFINECOLUMNS_, DESTROY_, DETAILLINE)
public:
    int32_t MORDER = 1;     // 1 name wise, 2 code wise, 3 scheduled
    std::string MSCNAME;    // the picked schedule's name
    int32_t MSCNUMBER = 0;  // and number; 0: every schedule
    rt::Value OACCOUNT;     // the accounts, notifications suspended

    rt::Value DEFINECOLUMNS_(rt::Args a);
    rt::Value DEFINECOLUMNS(rt::Args a) override { return DEFINECOLUMNS_(a); }
    rt::Value DESTROY_(rt::Args a);
    // DETAILLINE(serial, code, name, station, credit days, schedule).
    rt::Value DETAILLINE(rt::Args a);

    const reports::ReportDecl* declared_report() const override;
    void take(const accounts::masters::AccountListRequest& q);
    void produce(reports::Rows& rows) override;

protected:
    // The accounts, opened once for the run.
    void open_accounts();

private:
    reports::Rows* rows_ = nullptr;
};
