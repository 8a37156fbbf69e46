// DEFFASTCONSTWINDOW: the system-parameter dialog. Its four pages
// (account, printer, colour, online service) are saved together after one
// of the installation's two passwords is given.
#pragma once

#include "settings/pages/pagekit.h"
#include "settings/pages/sysparamdlg.names.h"
#include "ui/framework/dialogwin.h"

namespace settings_pages {

class DEFFASTCONSTWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(DEFFASTCONSTWINDOW)
    RT_IVAR(OTPVIZOROZAVIZORUZ, OTPSYSCONSTPRINTERTAB, OTPSYSCONSTCOLORTAB, OTPSYSCONSTTHIRDTAB)
    RT_METHOD(UPDATEFASTCONST, INIT, SHOW, SYSTEMPARAMOK)
public:
    rt::Value OTPVIZOROZAVIZORUZ, OTPSYSCONSTPRINTERTAB, OTPSYSCONSTCOLORTAB, OTPSYSCONSTTHIRDTAB;

    rt::Value UPDATEFASTCONST();
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value SYSTEMPARAMOK();
};

// The installation's two passwords that allow saving system parameters,
// kept in the program's INI file, section "SysParamPasswords", keys
// "First" and "Second" (blank when not set: every save is refused).
std::pair<std::string, std::string> sysparam_passwords();

}  // namespace settings_pages
