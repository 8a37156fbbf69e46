// Start-up registration of the transfer windows, menus and tables.
#pragma once

namespace rt {
class Class;
}

namespace transfer {

// The transfer menus, the VRQ file viewer and MRP/PTR export windows and
// the VRQ price tables; adds the transfer commands to the main window's
// class (MAINWINDOW) when it is registered. Safe to call more than once.
void register_transfer_windows();

// Every class of the folder.
void register_classes();

// Adds the transfer commands (menu commands and VRQFILENAMESEP) to a main
// window class; the start-up does it for MAINWINDOW, tests for their own.
void add_main_window_commands(const rt::Class& main_window);

}  // namespace transfer
