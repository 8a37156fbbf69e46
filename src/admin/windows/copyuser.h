// COPYUSERWIN: a new user made as a copy of an existing one: the name, code
// and password typed, most settings and every menu-rights row of the chosen
// user. The dialog closes after one Copy, whatever its outcome.
// COPYUSERWINOLD: the dialog's older layout ("Copy User Window"), the same
// ten controls with their fonts and no operation: its buttons do nothing.
#pragma once

#include "admin/windows/copyuser.names.h"
#include "ui/framework/datawin.h"
#include "ui/framework/dialogwin.h"

class COPYUSERWIN : public ui::TBDATAWINDOW {
    RT_CLASS(COPYUSERWIN)
    RT_IVAR(RTNVAL, USERTBL, MURCODE, MCOPYURCODE)
    RT_METHOD(INIT, POSTINIT, SHOW, DESTROY, PBCOPY, COPYUSERRIGHT)
public:
    bool RTNVAL = false;
    rt::Value USERTBL;
    rt::Value MURCODE{std::string(5, ' ')};
    rt::Value MCOPYURCODE{std::string()};

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
    bool PBCOPY();
    bool COPYUSERRIGHT();
    void PBEXIT();
};

class COPYUSERWINOLD : public ui::TBDIALOGWINDOW {
    RT_CLASS(COPYUSERWINOLD)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};
