// Helpers of the data-server base that work on plain structures, values and
// work areas: the structure comparison, the record image of the transaction
// log and its layout, the error text of a record, and file names with the
// principal prefix.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"

class DBFSERVER;

namespace dbf {
class WorkArea;
}

namespace core {

// Whether a file of structure `file` ({name, type, length, decimals} rows)
// must be upgraded to the declared structure: fewer columns, a declared
// column missing (names compared trimmed, upper case), another type, a
// shorter length or fewer decimals. Wider, more precise, reordered and extra
// columns are accepted.
bool structure_changed(const rt::Array& file, const rt::Array& declared);

// The type letter, length and decimals a field-spec object answers.
struct SpecShape {
    std::string type;
    int length = 0;
    int decimals = 0;
};
SpecShape spec_shape(const rt::Value& spec);

// The layout of the record image from FIELDDESC rows: {stored name, type,
// length, decimals, caption (the stored name when none), start, width}.
rt::Array log_layout(const rt::Array& fielddesc);
// Width of the image.
constexpr size_t kImageWidth = 750;
// The record image: each value of the layout rendered to its width and
// followed by ",", the whole padded or cut to 750 characters. `get` reads a
// field by stored name.
std::string render_image(const rt::Array& layout, const std::function<rt::Value(const std::string&)>& get);
// One value rendered as the image holds it.
std::string render_value(const rt::Value& v, std::string_view type, int length, int decimals);

// The text that describes the current record of an area in error messages:
// "'" alias "' Record No. " number CRLF, then every column's value as text
// followed by " ; ".
std::string record_text(dbf::WorkArea& area);

// What a walk that ended at a move it could not make says of its table:
// "STOCK.DBF: the index does not fit the table; run Indexing", the file
// named by the area's table, or by `name` without an area.
std::string unfit_index_text(const dbf::WorkArea* area, std::string_view name);
// The same of a data server's table (by its work area, else its name).
std::string unfit_index_text(DBFSERVER& t);
// A move of a walk that could not be made, with that text of its table.
struct UnfitIndex {
    std::string text;
};
// The first and the next row of a walk: a move that cannot be made throws
// UnfitIndex, so the walk ends there instead of staying on one row; the
// caller undoes or refuses its run naming the table.
void first_row(DBFSERVER& t);
void next_row(DBFSERVER& t);

// The name with the prefix put after its last "\" (or "/"), or in front.
std::string with_prefix(std::string_view name, std::string_view prefix);
// The part of a file name up to its first point (the whole name without one).
std::string stem_of(std::string_view name);

// Files by Windows-style or Linux name, resolved without regard to case.
bool file_exists(std::string_view name);
bool erase_file(std::string_view name);  // TRUE when erased
bool rename_file(std::string_view from, std::string_view to);

}  // namespace core
