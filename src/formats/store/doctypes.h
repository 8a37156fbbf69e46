// The document types of each edition and the blocks a format of each type
// is divided into, and what the format table does after it was created
// anew or upgraded. The table's methods GETFMTSR, GETFMTBLOCKS, POSTCHANGE
// and POSTCHANGENEWDBF are these functions, added to FORMAT's class by
// register_store() (store/register.h).
#pragma once

#include <string_view>

#include "platform/runtime/value.h"

class FORMAT;

namespace formats {

// Whether the running edition is the second one (PACKAGE "QX" in the
// system settings); every other value is the first edition.
bool edition_is_qx();

// The running edition's document types: {caption, code} pairs in the
// order the designer offers them. A fresh array on every call.
rt::Array format_types();

// The blocks of a document type of the running edition: {caption, block
// name} pairs, "FirstLine" first; empty for a code the edition does not
// know. A fresh array on every call.
rt::Array format_blocks(std::string_view code);

// FORMAT:GETFMTBLOCKS: the blocks of the code given, or of the current
// row's FMTSR when the code is missing or blank.
rt::Array format_blocks_of(FORMAT& table, const rt::Value& code);

// FORMAT:POSTCHANGE: after an upgrade of a first-edition table from before
// format ids, gives every row an id (counted per document type, in type
// order) and sends TRANSFERFORMATDESC to the main window. The old
// structure is rows {field name, ...}. TRUE.
bool format_table_upgraded(FORMAT& table, const rt::Value& old_structure);

// FORMAT:POSTCHANGENEWDBF: a new table is filled from the older print
// settings: the main window's CTRANSFERFORMATDESC (second edition) or
// TRANSFERFORMATDESC (first). TRUE.
bool format_table_created(FORMAT& table);

}  // namespace formats
