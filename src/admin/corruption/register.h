// The corruption tools called by name: the scans as functions (a table, the
// findings text by reference, the findings array and the scan's other
// arguments, in the order the callers give them) and the data check as the
// command CHECKCORRUPTION of the command class (TEMPCLASS) with the main
// window's forwarder, which answers the check's result.
#pragma once

namespace rt {
class Class;
}

namespace corruption {

// Registers CHECKSTRCURR and the CHECKCORRUPTIONIN... functions (and the
// table classes they read).
void register_corruption();
// Adds CHECKCORRUPTION to the command class and the main window; a command
// either class already has is left as it is.
void add_corruption_commands(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace corruption
