// INTCRDRWIN ("Interest Debit Note"): collects the late-payment interest of
// the receipts of the chosen series in a date range (bills above the
// amount given, at the annual rate given) and opens the interest debit list
// for the debit-note series chosen. The series, the debit-note type, the
// amount and the rate are kept for the user under "INTCRDR.REP".
#pragma once

#include "accounts/windows/interest/intcrdrwin.names.h"
#include "ui/framework/datawin.h"

class INTCRDRWIN : public ui::TBDATAWINDOW {
    RT_CLASS(INTCRDRWIN)
    RT_IVAR(MVTSERIES, MVTSRRNGARRAY, MVTTYPE, MCONDUEAMT, MINTRATE)
    RT_METHOD(SHOW, PBSERIES, PBOK)
public:
    rt::Value MVTSERIES{std::string()};
    rt::Value MVTSRRNGARRAY{rt::Array{}};
    rt::Value MVTTYPE{std::string()};
    rt::Value MCONDUEAMT{0.0}, MINTRATE{0.0};

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value PBSERIES(rt::Args a);
    // The collection, then the list; TRUE.
    rt::Value PBOK(rt::Args a);
    bool CREATEDATA();
};
