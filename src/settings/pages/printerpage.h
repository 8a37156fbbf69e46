// The "Printer" page of the system-parameter dialogs and the printer-only
// dialog that carries it alone.
#pragma once

#include "settings/pages/pagekit.h"
#include "settings/pages/printerpage.names.h"
#include "ui/framework/dialogwin.h"

namespace settings_pages {

// SYSCONSTPRINTERTAB: one user's printer settings (zero tear and printer
// model, columns, mode, underline character, start and end strings, port,
// seven switches). While it is open the global settings object holds that
// user's printer settings; closing gives the logged-in user's back.
class SYSCONSTPRINTERTAB : public SETTINGSPAGE {
    RT_CLASS(SYSCONSTPRINTERTAB)
    RT_IVAR(PRINTERNO, USERCODE)
    RT_METHOD(INIT, POSTINIT, FILLPRINTERTYPE, CHECKPRINTER, SCSAVETAB, DESTROY)
public:
    int64_t PRINTERNO = 0;
    std::string USERCODE;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value FILLPRINTERTYPE();
    rt::Value CELLDOUBLECLICK(gui::EVENT* e);
    rt::Value CELLDOUBLECLICKARGS(rt::Args a);
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value CHECKPRINTER();
    rt::Value SCSAVETAB();
    rt::Value DESTROY(rt::Args a) override;
};

// DEFPRINTERCONSTWINDOW(owner, user code): the printer page alone, for one
// user; SHOW answers TRUE when closed with OK.
class DEFPRINTERCONSTWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(DEFPRINTERCONSTWINDOW)
    RT_IVAR(USERCODE, RTNVAL, OTPSYSCONSTPRINTERTAB)
    RT_METHOD(PREINIT, INIT, SHOW, SYSTEMPARAMOK, UPDATEPRINTERCONST)
public:
    std::string USERCODE;
    bool RTNVAL = false;
    rt::Value OTPSYSCONSTPRINTERTAB;

    rt::Value PREINIT(rt::Args a) override;
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value SYSTEMPARAMOK();
    rt::Value UPDATEPRINTERCONST();
};

}  // namespace settings_pages
