// Re-posting of the second edition's receipts: each receipt of a number
// range posted as one voucher of the series "rC " (returns adjusted, cash or
// bank, party, rebate and interest); a number without a receipt loses its
// voucher. Beside it the recomputation of the patients' balances from their
// opening balances, invoices, returns and receipt lines.
#pragma once

#include <string>

#include "accounts/receipts.names.h"
#include "platform/runtime/object.h"

namespace accounts {

// Receipts first..last re-posted; the numbers handled.
long repost_receipts(long first, long last, const std::string& voucher_series = "rC ", const std::string& series = "");

}  // namespace accounts

// RCPOST(receipt number): writes the receipt's voucher. TRUE.
bool RCPOST(const rt::Value& number);


class POSTPTCURBAL : public rt::Object {
    RT_CLASS(POSTPTCURBAL)
public:
    // Every patient's CURBAL and DUEOPBAL worked out afresh, under the
    // maintenance lock and one change log: TRUE when written; FALSE (said,
    // nothing changed) when another tool runs or documents are open for
    // entry, the folder takes no log, or a patient is held elsewhere.
    bool run();
};
