// The second edition's opener of the document list of a document kind,
// positioned on one document or on the first of a day (OPENQXBROWSER), and
// the two-character numbers some of its tables store (DECBY128).
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace trade_windows {

// (owner, kind, series, number, coded number, date, search column, search
// value, exact flag, placing window, second search value): TRUE. A kind
// this edition has no list for says so and opens nothing.
rt::Value OPENQXBROWSER(rt::Args a);
// Chr(128 + high) + Chr(128 + low) back to high x 128 + low; a text of
// three or more characters gives 16383, an empty one 0.
int DECBY128(const std::string& text);

}  // namespace trade_windows
