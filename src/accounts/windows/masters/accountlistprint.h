// ACLISTPRINT: the parameter window of the account list report
// (ACLISTREPORT, accounts/masters/aclistprint.h), opened by the account
// list's Print. It asks the order, name wise, code wise or scheduled, and
// under schedule headings the schedule (a lookup of the schedules, open
// only while Scheduled is chosen; left blank, every schedule); OK fills the
// report's request and runs it.
#pragma once

#include "accounts/masters/aclistprint.h"
#include "accounts/windows/masters/accountlistprint.names.h"
#include "core/paramrows.h"

class ACLISTPRINT : public ACLISTREPORT {
    RT_CLASS(ACLISTPRINT)
    RT_METHOD(EXPOSE_, POSTINIT_, SETDEFAULTVALUES_, BUTTONCLICK_)
public:
    rt::Value EXPOSE_(rt::Args a);
    rt::Value POSTINIT_(rt::Args a);
    rt::Value SETDEFAULTVALUES_(rt::Args a);
    rt::Value SETDEFAULTVALUES(rt::Args a) override { return SETDEFAULTVALUES_(a); }
    rt::Value BUTTONCLICK_(rt::Args a);

    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;

private:
    void schedule_edit(bool on);
};
