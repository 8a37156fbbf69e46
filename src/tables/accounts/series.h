// What the structure upgrades of the accounts tables share: reading the old
// structure that the data-server base hands to PRECHANGE and POSTCHANGE, and
// the rules by which voucher series of the time when they were two
// characters wide are told apart (the settings' series lists, the edition,
// the agent flag).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.h"
#include "tables/upgradesteps.h"

class DBFSERVER;

namespace dbf {
class Table;
}

namespace tables {

// old_field(structure, name): tables/upgradesteps.h.
bool old_has_field(const rt::Value& structure, std::string_view name);
// The old structure has the field with exactly that length.
bool old_field_has_length(const rt::Value& structure, std::string_view name, int length);
// The type letter of the field in the old structure ("" when none).
std::string old_field_type(const rt::Value& structure, std::string_view name);

// The rows of a table's file read directly, without its index and whatever
// class declares it: the old file an upgrade keeps as ".IMP", or the old
// file itself before it is replaced. Deleted rows are passed over when the
// runtime hides them.
class OldFile {
public:
    // The file by its name (a Windows-style path); read-only unless asked.
    explicit OldFile(const std::string& path, bool writable = false);
    ~OldFile();
    OldFile(const OldFile&) = delete;
    OldFile& operator=(const OldFile&) = delete;

    bool is_open() const { return table_ != nullptr; }
    // Moves to the first (then the next) row; FALSE past the last.
    bool next();
    // Moves to a record by its number; FALSE when there is none.
    bool go_to(uint32_t recno);
    // A field of the current row by name; NIL when the file has no such field.
    rt::Value get(std::string_view field) const;
    std::string text(std::string_view field) const;
    // Removes the deleted rows (the file must have been opened writable).
    void pack();
    void close();

private:
    std::unique_ptr<dbf::Table> table_;
    std::string row_;
    uint32_t recno_ = 0;
};

// The upgrade of a series field that keeps documents' series (the VAT
// register, the interest lines): return series get "A", then transaction
// series repeat their second character ("1S" becomes "1SS"), each in a pass
// of its own over the table, which the upgrade opens and closes.
void widen_document_series(DBFSERVER& table, rt::Symbol field);

// A number as an upgrade writes it into a text: its digits, without blanks.
std::string digits_text(const rt::Value& n);

namespace series {

// The agents' fixed list of series that the first-edition rules with the
// agent flag treat like return series.
inline constexpr std::string_view kAgentSeries = "1S\\1C\\1A\\1O";

// The global settings' lists of two-character series codes, each followed
// by a backslash: the documents the inventory side posts (TRANSERIES) and
// the return documents (TRANRETSR).
std::string transaction_list();
std::string return_list();
// The running program is the second edition: its short version text begins
// (after blanks) with "C".
bool second_edition();
// The agent flag of the application object.
bool agent_flag();
// The series, blanks trimmed, followed by a backslash, occurs in the list.
// A blank series (the opening lines of some tables) is in no list.
bool in_list(std::string_view series, std::string_view list);
// The entries of a list: each text before a backslash (text after the last
// one is not an entry).
std::vector<std::string> entries(std::string_view list);
// The first character is an upper-case letter A to Z.
bool starts_with_capital(std::string_view text);

}  // namespace series

}  // namespace tables
