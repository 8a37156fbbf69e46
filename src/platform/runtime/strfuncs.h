// The runtime's string functions for C++ callers: the same behaviour as the
// functions of the same names that stored expressions call (PADL, ALLTRIM,
// SUBSTR, MEMOLINE, ...). Strings are byte strings; lengths and positions
// count bytes and are 1-based. A negative length or count (PADL, PADR,
// PADC, SUBSTR, LEFT, RIGHT, SPACE, REPLICATE) gives the empty text; a
// result beyond the library's size limit raises the argument error of the
// named function.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Value;

// The text a value pads as (PADL, PADR, PADC): a string as it is, a number
// as its default number text without leading blanks ("1", "0.50"), a date
// in the current date format, a logical "T" or "F", NIL "". Other kinds
// raise the argument error of `fn`.
std::string pad_text(const Value& v, const char* fn = "PADL");

// Padded with fill to exactly n bytes; a longer text is cut to its first n
// bytes. PADC puts the odd fill byte, when the text cannot be centred
// exactly, on the right.
std::string padl(std::string_view s, int64_t n, char fill = ' ');
std::string padr(std::string_view s, int64_t n, char fill = ' ');
std::string padc(std::string_view s, int64_t n, char fill = ' ');

// Trimming removes blanks (the space character) only.
std::string alltrim(std::string_view s);
std::string rtrim(std::string_view s);
std::string ltrim(std::string_view s);

// Case of the ASCII letters; bytes 128-255 are kept as they are (the tables'
// code page is not known to the runtime).
std::string upper(std::string_view s);
std::string lower(std::string_view s);
// First letter of every word upper case, its other letters lower case; a
// word is a run of ASCII letters and digits.
std::string proper(std::string_view s);

// SUBSTR: from start for len bytes (to the end when len is omitted). A
// start of 0 is 1; a negative start counts from the end (-1 = last byte);
// a start beyond the end gives "".
std::string substr(std::string_view s, int64_t start);
std::string substr(std::string_view s, int64_t start, int64_t len);
std::string left(std::string_view s, int64_t n);
std::string right(std::string_view s, int64_t n);

std::string space(int64_t n);
std::string replicate(std::string_view s, int64_t n);

// Replaces occurrences of search, beginning with occurrence `start`
// (1-based) and replacing at most `count` of them (-1: all). The search goes
// on after each replaced text. An empty search changes nothing.
std::string strtran(std::string_view s, std::string_view search, std::string_view repl = {}, int64_t start = 1,
                    int64_t count = -1);
// Deletes del bytes at start and inserts ins there; start is kept within
// 1 .. length + 1.
std::string stuff(std::string_view s, int64_t start, int64_t del, std::string_view ins);

// Position (1-based) of the first / last occurrence; 0 when absent or when
// search is empty.
int64_t at(std::string_view search, std::string_view s);
int64_t rat(std::string_view search, std::string_view s);

// Line `line` (1-based) of a text broken into lines of `width` columns:
// CR LF (also a lone CR or LF, and the soft break Chr(141) LF) ends a line;
// tabs move to the next multiple of tab_size; with wrap on, a longer line
// breaks after the last blank within the width and a word longer than the
// width is cut; with wrap off every line is cut at the width. The line comes
// padded with blanks to the width; a line that does not exist gives "".
std::string memoline(std::string_view text, int64_t width = 79, int64_t line = 1, int64_t tab_size = 4,
                     bool wrap = true);
// Lines 1 .. count of such a text in one walk: what memoline gives for each
// (a line that does not exist is "").
std::vector<std::string> memolines(std::string_view text, int64_t width, int64_t count, int64_t tab_size = 4,
                                   bool wrap = true);
// Each line of such a text in one walk, with its number, padded to the
// width as memoline gives it; the walk looks at a stored text's run on its
// way (stored.h, StoredLoop).
void each_memoline(std::string_view text, int64_t width, const std::function<void(int64_t, std::string&)>& line,
                   int64_t tab_size = 4, bool wrap = true);
// The number of such lines (0 for an empty text).
int64_t mlcount(std::string_view text, int64_t width = 79, int64_t tab_size = 4, bool wrap = true);

// CRYPT: a keyed cipher that is its own inverse and keeps the length: the same
// call with the same key turns plain text into cipher text and back.
// Printable ASCII maps to printable ASCII and bytes 128-255 to bytes
// 128-255; blanks and control bytes are kept, so trimming a stored cipher
// text loses nothing. An empty key leaves the text as it is.
std::string crypt_text(std::string_view text, std::string_view key);

}  // namespace rt
