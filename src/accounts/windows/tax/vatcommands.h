// The gates to the first edition's state VAT forms and the main window's
// commands that reach them (the menus themselves: vatformmenus.h).
#pragma once

#include "platform/runtime/object.h"

namespace accounts_windows {

enum class VatGate { Chooser, Cnf, Kov, Yom };

// The gate: the tax codes checked (every time for CNF and KOV, only while
// UPDATETAX is FALSE for the chooser and YOM, which set and save it), the
// user asked to update improper codes first (No: FALSE and nothing opens;
// Yes: the tax-code update window), else the gate's window opened. TRUE
// unless the user declined.
bool vat_form_gate(VatGate gate);

// Gives the command class the four gates and the main window the commands
// of the same names, which send them to a new command object; a method a
// class has already is left as it is.
void add_vat_form_commands(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace accounts_windows
