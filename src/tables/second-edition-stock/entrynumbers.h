// The entry-number conversion of the second edition's upgrades: older
// layouts kept entry numbers (and some further document numbers) as text,
// the current ones as numbers, and the structure upgrade copies only fields
// whose type agrees. PRECHANGE saves the numeric readings of the old
// records' numbers into a work table ("SEQ" + three letters) in the company
// folder; POSTCHANGE writes them into the rebuilt table record by record and
// erases the work table. Both act only when the old structure kept the key
// field as text.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/dbfserverfwd.h"
#include "platform/runtime/object.h"

namespace tables {

struct EntryNumbers {
    const char* work_file;           // "SEQSIH.DBF"
    std::vector<rt::Symbol> saved;   // the key field first, then up to two more
    const char* appending;           // status text while saving; nullptr for none
    const char* updating;            // status text while writing back
    bool lock = false;               // write back under record locks
};

// Whether the old structure kept the key field as text (type "C").
bool entry_numbers_were_text(const rt::Value& old_structure, const EntryNumbers& row);
// PRECHANGE: saves the numbers of the old file, read through a new table of
// the class `member` (which opens the old file still under the table's
// name), unless the work table exists already.
void save_entry_numbers(rt::Symbol member, const EntryNumbers& row, const rt::Value& old_structure);
// POSTCHANGE: writes the saved numbers into `table` (its own file, opened
// exclusively and closed again) and erases the work table.
void restore_entry_numbers(DBFSERVER& table, const EntryNumbers& row, const rt::Value& old_structure);

}  // namespace tables
