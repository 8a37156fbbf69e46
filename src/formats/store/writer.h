// The writer of a format's lines: every path that stores a format's lines
// (the default formats, the imports, the designer's save and copy, the
// conversions) ends in UPDATEFORMAT. The master row of the format is the
// caller's (FORMAT:APPENDRECORD); the writer touches line rows only.
//
// A format array is {{block name, {{line number, text} ...}} ...}: the line
// numbers only order the lines of a block, and the stored numbers are the
// positions 1, 2, 3 ... after ordering. A text of any length is stored in
// pieces of 255 characters; a text of nothing but blanks, tabs, CR and LF
// stores no row and its position is skipped.
//
// The write is whole or nothing: the format's rows are reused in place,
// rows are added where more are needed and the rows left over are deleted,
// each under its record lock, and when a step cannot be done (an append or
// a lock refused, a write that fails) the rows already changed get their
// old contents back and the rows added are dropped, so the format keeps
// the lines it had.
#pragma once

#include "platform/runtime/value.h"

namespace formats {

enum class FormatWrite {
    Written,   // the format holds the new lines
    Declined,  // the user did not want the existing format overwritten
    Failed,    // the table could not be written; the old lines are kept
};

// Writes the format array as the lines of format id (document type code
// for the rows it adds). With ask TRUE an existing format is overwritten
// only after the user's Yes. The line array of each block is sorted in
// place. A runtime error met on the way is handed to the error handler
// once the old lines are back.
FormatWrite write_format(const rt::Value& cFmtSr, const rt::Value& nFmtId, const rt::Value& aFormat,
                         const rt::Value& lAsk = {});

// UPDATEFORMAT: the same; FALSE when the user declined or the lines could
// not be written.
bool UPDATEFORMAT(const rt::Value& cFmtSr, const rt::Value& nFmtId, const rt::Value& aFormat,
                  const rt::Value& lAsk = {});

// The format array of a format read from a text file: the lines in file
// order cut into blocks by the counts {{block name, x, number of lines}
// ...}. A comment line ("*" first) is given number 0 and does not count.
rt::Array regroup_format(const rt::Value& aBlockCounts, const rt::Value& aLines);

// UPDATEFMTFILE: regroups and writes; FALSE only when the lines could not
// be written (a declined overwrite answers TRUE).
bool UPDATEFMTFILE(const rt::Value& cFmtSr, const rt::Value& nFmtId, const rt::Value& aBlockCounts,
                   const rt::Value& aLines, const rt::Value& lAsk = {});

}  // namespace formats
