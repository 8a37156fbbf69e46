// INQBALPRINT: the balance inquiry's print options, "Balances",
// "Statement" or "Ledger", for exactly the accounts the inquiry's grid
// lists; OK starts the chosen report over them. SHOW(account server,
// heading text). The server is the inquiry's: never closed here.
#pragma once

#include <string>

#include "accounts/windows/inquiry/inqbalprint.names.h"
#include "ui/dialogs/paramwin.h"

class INQBALPRINT : public ui::PARAMETERDATAWINDOW {
    RT_CLASS(INQBALPRINT)
    RT_IVAR(OACC, HEADERLINE, BAL, STMNT, LEDGER, REPTYPE, OREPORT)
    RT_METHOD(SHOW, PUSHOKBUTTON)
public:
    rt::Value OACC;
    std::string HEADERLINE;
    bool BAL = true, STMNT = false, LEDGER = false;
    std::string REPTYPE = "B";
    // The report the last OK started (nil before).
    rt::Value OREPORT;

    rt::Value SHOW(rt::Args a) override;
    rt::Value PUSHOKBUTTON(rt::Args a) override;
};
