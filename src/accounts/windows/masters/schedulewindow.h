// The schedules, the groups of the chart of accounts: their list
// SCHEDULEBROWSER (also the schedule lookup edits' pick list), its variant
// SCHEDULEBROWSERWS whose forms the lock date does not hold back, and the
// entry form SCHEDULEWINDOW. Name and number are unique in the table and,
// while a form holds them, between stations (the number table, series
// "SCNM" and "SCCD"); a new schedule is offered the number after the
// highest; a schedule that accounts belong to is not removed.
#pragma once

#include <map>
#include <string>

#include "accounts/windows/masters/schedulewindow.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class SCHEDULEBROWSER : public ui::TBTABLE {
    RT_CLASS(SCHEDULEBROWSER)
    RT_IVAR(UNLOCKSECURITY)
    RT_METHOD(POSTINIT, TBREMOVE_)
public:
    bool UNLOCKSECURITY = false;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBREMOVE_(rt::Args a);
};

class SCHEDULEBROWSERWS : public SCHEDULEBROWSER {
    RT_CLASS(SCHEDULEBROWSERWS)
    RT_METHOD(POSTINIT)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class SCHEDULEWINDOW : public ui::TBFORM {
    RT_CLASS(SCHEDULEWINDOW)
    RT_METHOD(TBDEL, TBVALID_MSCNAME, TBVALID_MSCISNO, TBVALID_MSCMISNO)
    RT_ACCESS(GLOBALSRNM, GLOBALSRSR)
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
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value TBDEL(rt::Args a) override;
    bool TBVALID_MSCNAME(rt::Args a);
    bool TBVALID_MSCISNO(rt::Args a);
    bool TBVALID_MSCMISNO(rt::Args a);
    std::string GLOBALSRNM() { return "SCNM"; }
    std::string GLOBALSRSR() { return "SCCD"; }

private:
    rt::Value ctl(const rt::Symbol& member);
    rt::Value get(const rt::Symbol& member);
    void put(const rt::Symbol& member, const rt::Value& v);
    bool claim_key(const char* series, const rt::Value& value, const rt::Symbol& member);
    bool release_key(const char* series, const rt::Value& value, const rt::Value& saved);
    std::string upper_name();
    // The values this form holds in the number table, by series.
    std::map<std::string, rt::Value> held_;
};
