// The password dialogs of the users: CHANGEPASSWORDWINDOW, in which the
// session user changes the own password (old, new, confirmed), and
// USERPASSWORDWIN, the supervisor check that a super user's name and
// password pass before the menu-rights editor opens. Wrong entries may be
// retried; Cancel and Esc answer FALSE.
#pragma once

#include "admin/windows/passwords.names.h"
#include "ui/framework/dialogwin.h"

class CHANGEPASSWORDWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(CHANGEPASSWORDWINDOW)
    RT_IVAR(RTNVAL, COLDPASSWORD)
    RT_METHOD(INIT, POSTINIT, SHOW, PBOK, PBCANCEL)
public:
    bool RTNVAL = false;
    rt::Value COLDPASSWORD{std::string()};
    rt::Value new_password;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    // SHOW(show state, current password): TRUE with the new password in
    // new_password (and in NEWPASSWORD).
    rt::Value SHOW(rt::Args a) override;
    bool PBOK();
    rt::Value PBCANCEL();
};

class USERPASSWORDWIN : public ui::TBDIALOGWINDOW {
    RT_CLASS(USERPASSWORDWIN)
    RT_IVAR(RTNVAL, USERTBL)
    RT_METHOD(INIT, POSTINIT, SHOW, PBOK, PBCANCEL, DESTROY)
public:
    bool RTNVAL = false;
    rt::Value USERTBL;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    bool PBOK();
    rt::Value PBCANCEL();
    rt::Value DESTROY(rt::Args a) override;
};
