// PASSWORDDIALOG: the modal prompt in which the user types a password the
// caller knows. INIT(owner, {first password, second password}); after SHOW
// the caller reads PASSWORD1OK and PASSWORD2OK (both FALSE when the user
// gave up). Passwords compare trimmed and without regard to case; the
// first is tried first. A wrong password asks Retry or Cancel. The caption
// (the caller may give another) is also the question above the edit.
#pragma once

#include <string>

#include "ui/dialogs/password.names.h"
#include "ui/framework/dialogwin.h"

namespace ui {

class PASSWORDDIALOG : public TBDIALOGWINDOW {
    RT_CLASS(PASSWORDDIALOG)
    RT_IVAR(PASSWORD1OK, PASSWORD2OK)
    RT_METHOD(INIT, PREINIT, OK, QUIT)
public:
    bool PASSWORD1OK = false;
    bool PASSWORD2OK = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value PREINIT(rt::Args a) override;
    rt::Value OK(rt::Args a);
    rt::Value QUIT(rt::Args a);

    void set_caption(std::string c) override;

private:
    void end(bool result, bool first, bool second);
    std::string first_, second_;
};

}  // namespace ui
