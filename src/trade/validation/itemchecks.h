// The item balance validation's repairs run one after the other, without a
// window: the silent run of BALVALID, and the year closing's runs in the
// year it closes and in the new one. Each repair works on the default
// folder's company, under the company's maintenance lock (held from the
// first repair to the last) and through the undo log.
#pragma once

#include <functional>
#include <string>

namespace trade {

// The repairs chosen, in the order they run.
struct ItemChecks {
    bool repost_notes = false;   // the credit notes' stock lines rebuilt
    bool batch_numbers = false;  // the batches the stock lines and notes name
    bool duplicates = false;     // duplicate batches merged
    bool balances = false;       // product and batch balances from the ledgers
    bool shortages = false;      // ... the differences booked as shortage or surplus
    bool dates = false;          // stock lines' dates and parties
    bool expired = false;        // expired and breakage balances
    bool locations = false;      // stock by location
};

// Runs the chosen repairs; `show` receives the progress texts. TRUE when
// every chosen repair ran whole (a repair refused or undone has said why).
bool validate_items(const ItemChecks& checks, const std::function<void(const std::string&)>& show);

// The expiry and breakage lines of the credit and debit notes: a batch
// number stored with leading blanks is trimmed, and a batch the masters
// lack is added to the expired and breakage batches. TRUE when done.
bool check_note_batches(const std::function<void(const std::string&)>& show);

}  // namespace trade
