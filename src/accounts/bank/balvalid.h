// The account balance validation: the opening balances of bill-wise
// accounts recomputed from their opening bills, an overall opening
// difference booked to the difference account, vouchers whose lines do
// not balance listed (the header amount of the balanced ones made their
// debit total), cash-book entries set right in pairs (party line, cash
// line), every account's current balance recomputed from its opening
// balance and ledger lines, the trial-balance total and missing or misused
// account codes checked; as a part of its own, the link totals of every
// ledger line rebuilt from the link table (links whose lines are gone
// removed, missing adjustment lines written again).
//
// A run holds the company's maintenance lock and writes through the undo
// log, so it changes the tables whole or not at all, also when its process
// is killed half-way (the next bulk run rolls it back).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/undolog.h"
#include "util/ui.h"

namespace accounts::bank {

// One list of findings, shown in a list window with its title as caption
// and its text as the instruction below the list.
struct FindingsList {
    std::string title, text;
    std::vector<std::string> lines;
};

// What shows the lists (the windows' library installs it); without one the
// lists are not shown.
using FindingsViewer = std::function<void(const FindingsList&)>;
void set_findings_viewer(FindingsViewer viewer);

struct BalanceParts {
    bool balances = true;  // the balance part, steps 1 to 7 of 9
    bool links = false;    // the rebuild of the link totals
};

// The run's progress and findings: the step titles and details go to
// `progress` (when given), the lists to the installed viewer.
// Throws std::runtime_error with the user's message when a row could not
// be locked, a table opened or a walk could not make a move (a table cut
// short; the message names it and Indexing); the caller's log then undoes
// what was written. Takes the maintenance lock unless this process holds it.
void validate_accounts(core::UndoLog& log, const BalanceParts& parts, util::Progress* progress);

// The whole run in one undo log. FALSE, with the message in `error`, when
// it was refused or undone (nothing changed then).
bool balance_validation(bool balances, bool links, std::string* error = nullptr, util::Progress* progress = nullptr);

}  // namespace accounts::bank
