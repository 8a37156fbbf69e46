// The exchange group of the print formats: old text formats (block lists,
// conversion, import and export), the exchange table, the transfer of old format descriptions, the per-user restore of
// saved parameters.
#pragma once

namespace rt {
class Class;
}

namespace formats::exchange {

// Enters the group's functions callable by name.
void register_exchange();

// The main window's commands that start the transfer of old format
// descriptions of either edition (TRANSFERFORMATDESC, CTRANSFERFORMATDESC):
// each makes its class, when the program has it, and starts it; they
// answer the main window. The format import window's command is the
// format windows' (formats_windows::add_main_window_commands).
void add_main_window_commands(const rt::Class& main_window);

}  // namespace formats::exchange
