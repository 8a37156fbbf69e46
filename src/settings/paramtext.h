// Value texts of the parameter table: how a setting's value becomes the text
// stored in a parameter row (CONVERTINTOSTR), the reversible scramble every
// stored value passes through (ENCRYPT2), and how a stored row's text turns
// back into a value by the row's type letter.
//
// A parameter row stores ENCRYPT2(value text trimmed at both ends, encode)
// in its value field, blank-padded to the field's width (the few texts
// whose scrambled form the padding would swallow in whole form, see
// scramble_param_text); a reader takes the field without its padding and
// unscrambles it (stored_param_text).
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/value.h"

// ENCRYPT2(text, encode): a keyless, length-preserving scramble. With n the
// length of the text trimmed of blanks at both ends, the byte at position i
// (from 1) becomes code + i - n + 128 when encoding and code - i + n - 128
// when decoding, modulo 256. An empty text, or one of spaces, tabs, CR and
// LF only, comes back unchanged.
std::string ENCRYPT2(std::string_view text, bool encode);

// CONVERTINTOSTR(value, type letter): the value text of a setting. "L": "T"
// or "F"; "N": the number's plain text (whole numbers as digits, decimal
// numbers with as many decimals as they need to read back the same); "S":
// the text trimmed at both ends; "D": the date in the current date format,
// trimmed. Any other letter, or a value of another kind than the letter
// names, gives the empty text.
std::string CONVERTINTOSTR(const rt::Value& value, std::string_view type);

namespace settings {

// The text to store in a row's value field for a value text: trimmed at
// both ends and scrambled. A text whose scrambled form would not read back
// from a blank-padded field (it ends in blanks, or holds only blanks, tabs,
// CR and LF: texts ending in the byte 160, for one) is stored in whole
// form instead, one byte longer: the scrambled text followed by a mark
// that no plainly scrambled text ends in. Every other text is stored
// exactly as ENCRYPT2 scrambles it.
std::string scramble_param_text(std::string_view value_text);

// The value text of a stored value field. The field's trailing padding is
// removed and the rest unscrambled with the length it was scrambled with,
// so a scrambled text that happens to begin with a blank still reads back;
// a field in whole form gives back its text as scrambled. A field of only
// blanks, tabs, CR and LF is empty.
std::string stored_param_text(std::string_view field);

// A value text read back by type letter: "L" TRUE exactly for "T", "N" the
// number the text begins with (0 when none), "D" the date in the current
// date format (the empty date when the text is none), "S" the text itself;
// any other letter gives the text.
rt::Value param_value(std::string_view text, std::string_view type);

// The number a text begins with as a whole number (fractions cut off).
int32_t param_whole(std::string_view text);
// The number a text begins with, decimals kept.
double param_number(std::string_view text);

}  // namespace settings
