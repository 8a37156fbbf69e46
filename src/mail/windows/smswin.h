// The SMS settings dialog SMSSETUP: shows and saves the eleven gateway
// settings; Get Balance asks the gateway (mail/sms.h).
#pragma once

#include "mail/windows/smswin.names.h"
#include "platform/runtime/object.h"
#include "ui/framework/dialogwin.h"

class SMSSETUP : public ui::TBDIALOGWINDOW {
    RT_CLASS(SMSSETUP)
    RT_METHOD(INIT, POSTINIT, PBSAVE, PBEXIT, PBGETBALANCE)
public:
    rt::Value INIT(rt::Args a);
    rt::Value POSTINIT(rt::Args a) override;
    bool PBSAVE();
    rt::Value PBEXIT(rt::Args a);
    bool PBGETBALANCE();
};
