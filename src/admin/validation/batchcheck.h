// The second edition's balance validation, its data half: the batch
// numbers of the master and document tables cleared of their leading
// blanks, the batches the stock ledger C_STOCK names but the batch master
// lacks, those batches re-created on request, and the run of the chosen
// steps in their order (duplicate batches and the balances themselves are
// the stock repairs' CHECKDUPLICATEBH and VALIDATEBALANCES).
//
// Every step that writes holds the company's maintenance lock and writes
// through the undo log: a run stopped anywhere, kill -9 included, leaves
// each step's tables as before or as after it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace util {
class Progress;
}

namespace validation {

// A product and batch that has stock lines but no batch record: what the
// missing-batch window shows and what its "Ok" writes.
struct MissingBatch {
    std::string code;   // as stored (12 characters)
    std::string name;   // empty when the product is not in PRODUCT
    std::string batch;  // as stored
    long record = 0;    // the first stock line of the product and batch
    double sale_rate = 0, purchase_rate = 0, i_rate = 0;  // latest line of "S", "P", "I"
    rt::Value expiry, lt, ltrt, netrt, tpr, lotno;        // of the first stock line
};

// The batch numbers of BATCH, EXBATCH, C_STOCK, STOCK, C_SVDTL2, C_PKDTL,
// PACKING, PERDTL, C_OPSTK and C_NCDTL without their leading blanks
// (tables whose file is absent are passed over). FALSE, after a message,
// when it could not start or a row was held elsewhere (then nothing is
// changed); `changed` counts the rows rewritten.
bool REMOVELEDINGSPACE(long* changed = nullptr);

// The products and batches of C_STOCK (from the first line whose product
// code is at or after `start`, blank: all) that BATCH lacks. Reads only.
// FALSE in `opened` when the stock ledger could not be opened.
std::vector<MissingBatch> missing_batches(const std::string& start, util::Progress* progress, bool* opened = nullptr);

// The batch records re-created from the rows (the missing-batch window's
// "Ok"); -1 after a message when nothing could be written, else the number
// added. Whole or absent.
long recreate_batches(const std::vector<MissingBatch>& rows);

struct BalanceOptions {
    std::string start;  // product code the run starts from; blank: all
    bool check_batches = false;
    bool duplicates = false;
    bool balances = false;
    bool adjustment = false;  // keep current balances, book adjustment quantities
};

// The whole run of the chosen steps. `show` is handed the missing batches
// (the window of the caller: it re-creates them or not) and returns when
// the user is done with them. FALSE when the stock ledger could not be
// opened (nothing changed).
bool run_balance_validation(BalanceOptions options,
                            const std::function<void(const std::vector<MissingBatch>&)>& show);

}  // namespace validation
