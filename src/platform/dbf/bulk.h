// Bulk copies between tables: COPY TO (a new table from the records of a
// pass) and APPEND FROM (records of another table, columns matched by name).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/workarea.h"

namespace dbf {

// Creates `target` (replacing it) with the source's structure, or only the
// named fields in that order, and copies the records of the pass into it
// in the source's controlling order. Answers the number of records copied.
uint64_t copy_to(WorkArea& source, std::string_view target, const std::vector<std::string>& fields, const Scope& scope);
// Creates `target` empty with the source's structure (or the named fields).
void copy_structure(WorkArea& source, std::string_view target, const std::vector<std::string>& fields);
// Appends the records of the pass over `source` (opened shared, read-only)
// to `target`, field by field where the names match and the kinds agree;
// other columns stay empty. Answers the number of records added.
uint64_t append_from(WorkArea& target, std::string_view source, const std::vector<std::string>& fields,
                     const Scope& scope);

// Field names from a runtime array of texts or symbols (NIL: none).
std::vector<std::string> field_list(const rt::Value& v);

}  // namespace dbf
