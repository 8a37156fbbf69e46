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

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class DBFSERVER;

namespace core {
class UndoLog;
}

namespace rt {
class Class;
}

namespace corruption {

// The first new number of a series pass over the note headers `headers`
// under their current filter: one below the number of the last of them in
// the first order (series, sub-series, number), or one below `base` when
// that number lies above it. The table's order and record are kept. (The
// first argument of the runtime's form is not used.)
int GETLASTNO(int base, DBFSERVER& headers);

// The note lines and stock lines of a table pair, read in one walk each:
// lines by (customer, series, sub-series, number) with their remarks, stock
// lines by (letter, sub-series, number, customer).
struct NoteLines {
    std::map<std::tuple<std::string, std::string, std::string, int>, std::vector<std::pair<long, std::string>>> lines;
    std::map<std::tuple<std::string, std::string, int, std::string>, std::vector<long>> stock;
    void read(DBFSERVER& lines_table, DBFSERVER& stock_table);
};

// One note's renumbering carried into its lines (CDSEQNO, and the old series
// and number put in front of CDREMARKS) and into its stock-ledger lines of
// the note's series letter (STSEQNO): those of the customer, series and old
// number, and of the sub-series when one is given (else of every
// sub-series). `known` is the tables' lines read before (read here when
// null). Through the undo log; FALSE when a line stays locked by another
// station (what was written is then for the log to put back).
bool LUPDOTHTBL(core::UndoLog& log, const std::string& series, int old_no, int new_no, const std::string& customer,
                DBFSERVER& lines, DBFSERVER& stock, const std::string* sub_series = nullptr,
                const NoteLines* known = nullptr);

// "C": the credit and debit notes; any other text: the returns to the
// supplier. FALSE when it refused (the data was renumbered already, or the
// maintenance lock was refused) or stopped (undone, and said).
bool CHKCRDRDUP(const std::string& kind);

// GETLASTNO and LUPDOTHTBL by name (LUPDOTHTBL's runtime form holds the
// maintenance lock and its own undo log, and takes the sub-series as a
// seventh argument).
void register_renumber_functions();

// Adds CHECKDUPCRNOTE and CHECKDUPRETTOSUP to the command class and the main
// window (a command either class has already stays).
void add_renumber_commands(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace corruption
