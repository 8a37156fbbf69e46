// The main window's commands of the code and number changes:
// CHANGEVOUCHERNO, COPYVOUCHERNO, RESEQUENCEVOUCHERNO, CHANGEACCOUNTCODE,
// CHANGESCHEDULENO (each only while no other station has the company open:
// the number table GLOBAL.DBF is held exclusively until the window
// closes) and MISSINGVOUCHERNO. A command whose class is absent does
// nothing.
#pragma once

#include "platform/runtime/object.h"

namespace accounts_windows {

// Adds the commands to the main window's class; a method it has already
// is left as it is.
void add_code_change_commands(const rt::Class& main_window);

}  // namespace accounts_windows
