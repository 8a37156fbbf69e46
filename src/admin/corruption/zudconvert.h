// The one-off conversion of a principal ZUD company's data taken over from
// the older DOS version: each invoice's plain discount moves into its cash
// discount with the amount it applies to, and every batch's excise duty is
// added to its sale and institutional prices. It runs while the marker
// file "ZUDOS2WN.DBF" is in the data folder and deletes it when done.
//
// The run holds the company's maintenance lock and writes through the undo
// log, so a run killed half-way is rolled back whole (the marker stays and
// the next opening converts again, the batches' prices raised only once).
#pragma once

namespace rt {
class Class;
}

namespace corruption {

// TEMPCLASS:CONVZUDFROMDOSTOWIN: FALSE when the marker file is missing (or
// the run was refused or undone: nothing changed then), TRUE after a
// conversion, which a box then counts (invoices and batches changed).
bool CONVZUDFROMDOSTOWIN();

// CONVZUDFROMDOSTOWIN on the command class and the main window's forwarder;
// a method either class has already is left as it is.
void add_conversion_commands(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace corruption
