// Numbers written into texts as the table classes write them: without
// blanks, and two numeric fields side by side.
#pragma once

#include <string>

#include "platform/runtime/value.h"

class DBFSERVER;

namespace tables {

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

}  // namespace tables
