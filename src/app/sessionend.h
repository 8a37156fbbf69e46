// The end of a working session: the close request of the main window
// (ENDAPPLICATION: marker file, pending counter sales of the second
// edition, log-off), the orderly exit SOFTQUIT and the log-off record
// UPDURLOGOUT in the login tables.
#pragma once

#include "platform/runtime/value.h"

namespace app {

// SOFTQUIT(quit = TRUE, backup = FALSE): logs off while the number table is
// open (offering the backup with backup TRUE); without backup it ends the
// program (throws ProgramEnd).
bool SOFTQUIT(const rt::Value& quit = {}, const rt::Value& backup = {});
// UPDURLOGOUT(user code): closes the current login's rows and releases
// this workstation session's document numbers.
bool UPDURLOGOUT(const rt::Value& user = {});
// The close request: TRUE lets the main window close.
bool end_application();

void register_session_end();

}  // namespace app
