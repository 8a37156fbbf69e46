// The drug schedules to which generic names belong: the list SCH1BROWSER
// (also the pick list of the schedule lookup edit) and the entry form
// SCH1WIN. A schedule's code is unique in the table and, while a form holds
// it, between stations (the number table, series "SHD"): also while it is
// being added, so two stations cannot save the same new code.
#pragma once

#include <string>

#include "trade/windows/productmasters/schedulemaster.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class SCH1BROWSER : public ui::TBTABLE {
    RT_CLASS(SCH1BROWSER)
    RT_METHOD(POSTINIT, TBREMOVE_)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBREMOVE_(rt::Args a);
};

class SCH1WIN : public ui::TBFORM {
    RT_CLASS(SCH1WIN)
    RT_ACCESS(GLOBALSRE)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    std::string GLOBALSRE() { return "SHD"; }

private:
    rt::Value ctl(const rt::Symbol& member);
    rt::Value get(const rt::Symbol& member);
    void put(const rt::Symbol& member, const rt::Value& v);
    std::string code();
    std::string held_;  // the code this form holds in the number table
};
