// Document numbers as the keys of the table classes write them.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace tables {

// A document number as keys write it: the value (a number as its text with
// the decimals it carries, or a text as it stands) padded on the left with
// "0" to six characters.
std::string six_digits(const rt::Value& number);
// The same of a number written by number_text_or_empty ("000000" for
// anything that is not a number).
std::string six_digits_of_number(const rt::Value& number);
// six_digits read as a number: what the family setters of entry numbers store.
rt::Value entry_number(const rt::Value& number);

}  // namespace tables
