// The second edition's smaller repairs, each on its own and each under the
// maintenance lock and through the undo log:
// - DELETEDUPLICATEPRODUCT: every product code that the master holds more
//   than once keeps its first row; the others are marked deleted, and the
//   codes are named.
// - PHPOSTCHECK: the ledger's purchase-invoice postings (voucher series
//   "rP" followed by the invoice series letter) whose purchase invoice no
//   longer exists are removed, each voucher whole (DELETEGLVOUCHER).
// - UPDPDLTFROMLASTBH: each product takes the local tax (LT, LTRT) of the
//   batch of its latest receipt ("P", "K", "Q"), or, never received, of its
//   batch added last.
// - UPDATEACSUMHO: the head office's consolidated balances take the
//   schedule numbers and account names of the account mapping and the
//   schedule names of the schedule mapping.
#pragma once

#include <string>
#include <vector>

namespace validation {

struct Repair {
    bool done = false;
    long changed = 0;                // rows rewritten or removed
    std::vector<std::string> names;  // the duplicated codes / the vouchers removed
    std::string error;               // why nothing was changed (said already)
};

Repair DELETEDUPLICATEPRODUCT();
// FALSE in `done` also when the user answers No.
Repair PHPOSTCHECK();
Repair UPDPDLTFROMLASTBH();
Repair UPDATEACSUMHO();

}  // namespace validation
