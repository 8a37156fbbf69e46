// The customers' localities filled from their addresses: a customer without
// a locality takes the first locality (in the locality table's order) whose
// name occurs in its first or second address line, case aside, also inside
// a longer word (NAGAR in "RAMNAGAR ROAD"); a locality set already is never
// changed. Under the maintenance lock and through the undo log, so a run
// killed part way is undone whole.
#pragma once

#include "platform/runtime/object.h"

namespace corruption {

// UPDATECUSTLOCALITYFUN: "Updation Completed" at the end; TRUE when the run
// was done (a refusal has said why).
bool UPDATECUSTLOCALITYFUN();

// TEMPCLASS:UPDATECUSTLOCALITY (TRUE) and the main window's forwarder.
void add_locality_command(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace corruption
