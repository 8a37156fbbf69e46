// SPLASHSCREEN: a small always-on-top window with a picture, the
// application's name and its version text, which closes itself after
// about a second. INIT(owner, application object); SHOW(show state,
// application object) shows it, fills the texts from the application
// object (one for the default folder when none is given), lets the window
// paint and holds the window thread for a second; its one-shot timer then
// destroys it.
#pragma once

#include "platform/gui/dialog.h"
#include "ui/dialogs/splash.names.h"

namespace ui {

class SPLASHSCREEN : public gui::DIALOGWINDOW {
    RT_CLASS(SPLASHSCREEN)
    RT_METHOD(INIT, SHOW, TIMER)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value TIMER(rt::Args a) override;
};

void register_splash_window();

}  // namespace ui
