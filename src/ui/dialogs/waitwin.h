// WAITWINDOW: the small window a long job shows while it runs, with a
// "Please Wait..." line, three message lines the job rewrites and a Quit
// button. It is modeless: the job creates it, SHOWs it, sets MESSAGE1 to
// MESSAGE3 inside its loop (letting the pending window events run) and
// destroys it at the end.
//
// INIT(owner, control id, server, attached object). Quit clears CONTINUE;
// without an attached object it closes the window at once, with one it
// calls the object's WAITQUIT and hides the button (the window stays until
// the job destroys it). The window has no close box.
#pragma once

#include <string>

#include "ui/dialogs/waitwin.names.h"
#include "ui/framework/datawin.h"

namespace ui {

class WAITWINDOW : public TBDATAWINDOW {
    RT_CLASS(WAITWINDOW)
    RT_IVAR(OATTECHEDCLASS, CONTINUE)
    RT_METHOD(INIT, POSTINIT, SHOW, WAITQUIT)
public:
    rt::Value OATTECHEDCLASS;
    bool CONTINUE = true;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value WAITQUIT(rt::Args a);

    std::string message(int line);
    void set_message(int line, const std::string& t);
    void set_button_caption(const std::string& t);
};

}  // namespace ui
