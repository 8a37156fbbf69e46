// The main window's commands of the voucher transfer: EXPORTTRAN and
// IMPORTTRAN each create the dialog FASTIMPORT (kept in the main window's
// CALLCLASS when it has one) and show it for export ("E", "Export
// Transaction") or import ("I", "Import Transaction"); nothing when the
// class is absent. A method the class has already is left as it is.
#pragma once

namespace rt {
class Class;
}

namespace accounts {

void add_transfer_commands(const rt::Class& main_window);

}  // namespace accounts
