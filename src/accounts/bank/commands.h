// The main window's commands of the bank reconciliation.
#pragma once

#include "platform/runtime/object.h"

namespace accounts {

// The main window's command BANKRECONCILEPRINT(from date, to date, account
// code): the report made with the main window as owner, kept as the called
// object (CALLCLASS) and exposed with the three values; TRUE. A method the
// class has already is left as it is.
void add_bank_commands(const rt::Class& main_window);

}  // namespace accounts
