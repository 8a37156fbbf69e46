// The main-window commands whose rows in the command table are of the hand
// form: what they do depends on values read when they run.
#pragma once

namespace app {

// TODAYREMAINDER: the reminder list for the working date.
void add_special_commands();

}  // namespace app
