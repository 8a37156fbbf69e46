// OMBRELREG, "Ombrel Registration": the store's code, user name, password
// and issue date for the online service's outside programs, kept in the
// company folder's credentials file (exchange/online/credentials.h), the
// password in the protected store. It reads and writes nothing of the
// online-service settings.
#pragma once

#include "app/onlinereg.names.h"
#include "ui/framework/datawin.h"

class OMBRELREG : public ui::TBDATAWINDOW {
    RT_CLASS(OMBRELREG)
    RT_METHOD(INIT, POSTINIT, PBREGISTER, PBEXIT)
public:
    rt::Value INIT(rt::Args a);
    rt::Value POSTINIT(rt::Args a) override;
    // Writes both files and closes; a failure is said and the window stays.
    rt::Value PBREGISTER();
    rt::Value PBEXIT();
};
