// Values and their text forms as the table classes write them: numbers
// without blanks, quantities as boxes and loose units, document numbers in
// keys, the discount type of a line, months and times of day, field texts.
#pragma once

#include <string>
#include <string_view>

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
// GETBOXLOOSEQTY (util/boxloose.h) of the quantity and box size (0 for
// anything that is not a number): the quantity as boxes and loose units, as
// the lists show it.
std::string box_loose_qty(const rt::Value& qty, const rt::Value& box, int decimals = 0, int width = 13);
// A quantity written as boxes.loose (the two decimals hold loose units) in
// decimal boxes: rounded to 2 decimals, its fraction read as loose units of
// the box size given (none or 0 counts as 100, leaving the quantity as it is).
double boxes_of_box_loose(const rt::Value& qty, const rt::Value& units);
// The discount type of an entry line: the line's own type letter when the
// system settings' DISCTYPE is "R" or "W" or EDTDISCTYPE is on, otherwise
// "%"; any letter but "%", "R" and "W" reads as "%".
std::string line_disc_type(const rt::Value& own_type);
// The last five characters of the date's day/month/two-digit-year text: MM/YY.
std::string month_year2(const rt::Value& date);
// The time of day as the upgrades write it: "hh:mm" and "hh:mm:ss".
std::string time_hhmm();
std::string time_hhmmss();

// A document number as keys write it: the value (a number as its text with
// the decimals it carries, or a text as it stands) padded on the left with
// "0" to six characters.
std::string six_digits(const rt::Value& number);
// The same of a number written by number_text_or_empty ("000000" for
// anything that is not a number).
std::string six_digits_of_number(const rt::Value& number);
// six_digits read as a number: what the family setters of entry numbers store.
rt::Value entry_number(const rt::Value& number);

// The text of a field of the current row (empty for other kinds) and its
// trimmed form.
std::string field_text(DBFSERVER& s, rt::Symbol field);
std::string trimmed(DBFSERVER& s, rt::Symbol field);
// The stored width of a field of the open table (0 when it has no such field
// or is not open).
size_t field_width(DBFSERVER& s, rt::Symbol field);

}  // namespace tables
