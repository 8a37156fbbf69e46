// EREGISTRATIONWIN, "Ombrel Registration": the store's account on the
// online ordering service, the switch of the automatic net services, the
// medicine-search export options and how often each synchronisation job
// runs (shown in minutes, kept in seconds). Save checks the minimums, asks,
// stores the settings, asks for the store's registration and closes.
#pragma once

#include "app/eregistration.names.h"
#include "ui/framework/datawin.h"

class EREGISTRATIONWIN : public ui::TBDATAWINDOW {
    RT_CLASS(EREGISTRATIONWIN)
    RT_METHOD(SHOW, POSTINIT, PBEXIT, PBOK, PBUNREGISTER, PBREGISTER, INIT)
public:
    rt::Value INIT(rt::Args a);
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBEXIT();
    rt::Value PBOK();
    rt::Value PBREGISTER();
    rt::Value PBUNREGISTER();
};
