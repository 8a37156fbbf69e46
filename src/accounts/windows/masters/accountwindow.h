// ACCOUNTWINDOW: the entry form of one account of the chart (ACCOUNT.DBF),
// opened by the account list and its variants. The code is made from the
// name's initials while it is empty; code and name are unique in the table
// and, while a form holds them, between stations (the number table, series
// "ACSR" and "ACNM"); the schedule decides whether station and credit days
// apply; the opening balance is entered with its side and moves the
// current balance by its change (the save a writer of the balances, in
// their turn: accounts/ledgerpost.h); an account still named elsewhere is
// not deleted, tested again at the removal inside the balances' turn held
// alone. F2 opens the account's addresses, F3 its opening bills.
#pragma once

#include <map>
#include <string>

#include "accounts/windows/masters/accountwindow.names.h"
#include "ui/framework/form.h"

class ACCOUNTWINDOW : public ui::TBFORM {
    RT_CLASS(ACCOUNTWINDOW)
    RT_IVAR(SCHEDULE, MSCCODE, PALLOWALL)
    RT_METHOD(TBDEL, ADDTOOLBAR, TBVALID_MACISNO, TBVALID_MACNAME, TBVALID_MACSCISNO, TBSLEVALID_MACSCISNAME)
    RT_METHOD(VALIDSCHEDULE, GENACISNO, PBADDRESSDTL, PBOPENINGBAL)
    RT_ACCESS(GLOBALSRNM, GLOBALSRSR)
public:
    rt::Value SCHEDULE;         // the schedules, order SC_SR
    std::string MSCCODE = "T";  // the chosen schedule's statement code
    bool PALLOWALL = false;     // the lock-date override as created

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
    rt::Value TBOK(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value TBDEL(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;

    bool TBVALID_MACISNO(rt::Args a);
    bool TBVALID_MACNAME(rt::Args a);
    bool TBVALID_MACSCISNO(rt::Args a);
    bool TBSLEVALID_MACSCISNAME(rt::Args a);
    bool VALIDSCHEDULE();
    bool GENACISNO();
    bool PBADDRESSDTL();
    bool PBOPENINGBAL();
    std::string GLOBALSRNM() { return "ACNM"; }
    std::string GLOBALSRSR() { return "ACSR"; }

private:
    rt::Value ctl(const rt::Symbol& member);
    rt::Value get(const rt::Symbol& member);
    std::string text(const rt::Symbol& member);
    void put(const rt::Symbol& member, const rt::Value& v);
    void enable(const rt::Symbol& member, bool on);
    // Registers (or, with release, gives up) the code and the name in the
    // number table; TRUE without one.
    bool claim_key(const char* series, const std::string& value, const rt::Symbol& member);
    bool release_key(const char* series, const std::string& value, const rt::Value& saved);
    std::string upper_name();
    // The values this form holds in the number table, by series.
    std::map<std::string, rt::Value> held_;
    // The opening balance as the form read it (signed): another station
    // may set it meanwhile (the account's opening bills), and the save
    // writes it only when the clerk changed it, over the one read.
    double read_opening_ = 0;
};
