// The DBF utility's open tables. Each table the utility has open is one
// open-table entry, a runtime array of seven elements that the utility's
// windows, its view files and its dialogs share:
//   1 file name (as chosen, or as a view file gave it, trimmed)
//   2 alias (the text between the last "\" and the last ".")
//   3 table object (a DBSERVER, or the program's table class of that name)
//   4 orders: rows {tag name, key expression}
//   5 field rows: rows {name, shown flag, type letter, length, decimals}
//   6 filter text
//   7 relations: rows {child table object, child's file name, expression}
// Every table is opened exclusively: while the utility has it, no other
// station or window can open it, and it cannot open a table someone else has.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.h"

class DBSERVER;

namespace dbutil {

// The table object of an entry as the library's server (null when it is none).
DBSERVER* table_server(const rt::Value& table);

enum EntryItem : size_t { kFile = 1, kAlias, kTable, kOrders, kFields, kFilter, kRelations };

// "C:\DATA\PARTY.DBF" gives "PARTY"; the folder "C:\DATA\". Both split at
// the last backslash or slash.
std::string alias_of(std::string_view file);
std::string folder_of(std::string_view file);

// Opens the table exclusively for reading and writing, in natural order:
// through the program's table class named like the alias when there is
// one (a class built on the data-server base, given only sharing off and
// the folder), else as a plain table on the file. A table that cannot be
// opened went to the runtime's error handling; the result is then NIL.
rt::Value open_table(const std::string& file, const std::string& alias);

// The entry of a table just opened: its orders and every field shown, no
// filter, no relations. Empty when the table could not be opened.
rt::Array open_entry(const std::string& file);
rt::Array make_entry(const std::string& file, const std::string& alias, const rt::Value& table,
                     const rt::Array& orders, const rt::Array& fields, const std::string& filter,
                     const rt::Array& relations);

// The rows of a table as an entry holds them.
rt::Array orders_of(const rt::Value& table);
rt::Array fields_of(const rt::Value& table);

// The entry's parts.
std::string entry_file(const rt::Array& entry);
std::string entry_alias(const rt::Array& entry);
rt::Value entry_table(const rt::Array& entry);
rt::Array entry_rows(const rt::Array& entry, EntryItem which);
std::string entry_filter(const rt::Array& entry);

// Closes the entry's table (safe on a table already closed).
void close_entry(const rt::Array& entry);

// A browse column: caption, width in characters, and the value: the field
// of the browsed table (a symbol) or, for another table's field, a block
// that reads that field from the table it is given as its second argument.
struct BrowseColumn {
    std::string caption;
    int width = 10;
    rt::Value value;      // symbol or block
    rt::Value other;      // the other table (NIL for the browsed one's own)
};

// The columns of a browse of the entry: its shown fields (width at least
// 10); in view mode then the shown fields of each other open table, in
// the order given, captioned alias + "->" + field (width at least 20).
// The blocks are made here, never compiled from the field names.
std::vector<BrowseColumn> browse_columns(const rt::Array& entry, const std::vector<rt::Array>& others,
                                         bool view_mode);

}  // namespace dbutil
