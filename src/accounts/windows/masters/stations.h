// The station master: towns with their STD code, the area and region they
// belong to (by name), their state and an octroi rate with its kind
// (percent or rupees per quintal). STATIONBROWSER is also the pick list of
// the station lookup edit ESTATIONSLE.
#pragma once

#include "accounts/windows/masters/masterkeys.h"
#include "accounts/windows/masters/stations.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class STATIONWINDOW : public ui::TBFORM {
    RT_CLASS(STATIONWINDOW)
    RT_METHOD(TBVALID_MSNNAME, TBVALID_MSNOCTRTKEYPRESS)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBVALID_MSNNAME(rt::Args a);
    rt::Value TBVALID_MSNOCTRTKEYPRESS(rt::Args a);
    // The octroi kind can be chosen only while the rate is above zero.
    bool VALIDOCT(const rt::Value& rate);
    std::string GLOBALSR() const { return "SNNM"; }

private:
    rt::Value ctl(const rt::Symbol& member);
    std::string text(const rt::Symbol& member);
    accounts_windows::HeldKeys keys_;
};

class STATIONBROWSER : public ui::TBTABLE {
    RT_CLASS(STATIONBROWSER)
public:
    rt::Value POSTINIT(rt::Args a) override;
};
