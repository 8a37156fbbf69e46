// What the upgrade hooks of the table classes (PRECHANGE, POSTCHANGE,
// POSTCHANGENEWDBF) share: the tests on the old structure the structure
// upgrade passes them, bulk fills over every record of a table, the main
// window's status text, the time texts the fills write, the six-digit form of
// document numbers, and other table classes opened by name (a class that is
// not part of the program yet counts as a table without rows).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/dbfserver.h"

namespace tables {

// The row of the old structure (rows {name, type, length, decimals}) whose
// name, trimmed and upper-cased, is `name`; NIL when there is none.
rt::Value old_field(const rt::Value& old_structure, std::string_view name);
// Whether the old structure lacks the field: the field is new.
bool is_new_field(const rt::Value& old_structure, std::string_view name);
// The type letter of the field in the old structure ("" when it had none).
std::string old_type(const rt::Value& old_structure, std::string_view name);

// The main window's status text with a message kind (0: none passed); an
// empty text clears it.
void status_message(const std::string& text, int kind = 0);

// The time of day as the upgrades write it: "hh:mm" and "hh:mm:ss".
std::string time_hhmm();
std::string time_hhmmss();

// A document number as keys write it: the value (a number or a text of
// digits) padded on the left with "0" to six characters.
std::string six_digits(const rt::Value& number);
// That text read as a number: what the family setters of entry numbers store.
rt::Value entry_number(const rt::Value& number);

// Opens the hook's own table (closed while a hook runs): exclusively when
// asked, else in the modes the object was created with; first record. FALSE
// when it could not be opened.
bool open_self(DBFSERVER& table, bool exclusive);
// Runs `fn` on every record, first to last in natural order, holding the
// file lock of a shared table meanwhile; the changes are committed and the
// order is set back.
void for_each_record(DBFSERVER& table, const std::function<void()>& fn);
// Sets `field` to `value` in every record where it is empty (blanks, 0, an
// empty date) and, when given, `also` holds for the record.
void fill_empty(DBFSERVER& table, rt::Symbol field, const rt::Value& value,
                const std::function<bool()>& also = nullptr);

// When the old structure lacked `field`: opens the table, shows the text
// (kind 4), runs `fill` on every record, closes the table and clears the
// text. The time and date fills of the second edition's upgrades.
void fill_new_field(DBFSERVER& table, const rt::Value& old_structure, const char* field, const char* text,
                    const std::function<void()>& fill);

// A table of a class known by name, created with `args` (its own file in the
// company folder when none are given); null when no such class is part of
// the program or the object could not be made. Whether it is open is the
// caller's to test (used()).
rt::Ref<DBFSERVER> table_by_name(rt::Symbol cls, rt::Args args = {});
// The same opened with the structure check (the file created or upgraded
// first), shared or exclusive.
rt::Ref<DBFSERVER> checked_table(rt::Symbol cls, bool exclusive);
// Closes a table when there is one.
void close_table(const rt::Ref<DBFSERVER>& table);

}  // namespace tables
