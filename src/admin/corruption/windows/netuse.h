// NETUSEWIN, "Set Net Use LPT Port": which print queue the printer port LPT1
// goes to. The port is mapped inside the program (the raw-printing port
// table of the window layer, over the print server), never by running a
// command: the saved parameters hold only the queue's name, so nothing that
// another user can write into them is ever started as a program. An empty
// queue sends LPT1 to the default queue again.
//
// The name is saved per user as the parameters "NetUseW.Rep" and put back
// when the company is made current (restore_lpt1_queue).
#pragma once

#include <string>

#include "admin/corruption/windows/netuse.names.h"
#include "platform/runtime/object.h"

namespace corruption_windows {

class NETUSEWIN : public rt::Object {
    RT_CLASS(NETUSEWIN)
    RT_IVAR(CCAPTION, OPARAMWINDOW, MQUEUE)
    RT_METHOD(SHOW, POSTINIT, UPDATEPARAM)
public:
    std::string CCAPTION;
    rt::Value OPARAMWINDOW;
    std::string MQUEUE;  // the print queue of LPT1; empty: the default queue

    // (caption, owner): the dialog's answer.
    rt::Value SHOW(rt::Args a);
    bool POSTINIT(const rt::Value& window);
    // The user confirmed: the queue checked against the print server's,
    // LPT1 mapped to it, the name saved. FALSE (the dialog stays) for a
    // queue the print server does not have.
    bool UPDATEPARAM(const rt::Value& window);

    // The current user's saved queue (empty when none).
    void restore();
};

// Maps LPT1 to the current user's saved queue (or to the default queue).
void restore_lpt1_queue();

// The main window's NETUSECOMMAND: NETUSEWIN kept in CALLCLASS and shown
// with the caption "Set Net Use LPT Port".
void add_net_use_command(const rt::Class& main_window);

}  // namespace corruption_windows
