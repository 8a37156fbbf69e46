// Re-posting of the first edition's receipts of a date range: each party
// receipt becomes one voucher of the series "Rc " with its narrations, the
// missing bill links are added and the party line's linked total set; the
// receipt-voucher lines of the range whose receipt is gone are removed.
// Its parameter window RHREPOST is in accounts/windows/postings.
#pragma once

#include "platform/runtime/value.h"

namespace accounts {

// The run over from..to; "Completed" is said on `owner`. TRUE, or FALSE
// with a box naming the receipts another station held (passed over).
bool repost_dated_receipts(const rt::Value& from, const rt::Value& to, const rt::Value& owner);

}  // namespace accounts
