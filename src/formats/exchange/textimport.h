// Old text formats: a document type's layout kept in a text file before
// formats lived in the format table (or, converted first, a DOS-version
// format file), stored as a format of the table; and the creation of a
// missing format from its text file or from the built-in defaults.
//
// The file, as the format loader reads it without compiling: a layout line
// (the first line that is not a comment), a code block of assignments
// name := number of lines for the document type's blocks, then the lines of
// each block in the block order of the text form (blocklists.h), comments
// anywhere. The first edition's older blocks are split into the stored
// blocks (a "CrLine" of a purchase invoice into CrHLine, CrDLine, CrFLine).
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace formats::exchange {

// UPDATEMEMVAR(name, layout line, update, value text). Read (update FALSE):
// the number assigned to the name in the layout line, 0 when it is not
// there or has no ":=" after it. Update: the layout line with that item's
// value replaced by the value text; a line without the name comes back
// unchanged.
double layout_value(const std::string& name, const std::string& layout);
std::string set_layout_value(const std::string& name, const std::string& layout, const std::string& value);

// ISDBFFILE(file): whether the file (completed with the company folder and
// "PRN") is a dBase table; an error box and FALSE when it cannot be opened.
bool is_dbf_file(const rt::Value& file);

// The rows {block name, first line, number of lines} of the stored blocks
// for a layout line of a document type, the lines following each other in
// the order of the rows; `lines` is the number of logical lines of the
// file, comments included (the last block without a value takes the rest;
// `computed_tail`, when given, receives the number of rows at the end made
// for it, 0 when the layout line gave the last block its count).
rt::Array text_format_rows(const std::string& doc_type, const std::string& layout, long lines,
                           size_t* computed_tail = nullptr);

// IMPORTTEXTFORMAT(document type, format number, file, ask before
// overwriting, kind "D" for a DOS-version file): stores the file's format
// under the number. TRUE; what went wrong was shown. `stored`, when given,
// tells whether the format now holds the file's lines.
bool import_text_format(const rt::Value& doc_type, const rt::Value& id, const rt::Value& file,
                        const rt::Value& ask = {}, const rt::Value& kind = {}, bool* stored = nullptr);

// The rows {block name, first line, number of lines} of an accounts text
// format: the document type's stored blocks as they stand (doctypes.h),
// the layout block first with its one line, each further block the count
// its name has in the layout line, the last one without a count the rest
// of the file's `lines` lines (its last line included).
// Empty for a document type without blocks.
rt::Array accounts_text_format_rows(const std::string& doc_type, const std::string& layout, long lines,
                                    size_t* computed_tail = nullptr);

// IMPORTTEXTFORMATAC(document type, format number, file, ask before
// overwriting, kind "D" or "W"): the text import of an accounts format,
// its blocks those of accounts_text_format_rows; a document type without
// blocks is refused with a message and nothing is written.
bool import_accounts_text_format(const rt::Value& doc_type, const rt::Value& id, const rt::Value& file,
                                 const rt::Value& ask = {}, const rt::Value& kind = {}, bool* stored = nullptr);

// CREATEDEFAULTFMT(format number, document type, text file, argument of the
// default writer): a format number without lines gets the lines of its old
// text file (on the user's Yes) or the built-in default. TRUE.
bool create_default_format(const rt::Value& id, const rt::Value& doc_type, const rt::Value& file,
                           const rt::Value& argument = {});
// CREATEDEFAULTFMTAC: the same for an accounts format, whose text file is
// read by IMPORTTEXTFORMATAC.
bool create_accounts_default_format(const rt::Value& id, const rt::Value& doc_type, const rt::Value& file,
                                    const rt::Value& argument = {});

// The main window's status text (message kind 1); empty clears it.
void status_message(const std::string& text);

void register_text_import();

}  // namespace formats::exchange
