// The "Account" page: the accounting settings of the rezu group (interest,
// year start, posting accounts, code widths, schedules, last-year
// companies, cash and lock settings, switches, VAT schedule, tax rates,
// mail options).
#pragma once

#include "settings/pages/accountpage.names.h"
#include "settings/pages/pagekit.h"

namespace settings_pages {

class VIZOROZAVIZORUZ : public SETTINGSPAGE {
    RT_CLASS(VIZOROZAVIZORUZ)
    RT_IVAR(PGPCDWIDTH, PPDCDWIDTH, PTXCDWIDTH, PPARTYNAMEWIDTH, PBHNOWIDTH)
    RT_METHOD(INIT, POSTINIT, SCSAVETAB)
public:
    // The widths in force when the page was filled.
    int64_t PGPCDWIDTH = 0, PPDCDWIDTH = 0, PTXCDWIDTH = 0, PPARTYNAMEWIDTH = 0, PBHNOWIDTH = 0;

    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SCSAVETAB();
};

}  // namespace settings_pages
