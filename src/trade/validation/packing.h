// The packing-slip reposting of the first edition: over a range of dates
// the invoice lines made from packing slips and the slips' own "K" stock
// lines are brought back into agreement with the packing lines (numbers,
// dates and references of the invoice lines, the converted marks of the
// packing lines, missing "K" lines and packing lines recreated, surplus "K"
// lines deleted), then every such stock line is checked against its packing
// line; what still disagrees is the list of error entries ("ChkPkST.PRN").
// Also the recalculation of every slip's net amount through the sales tax
// system.
//
// Each run holds the company's maintenance lock and writes through the undo
// log: a run refused, stopped by the user or failing is undone whole, and a
// run killed half-way is undone by the next bulk run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/tableof.h"
#include "platform/runtime/value.h"

class DBFSERVER;
class PACKING;
class SITAXSYSTEM;

namespace trade {

struct RepostResult {
    bool done = false;                // FALSE: refused, stopped or undone (said)
    std::vector<std::string> errors;  // the error entries, each once, in the order found
};

// The repair and check sequence over the slips and stock lines dated from
// `from` to `to` (day numbers; a first day after the last selects nothing).
RepostResult repost_packing_slips(int32_t from, int32_t to);

// Writes the error list "ChkPkST.PRN" into the company folder and opens it
// in Notepad; FALSE (said) when it cannot be written. Shared by both
// repostings.
bool show_repost_errors(const std::vector<std::string>& errors);

// The net amount of the slip cSeries / number dated `day` from its lines in
// `lines` (the packing-line table in tag PK_NO) through the sales tax
// `engine` (a SITAXSYSTEM over `taxes`), with the whole-rupee round-off of
// the settings from their date on.
double packing_slip_net_amount(core::TableOf<PACKING>& lines, SITAXSYSTEM& engine, const rt::Value& taxes,
                               const rt::Value& batches, const std::string& series, double number,
                               const rt::Value& day);

// The net amount of the lines the engine has been given: goods after
// discount, tax, surcharge and additional surcharge, rounded as above.
double packing_net_of_engine(SITAXSYSTEM& engine, const rt::Value& day);

// Every slip's PHNETAMT recalculated; FALSE when refused or undone (said).
bool update_packing_net_amounts(const std::function<void(const std::string&)>& status);

}  // namespace trade
