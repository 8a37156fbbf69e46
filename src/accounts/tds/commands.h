// The main window's commands of the TDS reports.
#pragma once

#include "platform/runtime/object.h"

namespace accounts {

// The main window's commands FORMTDS16A and TDSREGISTER: the report made
// with the main window as owner (a parameter window inside it), kept as
// the called object (CALLCLASS) and opened in its parameter mode; TRUE. A
// method the class has already is left as it is.
void add_tds_commands(const rt::Class& main_window);

}  // namespace accounts
