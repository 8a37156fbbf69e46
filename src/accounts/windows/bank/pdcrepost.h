// The post-dated cheques' reposting window PDCREPOST (the dates and a line
// that shows the step at work; accounts/bank/pdcrepost.h runs it) and the
// main window's command that opens it.
#pragma once

#include "accounts/windows/bank/pdcrepost.names.h"
#include "platform/runtime/object.h"

class PDCREPOST : public rt::Object {
    RT_CLASS(PDCREPOST)
    RT_IVAR(OPARAMWIN, IDATE, LDATE)
    RT_METHOD(SHOW, UPDATEPARAM)
public:
    rt::Value OPARAMWIN, IDATE, LDATE;

    rt::Value SHOW(const rt::Value& owner);
    bool UPDATEPARAM(const rt::Value& window);
    // The run over IDATE..LDATE, balance validation included. FALSE when
    // it was undone (message shown).
    bool run();
};

namespace accounts_windows {

// The main window's PDCREPOST command; a method the class has already is
// left as it is.
void add_cheque_repost_command(const rt::Class& main_window);

}  // namespace accounts_windows
