// UPDATEACADDRESS: the small window, opened by its class name, that fills
// the account addresses from the customer and supplier masters
// (accounts/masters/addressupdate.h); its check box chooses whether filled
// address rows are overwritten. The window stays open after a run.
#pragma once

#include "accounts/windows/masters/addressupdate.names.h"
#include "ui/framework/datawin.h"

class UPDATEACADDRESS : public ui::TBDATAWINDOW {
    RT_CLASS(UPDATEACADDRESS)
    RT_METHOD(INIT, SHOW, PBOK, PBEXIT)
public:
    rt::Value ODCLOVERWRITE, OCCPBOK, OCCPBEXIT;

    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    // "&Update": the run, then "Updation Completed" (or why nothing was
    // changed); TRUE.
    rt::Value PBOK(rt::Args a);
    rt::Value PBEXIT(rt::Args a);
};
