// Whether a value taken from outside (a typed text, an exchange file, the
// record of another structure) fits the field it is to go into, so that a
// writer can refuse or name it instead of letting the table store
// asterisks, a blank or a cut text; and a text made fit to be a field of
// a delimited file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace util {

// A text that is one plain number: blanks around it, an optional sign,
// digits with at most one point among or around them (at least one
// digit). FALSE for anything else ("abc", "1,000", "12a", "1e5", "").
bool plain_number(std::string_view text, double& out);
// Whether a number fits a numeric field of `len` characters with `dec`
// decimals as the table writes it (rounded to the decimals).
bool number_fits(double x, int len, int dec);
// The widest number such a field holds, as text ("999.99" for 6 and 2).
std::string widest_number(int len, int dec);
// A date text as the tables and the exchange files write one: eight
// digits, year, month and day of a day that exists. FALSE otherwise
// ("2023-99-99", "20230230").
bool date_text_day(std::string_view text, int32_t& day);

// A text as a field of a delimited file: each separator and each line
// break (carriage return, line feed) written as a blank, so that no value
// can split its record or shift the fields after it; the length stays.
std::string delimited_field(std::string_view text, std::string_view separators);

}  // namespace util
