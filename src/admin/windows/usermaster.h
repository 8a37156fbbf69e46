// WINUSERWINDOW: the entry form of one user of the company (USER.DBF),
// opened by the user list. The password is stored scrambled; only the
// built-in users ADMIN and ACCNT may make a user a supervisor or bind one to
// a machine, and they stay supervisors themselves; a user added by anyone
// but ADMIN gets the menu rights of a chosen user; removing a user removes
// the user's menu rights.
#pragma once

#include <string>

#include "admin/windows/usermaster.names.h"
#include "ui/framework/form.h"

class WINUSERWINDOW : public ui::TBFORM {
    RT_CLASS(WINUSERWINDOW)
    RT_METHOD(TBVALID_MURCODE, TBVALID_MURNAME, PBDEFPRINTERCONST, COPYUSERRIGHT)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    bool TBVALID_MURCODE(rt::Args a);
    bool TBVALID_MURNAME(rt::Args a);
    bool PBDEFPRINTERCONST();
    bool COPYUSERRIGHT();

private:
    rt::Value ctl(const rt::Symbol& member);
    rt::Value get(const rt::Symbol& member);
    std::string text(const rt::Symbol& member);
    void put(const rt::Symbol& member, const rt::Value& v);
};
