// A month as the transfer windows' month entries give it: the field spec
// the entry holds its month in, and the first day of the month it names.
#pragma once

#include <cstdint>

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

namespace transfer {

// The field spec of a month entry (the expiry-date edit TBEXPIRYSLE): one
// of the field type given, holding its month and year; none when expiry dates are
// kept as whole dates, so that the edit keeps its own date spec.
rt::Value month_spec(const rt::Symbol& spec_class);
// The first day of the month a month entry names ("MM/YYYY", "MM/YY", two
// digits under 50 in this century, or a date); 0 when it names none.
int32_t month_of_entry(const rt::Value& v);

}  // namespace transfer
