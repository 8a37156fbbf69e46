// Replacing the lines of one stored format so that it either completes or
// leaves the format as it was. The format table is shared by every station
// of the company: an import that stopped half way (another station holding
// a row or the table, a disk that filled up, a runtime error) would leave a
// format that prints wrong documents. So the write of an import runs inside
// a guard:
//  1. the format's line rows are read as they stand (every field, by record);
//  2. the table must be free: a file lock is taken and let go again (the
//     data server's waits and its keep-trying question), so that a station
//     holding a row or the table stops the import before anything is written;
//  3. the format writer runs;
//  4. the lines are read back and compared with what the writer was given;
//     when they differ, the rows read in step 1 are put back where the
//     writer left others, and the user is told the format was not written
//     (unless the writer's own overwrite question was answered No).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

class FORMAT;

namespace formats::exchange {

// One stored line row: its record and its fields in table order.
struct StoredRow {
    long recno = 0;
    std::vector<rt::Value> fields;
};

// The line rows of a format, in the order of FMT_DTL (record order).
std::vector<StoredRow> format_line_rows(FORMAT& table, int id);

// What a format holds, block by block: for each block (upper case, without
// blanks about) its lines as texts, trailing blanks and line breaks left
// off; blocks in name order, lines sorted. Comparing two of them tells
// whether a write came through whole, whatever order its rows have.
using FormatContent = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The content of the stored format.
FormatContent stored_content(FORMAT& table, int id);
// The content a format array {{block, {{line number, text} ...}} ...}
// gives once written: empty lines write nothing.
FormatContent array_content(const rt::Value& format_array);

// The format array UPDATEFMTFILE makes of block rows {block, first line,
// count} and the line list: each block takes its count of lines that are
// not comments, comments ("*") coming with it as line 0.
rt::Array regroup_lines(const rt::Value& block_rows, const rt::Value& lines);

enum class WriteOutcome {
    Written,   // the format holds what was written
    Declined,  // nothing changed (the writer's overwrite question was answered No)
    Busy,      // another station held the table; nothing was written
    Restored,  // the write broke off; the earlier lines were put back
    Damaged,   // the write broke off and the earlier lines could not all be put back
};

// Runs `write` (a call of the format writer for format `id`, answering the
// writer's answer) inside the guard; `expected` is what the format should
// hold afterwards. A format left as it was after the writer answered TRUE
// was declined by the user; after FALSE, the writer could not write it.
// Busy, Restored and Damaged have been told to the user in an error box; a
// runtime error of the writer is raised again once the rows are back.
WriteOutcome guarded_write(int id, const FormatContent& expected, const std::function<bool()>& write);

}  // namespace formats::exchange
