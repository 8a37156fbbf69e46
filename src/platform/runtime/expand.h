// The runtime's string expansion of "&" names, used by message templates and
// report headers ("To &_PARTYNAME, ", "&MNAME").
#pragma once

#include <string>
#include <string_view>

namespace rt {

// Replaces every "&" followed by the name of a visible named dynamic
// variable (a letter or "_", then letters, digits and "_"; any case) by the
// variable's text:
//   - a string as it is, a number as its default number text without the
//     leading blanks ("123", "0.50"), a date in the current date format, a
//     logical ".T." or ".F.", NIL as nothing, other kinds as the runtime's
//     general value text;
//   - a "." right after the name is not part of it and stays in the text, so
//     a sentence may end with a name ("... &_INVAMT.");
//   - a name that is no visible variable is left as written ("&UNKNOWN"), and
//     so is an "&" not followed by a name.
// Expansion is one pass: texts of variables are not expanded again.
std::string expand_macros(std::string_view text);

}  // namespace rt
