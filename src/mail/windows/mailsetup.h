// The mail settings file "email.sys" of the data folder (address, password,
// server) and its dialog MAILSETUP.
#pragma once

#include "mail/windows/mailsetup.names.h"
#include "platform/runtime/object.h"
#include "ui/framework/dialogwin.h"

class MAILSETUP : public ui::TBDIALOGWINDOW {
    RT_CLASS(MAILSETUP)
    RT_IVAR(PPASSWORD)
    RT_METHOD(INIT, POSTINIT, PBSAVE, PBEXIT)
public:
    rt::Value PPASSWORD = rt::Value("");
    rt::Value INIT(rt::Args a);
    rt::Value POSTINIT(rt::Args a) override;
    bool PBSAVE();
    rt::Value PBEXIT(rt::Args a);
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
};
