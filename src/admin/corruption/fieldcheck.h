// The field-level check of whole tables: every field of every record read
// and judged by its kind (text, a document number kept as text, number,
// date, logical) for characters that have no business there. It changes
// nothing; its result is the listing the handler's results window shows:
// per table a header and one line per suspect value, or the clean line,
// and at the end the list of the tables in which anything was found.
#pragma once

#include <string>
#include <vector>

namespace corruption {

struct FieldListing {
    std::vector<std::string> lines;
    std::vector<std::string> corrupted_files;  // "PRODUCT.DBF", in scan order
};

// tables: table names (the file's base name, "PRODUCT"), in the order to
// scan; each file is opened exclusively in the company folder. A table that
// is missing or held by another user is listed as not checked.
FieldListing field_check(const std::vector<std::string>& tables);

// The characters a field's text may hold besides the blank, by kind.
enum class FieldKind { Text, DigitsOnly, Number, Date, Logical };
// TRUE when the text holds a character outside the kind's set.
bool field_suspect(FieldKind kind, const std::string& text);

// The same tests as the removal of corrupted records asks them: TRUE when
// the text holds only what the kind allows.
bool numeric_text_ok(const std::string& text);    // 0-9 . -
bool date_text_ok(const std::string& text);       // 0-9 /
bool logical_text_ok(const std::string& text);    // T F
bool digits_text_ok(const std::string& text);     // 0-9
bool character_text_ok(const std::string& text);  // letters, digits and 30 signs
// The field names that never get the removal's type test.
bool exempt_from_type_test(const std::string& field_name);
// The next free numbered copy of a table in a folder (Linux path): the stem,
// a full stop and 001, 002 ...; empty when 001 to 999 are all taken.
std::string next_backup_name(const std::string& folder, const std::string& stem);

}  // namespace corruption
