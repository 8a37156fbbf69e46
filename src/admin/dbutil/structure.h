// The rules of the structure editor (a new table designed field by field)
// and the table it creates; the run window's command.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace dbutil {

// One field of a table to create.
struct FieldPlan {
    std::string name;
    std::string type = "C";
    long width = 10;
    long decimals = 0;
};

// The defaults of a type and whether its width and decimals may be typed:
// C 10/0 width only, D 8/0, L 1/0, N 10/0 both, M 10/0. False for a type
// not listed.
struct TypeSpec {
    char type;
    long width, decimals;
    bool width_editable, decimals_editable;
};
bool type_spec(const std::string& type, TypeSpec& out);
// The choices of the type column: {"Character", "C"} ... {"Memo", "M"}.
rt::Array type_list();
rt::Array type_specs();

// The name a new row gets: "NEW", then "NEW1", "NEW2" ..., the first that
// no row holds (exact comparison).
std::string new_field_name(const std::vector<std::string>& names);
// A typed name as the row stores it (trimmed, upper case), and whether
// another row (not `row`, 0-based) already holds it (compared trimmed, in
// upper case).
std::string field_name_of(const std::string& typed);
bool duplicate_name(const std::vector<std::string>& names, const std::string& candidate, size_t row);
// The refusal of a duplicate name.
inline constexpr const char* kDuplicateFieldText = "The field name already exist in the table.";
// Whether a name (trimmed, any case) is a plain field name: 1 to 10
// letters, digits and _, beginning with a letter.
bool plain_field_name(const std::string& name);
inline constexpr const char* kBadFieldNameText =
    "A field name has 1 to 10 letters, digits or _ and begins with a letter.";

// The rows of an open-table entry's fields (every one, shown or not).
std::vector<FieldPlan> plan_of(const rt::Array& entry);
// Creates the table (and its memo file) through the default driver. Over
// an existing table the new structure keeps every record (deleted ones
// with their mark): each field takes the value of the old field of its
// name, and a field of another type takes what its text reads as; fields
// without an old one start blank. A value the new field cannot hold whole
// (a number too wide for it, a text longer than it, a text that reads as
// no number, date or logical) is never stored cut, blank or as asterisks:
// the table keeps its structure and its records, and a box lists each such
// value with its record and field; the answer is then FALSE. The records
// are written to a copy beside the table that then takes its place, with
// its memo file, under a marker that lets a stop between the renames be
// finished (here or when the table is next opened), so that the table is
// never left with the other structure's memo; the old compound index,
// which no longer fits, goes. Raises the driver's error for a structure it
// cannot create or a table another handle holds, changing nothing then.
bool create_table(const std::string& file, const std::vector<FieldPlan>& fields);

}  // namespace dbutil
