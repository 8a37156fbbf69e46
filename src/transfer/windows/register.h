// Entry of the transfer windows' classes into the runtime: register_classes()
// enters them after the window framework, the table classes' and trade
// windows and the transfer's data classes.
#pragma once

namespace rt {
class Class;
class Object;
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

// The full products' stockist code GCSTOCKIST, asked for ("Enter Stockist
// Code") while none is set and kept for the session: the commands that open
// the full products' VRQ and OBRIX windows run it first, since those
// windows only read it. FALSE when the user gives none (the command then
// ends with nothing opened); a code the VRQ files cannot carry (`vrq`) is
// refused with the rule and asked for again.
bool full_stockist_code_given(rt::Object& main, bool vrq);

}  // namespace transfer_windows
