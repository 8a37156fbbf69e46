// Taking a format line apart, as the format line editors do: MYLOADONEEXP
// cuts the next part off the front of a text, MYFUNNAME reads the name
// that ends a text, MYAT finds the first character of a text that is one
// of a set. Plain strings, no state; positions are 1-based, 0 not found.
//
// Opening characters, in order: ( { [ ' "  and their partners ) } ] ' ".
// A part is either bracketed (the first opening character comes before
// the first comma of the text, which is looked for anywhere, in brackets
// and quotes too), a comma part (up to that comma) or the whole text.
#pragma once

#include <string>
#include <string_view>

namespace formats {

// The position of the first character of text that occurs in set; found
// receives it ("" when none).
size_t MYAT(std::string_view text, std::string_view set, std::string& found);

// The name (letters, digits, "_") that ends text. before receives the text
// up to and including the character that stopped the walk back, delimiter
// that character; both "" when the whole text is name characters.
std::string MYFUNNAME(std::string_view text, std::string& before, std::string& delimiter);

// Cuts the next part off text (which keeps the rest) and answers its inner
// text. prefix: what stands before the part's opening character; group:
// the part as written; whole: a bracketed part ends where its brackets
// first balance (else it runs on to the next comma outside them);
// separator: "," or ""; opening: the first opening character of the whole
// text; closing: for a bracketed part, the closing character of the last
// group scanned (otherwise left as it was).
std::string MYLOADONEEXP(std::string& prefix, std::string& text, std::string& group, bool whole, std::string& separator,
                         std::string& opening, std::string& closing);

}  // namespace formats
