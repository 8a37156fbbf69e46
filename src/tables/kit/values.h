// Values and their text forms as the table classes write them: numbers
// without blanks, the discount type of a line, field texts. Quantities as
// boxes and loose units: quantities.h; document numbers in keys:
// docnumbers.h; months and times of day: times.h.
#pragma once

#include <string>
#include <string_view>

#include "core/fieldtext.h"
#include "platform/runtime/value.h"

class DBFSERVER;

namespace tables {

// The number (0 for anything else).
double num(const rt::Value& v);
// A box size as rates divide by it: the number, at least 1.
double at_least_one(const rt::Value& box);
// The letter is one character and one of `set`.
bool letter_in(std::string_view letter, std::string_view set);
// A number written without blanks (whole numbers without decimals); "0" for
// anything that is not a number.
std::string number_text(const rt::Value& n);
// The same, but empty for anything that is not a number: the digits an
// upgrade writes into a text.
std::string number_text_or_empty(const rt::Value& n);
// "<first> - <second>" of two numeric fields of the current row: the first
// as number_text padded on the left to its width, the second on the right.
std::string pair_text(DBFSERVER& s, rt::Symbol first, int first_width, rt::Symbol second, int second_width);
// The same of two values written by STR with the decimals they carry, trimmed.
std::string pair_text_with_decimals(const rt::Value& first, int first_width, const rt::Value& second, int second_width);
// The discount type of an entry line: the line's own type letter when the
// system settings' DISCTYPE is "R" or "W" or EDTDISCTYPE is on, otherwise
// "%"; any letter but "%", "R" and "W" reads as "%".
std::string line_disc_type(const rt::Value& own_type);

// A field of the current row as text: as stored (empty for other kinds),
// trimmed, and whatever its kind (core/fieldtext.h).
using core::field_as_text;
using core::field_text;
using core::trimmed;
// The stored width of a field of the open table (0 when it has no such field
// or is not open).
size_t field_width(DBFSERVER& s, rt::Symbol field);

}  // namespace tables
