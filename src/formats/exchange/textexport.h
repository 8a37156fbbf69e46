// A stored format written as a text file in the older layout that the text
// import reads: the comment lines of its first line, an empty line, the
// layout line with each older block's count of lines set, an empty line,
// then the lines of each older block of the document type (in the text
// form's block order), each older block made of one or more stored blocks.
//
// Lines are written as the import gives them back: without the blanks that
// fill a stored piece and without a line break of their own at the end, and
// a comment without the "*" that the format loader puts in front of a
// comment line it reads. A file written here therefore imports to the same
// rows, and those rows write the same file again, byte for byte.
#pragma once

#include <string>

#include "platform/runtime/value.h"

class DBFSERVER;

namespace formats::exchange {

// GETBLOCKID(document type, older block): the stored blocks an older block
// is made of, in order.
rt::Array stored_blocks_of(const std::string& doc_type, const std::string& old_block);

// GETONEBLOCK: appends the lines of the older block of format `id` to
// `text` (each with CR LF) and adds the count of those that are not
// comments to `count`. The table is a format table in the order FMT_CD.
void append_old_block(DBFSERVER& table, const std::string& doc_type, int id, const std::string& old_block,
                      std::string& text, long& count);

// The text of format `id` of document type `doc_type` in the older layout.
std::string old_layout_text(DBFSERVER& table, const std::string& doc_type, int id);

// The lines of one block of format `id`, stored under the block's own
// name, appended to `text` as GETONEBLOCK appends them; the lines that are
// not comments are added to `count`.
void append_stored_block(DBFSERVER& table, int id, const std::string& block, std::string& text, long& count);

// The text of format `id` in the older layout with the blocks of a list of
// {caption, block name} rows whose first row is the first line's block:
// each further block written under its own name, its count of lines set
// in the layout line.
std::string listed_layout_text(DBFSERVER& table, int id, const rt::Array& blocks);

}  // namespace formats::exchange
