// A field of a table's current row as text, for every library that reads
// rows: as stored, trimmed, or whatever its kind as the runtime shows it.
// The table kit hands the same functions on as tables::field_text,
// tables::trimmed and tables::field_as_text.
#pragma once

#include <string>

#include "platform/runtime/value.h"

class DBFSERVER;

namespace core {

// The text of a field of the current row (empty for other kinds) and its
// trimmed form.
std::string field_text(DBFSERVER& s, rt::Symbol field);
std::string trimmed(DBFSERVER& s, rt::Symbol field);
// A field of the current row as text whatever its kind: a text as stored, an
// empty field (NIL) as the empty text, a number, date or logical as the
// runtime shows it (rt::string_or_text).
std::string field_as_text(DBFSERVER& s, rt::Symbol field);

}  // namespace core
