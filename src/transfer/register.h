// Entry of the transfer's classes into the runtime: register_classes()
// registers every class its headers declare after the table classes, then
// the rest of the transfer.
#pragma once

namespace rt {
class Class;
}

namespace transfer {

// The transfer menus, the VRQ file viewer and MRP/PTR export windows, the
// OBRIX and retail-database exports; adds the transfer commands to the main
// window's class (MAINWINDOW) when it is registered.
void register_transfer_windows();

// Registers every class of the transfer. Safe to call more than once.
void register_classes();

// Adds the transfer commands (menu commands and VRQFILENAMESEP) to a main
// window class; the start-up does it for MAINWINDOW, tests for their own.
void add_main_window_commands(const rt::Class& main_window);

}  // namespace transfer
