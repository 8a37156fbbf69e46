// Reading a stored format back: LOADONEFORMAT gives the line rows of one
// format grouped by block, {{block name as stored, {item ...}} ...}, blocks
// in the order of the format table's FMT_CD tag (ascending upper-case
// name) and lines in ascending number, the pieces of a long line joined
// with their trailing blanks.
//
// In check mode (the default) every line but the comments ("*" first) is
// compiled, its continuation marks (";" CR LF) taken out, and the item is
// the code block (a line of output calls becomes a block that runs them;
// nothing is run while loading); the first line that does not compile stops the load with
// an error box "Syntex Error : Line No. ..." naming the line and the block,
// and the answer is empty. Otherwise the item is what the line builder
// answers for (line text, line number, block name), the text itself
// without one.
//
// all_blocks() lays a loaded format out again in its document type's
// block order, for the block editor's view of every block at once.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

namespace formats {

// LOADONEFORMAT(cFmtSr, nFmtId, oStatusWindow, lCompile, bLine, oServer):
// cFmtSr is not used; the status window (default the main window) shows
// the block and line being compiled; oServer, when given, is an open
// table of the format table's layout in an order of FMT_CD's key, which
// stays open (else the format table is opened and closed here).
rt::Array LOADONEFORMAT(const rt::Value& cFmtSr, const rt::Value& nFmtId, const rt::Value& oStatusWindow = {},
                        const rt::Value& lCompile = {}, const rt::Value& bLine = {}, const rt::Value& oServer = {});

// How many format lines this thread has compiled so far (LOADONEFORMAT's
// check mode): a print run compiles its format once, whatever it prints.
uint64_t compiled_line_count();

// One line's text as check mode takes it: a comment line ("*" first) is
// skipped, and any other is compiled, its continuation marks (";" CR LF)
// taken out, into a code block (NIL when it is blank or does not
// compile). Compiling runs nothing of the text.
bool is_comment_line(const std::string& text);
rt::Value compile_format_line(const std::string& text);

// The lines of a format as texts: {{block name, {{line number, line text}
// ...}} ...}, as the designer and the exchange keep them.
rt::Array load_format_lines(const rt::Value& nFmtId, const rt::Value& oServer = {});

// The flat list of a loaded format ({{block name, {{line number, text}
// ...}} ...}) in the order of the block list ({{caption, block name} ...}):
// for each listed block that was loaded (names compared trimmed and in
// upper case, the first entry of that name), its lines sorted by number
// in place, one row {position in the block from 1, text} each. Loaded
// blocks that are not listed are left out.
rt::Array all_blocks(const rt::Array& block_list, const rt::Array& fmtarray);

}  // namespace formats
