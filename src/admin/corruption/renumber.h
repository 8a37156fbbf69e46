// The renumbering of old credit and debit notes (CRDRHDR, series "o" and
// "m") and returns to the supplier (CR2HDR, series "t"): every note dated
// up to the end of the year before the previous financial year takes a
// negative entry number counting down from one below -90000, per series,
// with its old series and number in its reference and in its lines'
// remarks; its lines and its stock-ledger lines follow the new number.
//
// The run holds the company's maintenance lock and writes through the undo
// log (core/undolog.h): it is whole or absent, also when the process is
// killed part way. A note's lines and stock lines are those of its customer,
// series, sub-series and number, so that two notes of one customer that
// share a number in two sub-series keep their own lines.
#pragma once

#include <string>

namespace rt {
class Class;
}

namespace corruption {

// "C": the credit and debit notes; any other text: the returns to the
// supplier. FALSE when it refused (the data was renumbered already, or the
// maintenance lock was refused) or stopped (undone, and said).
bool CHKCRDRDUP(const std::string& kind);

// Adds CHECKDUPCRNOTE and CHECKDUPRETTOSUP to the command class and the main
// window (a command either class has already stays).
void add_renumber_commands(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace corruption
