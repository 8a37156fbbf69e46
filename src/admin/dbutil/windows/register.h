// The DBF utility's windows, registered at start-up, and the main window's
// command that opens the utility.
#pragma once

namespace rt {
class Class;
}

namespace dbutil_windows {

void register_classes();
// DBUSHOW on the main window: a new utility window (DBUWINDOW) owned by it,
// with its menu DBUMENU, shown; several may be open at once.
void add_commands(const rt::Class& main_window);

}  // namespace dbutil_windows
