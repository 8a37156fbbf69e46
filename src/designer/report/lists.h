// Texts of a definition cut into lists: comma-separated items and the
// variable names of a "Variables" block.
#pragma once

#include <string_view>

#include "platform/runtime/value.h"

namespace designer {

// The items of a text separated by ",": "NIL" becomes NIL, "NULL_STRING"
// (trimmed) an empty text, any other item stays as written; reading stops
// when what is left is empty or blank.
rt::Array STREXTRACT(std::string_view text);
// The names a "Variables" block declares, trimmed and upper-cased, each
// once, in the order of first appearance; ";" with a line end, a lone ";"
// and line ends separate names like ",".
rt::Array VARLIST(std::string_view text);

}  // namespace designer
