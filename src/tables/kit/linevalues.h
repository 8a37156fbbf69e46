// Values of an entry line as the table classes read them: a box size as
// rates divide by it, a type letter of a set, the line's discount type.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace tables {

// A box size as rates divide by it: the number, at least 1.
double at_least_one(const rt::Value& box);
// The letter is one character and one of `set`.
bool letter_in(std::string_view letter, std::string_view set);
// The discount type of an entry line: the line's own type letter when the
// system settings' DISCTYPE is "R" or "W" or EDTDISCTYPE is on, otherwise
// "%"; any letter but "%", "R" and "W" reads as "%".
std::string line_disc_type(const rt::Value& own_type);

}  // namespace tables
