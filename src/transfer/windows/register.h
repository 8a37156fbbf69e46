// Entry of the transfer windows' classes into the runtime: register_classes()
// enters them after the window framework, the table classes' and trade
// windows and the transfer's data classes.
#pragma once

namespace rt {
class Class;
}

namespace transfer_windows {

// Every class the folder's headers declare and the transfer's state made
// new; adds the transfer commands to the main window's class (MAINWINDOW)
// when it is registered.
void register_transfer_windows();

// Registers every class of the transfer. Safe to call more than once.
void register_classes();

// Adds the transfer commands (menu commands and VRQFILENAMESEP) to a main
// window class; the start-up does it for MAINWINDOW, tests for their own.
void add_main_window_commands(const rt::Class& main_window);

}  // namespace transfer_windows
