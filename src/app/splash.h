// MAINSPLASH: the start-up window with the maker's logo, the application's
// name and version and the maker's addresses. SHOW(show state, timed,
// application object): timed, it closes itself three seconds later;
// otherwise its "&OK" button closes it. TBHYPERLINKSUPPORT: a link that
// shows the support text.
#pragma once

#include "app/splash.names.h"
#include "platform/gui/control.h"
#include "platform/gui/dialog.h"

class MAINSPLASH : public gui::DIALOGWINDOW {
    RT_CLASS(MAINSPLASH)
    RT_METHOD(INIT, SHOW, TIMER, OK, SHOWVERSION)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value TIMER(rt::Args a) override;
    rt::Value OK(rt::Args a);
    // What follows the splash once it is dismissed: nothing more here.
    rt::Value SHOWVERSION(rt::Args) { return rt::Value(true); }
};

class TBHYPERLINKSUPPORT : public gui::HYPERLINK {
    RT_CLASS(TBHYPERLINKSUPPORT)
    RT_METHOD(OPENLINK)
public:
    rt::Value OPENLINK(rt::Args a) override;
};

namespace app {

void register_splash();

}  // namespace app
