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

}  // namespace corruption
