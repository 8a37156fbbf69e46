// The one-off conversion of the first edition's older packing-slip credit
// and debit notes into ordinary notes of series "o": the notes of series
// "k" (stock letters "k" and "l"), the notes tied to a packing slip through
// its sub-series and number (CHPHSSR, CHPHSEQNO), and the "k" notes whose
// lines carry their number as packing-slip number. Each converted note
// takes the next free number of series "o", keeps its old reference in
// CHREFNO, links its packing slip and has its net amount and replacement
// balance worked out again from its lines; the packing slips are reposted
// afterwards.
//
// Each principal's conversion holds the company's maintenance lock and
// writes through the undo log (core/undolog.h): it is whole or absent, also
// when the process is killed part way.
#pragma once

#include <string>

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class DBFSERVER;

namespace rt {
class Class;
}

namespace corruption {

// The net amount of one note (series, sub-series, number) from its lines,
// rounded to 2 decimals, or to whole units with ROUNDIT for a note dated on
// or after ROUNDDT; `replacement` receives the replacement balance. Both
// tables keep their order and record.
double UPDATECHNETAMT(DBFSERVER& headers, DBFSERVER& lines, const std::string& series, double number,
                      double& replacement, const std::string& sub_series);

// The next entry number within a key range of a table: the server's
// filter set to `filter` (a condition block or text; none when NIL) and its
// order to `order` (kept when NIL); the limit key is `prefix` + `key` with
// the last character moved up by one, the record before it read: when its
// `key_field` is `key` exactly, its `no_field` + 1, else 1. The server's
// filter, order and record are as they were afterwards.
double GENSEQNONEW(DBFSERVER& server, const rt::Value& order, const rt::Value& filter, const std::string& key,
                   const rt::Symbol& key_field, const rt::Symbol& no_field, const std::string& prefix = {});

// GENSEQNONEW by name: (server, order, filter, key, key field, number
// field, prefix).
void register_note_conversion_functions();

struct NoteConversion {
    bool written = false;  // every principal's notes were converted
    long converted = 0;    // notes renumbered into series "o"
    std::string error;     // why the run stopped (shown already)
};

// The conversion of every principal's notes (or the company's own without
// principals), after the information box.
NoteConversion convert_packing_notes();

// Adds CONVERTPACKINGCRDREXIST to the command class and the main window (a
// command either class has already stays).
void add_note_conversion_commands(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace corruption
