// The SMTP settings dialog EMAILCONFIG: the user's outgoing-mail account
// (mail/account.h) shown, and saved on OK with the path file and the mail
// settings of the rezu group.
#pragma once

#include "mail/windows/accountwin.names.h"
#include "platform/runtime/object.h"
#include "ui/framework/dialogwin.h"

class EMAILCONFIG : public ui::TBDIALOGWINDOW {
    RT_CLASS(EMAILCONFIG)
    RT_METHOD(INIT, POSTINIT, PBOK, PBCANCEL, SETSMTPAUTHENTICATION)
public:
    rt::Value INIT(rt::Args a);
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value PBOK(rt::Args a);
    rt::Value PBCANCEL(rt::Args a);
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    bool SETSMTPAUTHENTICATION(const rt::Value& on);
};
