// The code page of the program's text.
//
// The program's strings are single-byte texts exactly as the tables store
// them, in the tables' OEM code page, shown as code page 437 (the DOS code
// page whose box-drawing, block and fraction characters the program's
// screens and printouts use). They are converted to Unicode only where they
// leave for the toolkit, a database or a file in another character set, and
// back where text comes in. Bytes 0 to 127 are ASCII both ways; the control
// bytes 1 to 31 stay control characters (the program's tabs, line ends and
// form feeds), and byte 127 too.
//
// A Unicode character that code page 437 has no byte for becomes '?' in a
// whole text (and cannot be typed: unicode_to_cp437 answers 0 for it),
// rather than being stored as a different character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace os {

// The Unicode code point of a code page 437 byte.
char32_t cp437_to_unicode(unsigned char b);
// The byte of a Unicode code point, 0 when code page 437 has none (and for
// U+0000).
unsigned char unicode_to_cp437(char32_t c);

// Whole texts: code page 437 bytes to UTF-8 and back. A UTF-8 character
// without a code page 437 byte becomes '?'; broken UTF-8 bytes too.
std::string cp437_to_utf8(std::string_view bytes);
std::string utf8_to_cp437(std::string_view utf8);

// The same with UTF-16 (what wide-character interfaces such as ODBC's
// take); a surrogate pair or a lone surrogate becomes '?'.
std::u16string cp437_to_utf16(std::string_view bytes);
std::string utf16_to_cp437(std::u16string_view utf16);

}  // namespace os
