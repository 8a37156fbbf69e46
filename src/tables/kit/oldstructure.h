// The old structure a structure upgrade hands to a hook (rows {name, type,
// length, decimals}); names are compared trimmed and upper-cased. A field is
// named by its constant: the table's own, or a names list's for a field the
// table no longer has.
#pragma once

#include <string>

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

namespace tables {

// The row of the field; NIL when the old structure lacks it.
rt::Value old_field(const rt::Value& old_structure, const rt::Symbol& field);
// Whether the old structure has the field (a field it lacks is new).
bool had_field(const rt::Value& old_structure, const rt::Symbol& field);
// The length the field had; 0 when the old structure lacks it.
int old_length(const rt::Value& old_structure, const rt::Symbol& field);
// The type letter the field had ("" when the old structure lacks it).
std::string old_type(const rt::Value& old_structure, const rt::Symbol& field);

}  // namespace tables
