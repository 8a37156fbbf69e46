// The account balance validation's command and its findings list: the
// command BAL_VALID asks for the balance part in a parameter window, or
// runs at once when another command sends it with the run-now flag, in a
// progress window; each list of findings (accounts/bank/balvalid.h) is
// shown in BALVALIDWINDOW, modally.
#pragma once

#include "accounts/windows/bank/balvalid.names.h"
#include "platform/runtime/object.h"
#include "ui/framework/dialogwin.h"

class BAL_VALID : public rt::Object {
    RT_CLASS(BAL_VALID)
    RT_IVAR(UPDATEBAL, UPDATELINK, OSBWINDOW, LDIRECTUPDATELINK, OPARAMWIN)
    RT_METHOD(SHOW, UPDATEPARAM, PUSHOKBUTTON, RUNBALVALIDATION)
public:
    rt::Value UPDATEBAL, UPDATELINK, OSBWINDOW, LDIRECTUPDATELINK;
    rt::Value OPARAMWIN;

    // SHOW(owner, run-now flag, repost-links flag, links-only flag).
    rt::Value SHOW(rt::Args a);
    // OK of the parameter window: TRUE closes it.
    bool UPDATEPARAM(const rt::Value& window);
    rt::Value PUSHOKBUTTON(rt::Args a);
    // The run, its progress shown in the progress window given (a
    // SCROLLBARPROCESS); NIL.
    rt::Value RUNBALVALIDATION(rt::Args a);
    // The run in a progress window of its own owned by `owner`; FALSE
    // (the message shown) when it was refused or undone.
    bool run(const rt::Value& owner);
    bool done = false;
};

class BALVALIDWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(BALVALIDWINDOW)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
    // The caption, the instruction below the list and the list's lines.
    void fill(const std::string& title, const std::string& text, const std::vector<std::string>& lines);
};

namespace accounts_windows {

// The main window's BAL_VALID (run-now, repost-links and links-only flags,
// each FALSE when missing); a method the class has already is left as it
// is. BAL_VALIDUPDLINK forwards to it (admin/validation/register.h).
void add_balance_commands(const rt::Class& main_window);

// Shows the findings lists of the balance validation in BALVALIDWINDOW.
void install_findings_viewer();

}  // namespace accounts_windows
