// The first day a reposting offers, and the windows the re-postings are
// asked in when they are not direct (the rows those windows ask the period
// in are theirs: accounts/windows/postings/periodrows.h).
#pragma once

#include "platform/runtime/value.h"

namespace accounts {

// The first day a reposting may start on: the working date (CURRENTDATE,
// today without one), or the day after the lock date when that is later.
rt::Value first_open_day();

// The parameter windows of the re-postings, opened when SALEPOST,
// PURCHASEPOST or CRDRREPOST is not direct; the windows of the postings
// (accounts/windows/postings) install them, and without them such a call
// does nothing.
enum class RepostKind { Sales, Purchases, Notes };
using RepostingWindow = rt::Value (*)(RepostKind kind, const rt::Value& letter);
void set_reposting_window(RepostingWindow show);
rt::Value show_reposting_window(RepostKind kind, const rt::Value& letter);

}  // namespace accounts
