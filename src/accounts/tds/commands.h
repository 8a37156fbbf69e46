// The main window's command of the TDS register.
#pragma once

#include "platform/runtime/object.h"

namespace accounts {

// The main window's command TDSREGISTER: the report made with the main
// window as owner (a parameter window inside it), kept as the called
// object (CALLCLASS) and opened in its parameter mode; TRUE. A method the
// class has already is left as it is. (The certificate's FORMTDS16A is the
// accounts windows', accounts/windows/tds/form16aprint.h.)
void add_tds_commands(const rt::Class& main_window);

}  // namespace accounts
