// The window that creates the standard tax types the user ticks, or all of
// them unattended for a new company.
#pragma once

#include "trade/windows/createtaxtype.names.h"
#include "ui/framework/datawin.h"

class CREATETAXTYPE : public ui::TBDATAWINDOW {
    RT_CLASS(CREATETAXTYPE)
    RT_IVAR(LREAD)
    RT_METHOD(INIT, POSTINIT, SHOW, PBOK)
public:
    rt::Value LREAD;  // TRUE when shown to the user

    // (owner, control id, server, shown)
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    // Esc released without Shift, Ctrl or Alt closes the window.
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value PBOK(rt::Args a);
};

namespace trade_windows {

// CREATTXTYPES(show, default TRUE): the window shown, or its creation run
// unattended with the ticks it opens with; TRUE.
rt::Value CREATTXTYPES(const rt::Value& show);

}  // namespace trade_windows
