// The second edition's opening balances taken over from last year's
// company after the closing: the patients' opening balances from their
// closing balances there (import_patient_balances), and the batches' and
// products' opening stock from last year's batches (import_product_balances).
//
// Both work on the open company (the runtime's default folder) and only
// read last year's folder. Each holds the company's maintenance lock for its
// whole run and writes every row through one undo log (core/undolog.h): a
// run stopped anywhere (a Quit, a row another station holds, kill -9) leaves
// the company as it was, and the next run puts it right again. A row that
// another station holds stops the run with its name; nothing is skipped in
// silence.
#pragma once

#include <functional>
#include <string>

namespace util {
class Progress;
}

namespace closing {

struct OpeningImport {
    bool done = false;     // every row is written and the run committed
    std::string error;     // why nothing was written
    long source_rows = 0;  // patients or batches read in last year's company
    long written = 0;      // patients, or batches, given their opening balance
    long passed_over = 0;  // of last year's rows, those with no match here
    long added = 0;        // batches added from last year
    long accounts = 0;     // accounts given the sum of their patients' openings
    long products = 0;     // products whose totals were rebuilt
};

// Called before each step and row written with its text (kill trials).
using StepHook = std::function<void(const std::string&)>;

// Each patient of the open company found in last year's (by code) gets, with
// O and D its opening and due opening before and C last year's current
// balance: due opening C - (O - D), opening C, current balance moved by
// C - O. With `update_accounts` each patients' ledger account that a
// patient names gets the sum of its patients' opening balances as its
// opening balance, its current balance moved by the change in the same row
// write, under the balances' turn shared (the sales posting may run at
// another station meanwhile). `source_folder`: last year's data folder.
OpeningImport import_patient_balances(const std::string& source_folder, bool update_accounts,
                                      util::Progress* progress = nullptr, const StepHook& on_step = {});

// TRUE when the open company's stock ledger C_STOCK holds a line not
// deleted (the product import is refused then).
bool has_stock_lines();

// Last year's batches with their current strips and tabs become the open
// company's batch openings: every batch here first loses its old opening
// from its current quantity; a batch of last year qualifies unless it is nil
// (both quantities 0, taken only with `nil_batches`) or negative (both below
// 0, taken only with `negative_batches`); a batch of a product this company
// lacks is passed over, one this company lacks is added with last year's
// rates and a lot number. Then every product's opening and current totals
// are its batches' sums, strips and tabs normalised.
OpeningImport import_product_balances(const std::string& source_folder, bool nil_batches, bool negative_batches,
                                      util::Progress* progress = nullptr, const StepHook& on_step = {});

}  // namespace closing
