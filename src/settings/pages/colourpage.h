// The "Color" page: the colour scheme in force beside the one to save,
// with a chooser per colour and the program's and the desktop's schemes
// to start from.
#pragma once

#include "settings/pages/colourpage.names.h"
#include "settings/pages/pagekit.h"

namespace settings_pages {

class SYSCONSTCOLORTAB : public SETTINGSPAGE {
    RT_CLASS(SYSCONSTCOLORTAB)
    RT_IVAR(OCOLORDIALOG)
    RT_METHOD(INIT, POSTINIT, PBDEFSETTING, PBSYSSETTING, SCSAVETAB)
public:
    rt::Value OCOLORDIALOG;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value PBDEFSETTING();
    rt::Value PBSYSSETTING();
    rt::Value SCSAVETAB();
};

}  // namespace settings_pages
