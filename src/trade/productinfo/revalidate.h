// One product's stock recomputed after its packing changed: every batch's
// current quantity from its opening and adjustment quantities and both
// editions' stock ledgers, split by the product's conversion factor, and
// the product's opening, current and adjustment totals from its batches.
//
// The run holds the stock's turn alone (core/turn.h) and writes every batch
// it could lock and the product together or not at all, through a change
// log on disk (core/undolog.h): a run that is cut off, even by the process
// being killed, is given back by the next writer of stock or recount on any
// station before it moves or sums anything (or the company's next opening).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/dbfserverfwd.h"
#include "platform/runtime/object.h"

namespace trade::productinfo {

// CALCOPQTY(product, batch or empty, date or empty, &qty1, &qty2, with
// adjustments, batch table or NIL, second-edition stock table or NIL): the
// opening quantities (and adjustments) of the product's batches (or of the
// one batch) with the second-edition stock lines before the date, split by
// the product's factor. The product code is taken as stored (12 characters).
bool CALCOPQTY(const rt::Value& product, const rt::Value& batch, const rt::Value& date, rt::Value& qty1,
               rt::Value& qty2, const rt::Value& with_adjustments, const rt::Value& batches, const rt::Value& stock);

// CALCKNQTY(product, batch or empty, date or empty, &qty): adds the
// first-edition ledger's receipts less issues (charged, replacement and the
// whole part of free quantities) to qty, in upper units, unsplit.
bool CALCKNQTY(const rt::Value& product, const rt::Value& batch, const rt::Value& date, rt::Value& qty);

struct RevalidationResult {
    bool written = false;                     // the locked batches and the product hold the new figures
    bool product_found = false;               // the product is in the master (its totals were recomputed)
    bool product_locked = false;              // the product was held elsewhere: its totals are unchanged
    std::vector<std::string> locked_batches;  // batch numbers held elsewhere: left unchanged
    std::string error;                        // why nothing was written
};

// The text that tells the user what was left unchanged; empty when the run
// wrote everything.
std::string revalidation_report(const RevalidationResult& r);

// BALANCEVALIDATION_ONEPD as a C++ call.
// `progress` is told (done, total) after every row written.
RevalidationResult revalidate_product(const std::string& product_code,
                                      const std::function<void(size_t, size_t)>& progress = {});

// BALANCEVALIDATION_ONEPD(product code) -> TRUE; what it could not change is
// shown in a message box.
bool BALANCEVALIDATION_ONEPD(const rt::Value& product_code);

// Puts back what a run of an earlier release, which kept its old values in
// a journal beside the batch table, left cut off half way in the batch and
// product tables. FALSE when a journal is there but cannot be applied yet
// (a run is alive or the tables are in use).
bool recover_revalidation(DBFSERVER& batches, DBFSERVER& products);

// Registers CALCOPQTY, CALCKNQTY and BALANCEVALIDATION_ONEPD by name.
void register_revalidation_functions();

}  // namespace trade::productinfo
