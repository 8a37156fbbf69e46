// Values and their text forms as the table classes read them: numbers and
// field texts of the current row. Numbers written into texts:
// numbertext.h; a line's box size, type letters and discount type:
// linevalues.h; quantities as boxes and loose units: quantities.h; document
// numbers in keys: docnumbers.h; months and times of day: times.h.
#pragma once

#include <string>

#include "core/fieldtext.h"
#include "platform/runtime/value.h"

class DBFSERVER;

namespace tables {

// The number (0 for anything else).
double num(const rt::Value& v);

// A field of the current row as text: as stored (empty for other kinds),
// trimmed, and whatever its kind (core/fieldtext.h).
using core::field_as_text;
using core::field_text;
using core::trimmed;
// The stored width of a field of the open table (0 when it has no such field
// or is not open).
size_t field_width(DBFSERVER& s, rt::Symbol field);

}  // namespace tables
