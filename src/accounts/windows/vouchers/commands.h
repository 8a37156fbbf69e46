// The main window's commands of the link and cheque windows: CHEQUERETURN
// opens the cheque-return window with the main window as owner.
#pragma once

#include "platform/runtime/object.h"

namespace accounts_windows {

// Adds the commands to the main window's class; a method it has already is
// left as it is.
void add_cheque_commands(const rt::Class& main_window);

}  // namespace accounts_windows
