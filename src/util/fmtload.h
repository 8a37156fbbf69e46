// The loader of format files: plain text files in which every line is an
// expression or a code block of the expression language (label layouts,
// mailing letters, print formats being imported or converted). A file is cut
// into lines, comments dropped or kept, continued lines joined and each line
// made into the text of a code block; the loaders then compile those texts.
//
// Line language:
// - lines end with CR LF; a Chr(26) at the end of the file is ignored;
// - a line whose first non-blank text is "*", "NOTE" (any case) or "&&", and
//   a blank line, is a comment;
// - a line ending with ";" goes on on the next line;
// - a line not written as "{|...|...}" becomes "{||" + line + "}".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"

// Cuts the next token off the text and answers it; the text keeps what
// follows the separator. Without a separator the token is the whole text and
// the text becomes empty. Blank tokens are skipped while something non-blank
// is left. The separator: the text given; ";" when a logical is given in its
// place; without one "+" when the text holds a "+", else "/". The alternative
// separator is used when the separator is not in the text.
std::string PARSING(std::string& text, const rt::Value& separator = {}, const rt::Value& alternative = {});
// PARSING's cut of a text it does not change: the token, and where the rest
// it leaves begins (the text's size when none is left).
struct ParsingCut {
    std::string_view token;
    size_t rest = 0;
};
ParsingCut parsing_cut(std::string_view text, const rt::Value& separator = {}, const rt::Value& alternative = {});

// Loads the file into the empty array as compiled code blocks, comments
// dropped, showing progress through the owner's (or the main window's)
// status bar. Answers the number of blocks; 0 when the file is missing or
// the array argument is not an empty array, and 0 after an error box when a
// line does not compile.
int32_t LOADFMT(const rt::Value& file, const rt::Value& array, const rt::Value& owner = {});

// Loads the file's lines after those already in the array. With compile
// TRUE (the default) every text element is then compiled and the answer is
// the array's length (0 after an error box when one does not compile); with
// FALSE the array keeps the line texts, comments included as "*" + line and
// continued lines joined with ";" CR LF. 0 when the file is missing or the
// array argument is not an array.
int32_t LOADFORMAT(const rt::Value& file, const rt::Value& array, const rt::Value& owner = {},
                   const rt::Value& compile = {});

// Cuts every complete line out of the block text (which it empties) into the
// array; an incomplete last line is left in rest for the next block, unless
// at_end, when it is handled as a line too. compile FALSE keeps comments and
// line breaks of continued lines. Answers the array's first element, or ""
// when the array is empty.
std::string LOADFMTLINE(std::string& block, std::string& rest, rt::Array& lines, bool at_end, bool compile);
