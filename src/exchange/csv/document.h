// The interchange CSV document file: one trade document as one text file of
// a header record "H", one item record "T" per line and a footer record
// "F", fields separated by commas, records by carriage return and line
// feed, no line end after the footer. There is no quoting: a comma inside a
// value is written as a blank, and so is a line end, which would split the
// record; every value so changed is named (file, record, column) so that
// the user learns which rows no longer read as stored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.h"

namespace csvexport {

// The column letter of a position (1 = "A", 27 = "AA").
std::string column_letter(size_t position);

// A text value as the file carries it: commas, carriage returns and line
// feeds become blanks; nothing is trimmed.
std::string clean_text(std::string_view value);
// A date as ddmmyyyy; eight blanks for the empty date (or no date).
std::string date_text(const rt::Value& date);
// A number in the runtime's default number text (a table field's width, ten
// integer positions for computed values); "0" for anything that is no number.
std::string number_text(const rt::Value& number);

// One document file being built: records are added in file order.
class DocumentFile {
public:
    // `name` is the file's name (without folder), used to name changed values.
    explicit DocumentFile(std::string name) : name_(std::move(name)) {}

    // Starts a record; `label` names it in reports ("header", "item 3",
    // "footer").
    DocumentFile& record(std::string label);
    // Adds a text field (cleaned, a change noted), a fixed text of our own,
    // a number or a date.
    DocumentFile& text(std::string_view value);
    DocumentFile& fixed(std::string_view value);
    DocumentFile& number(const rt::Value& value);
    DocumentFile& date(const rt::Value& value);
    // Ends the record: every field followed by a comma, or the last one
    // without when `comma_after_last` is false.
    DocumentFile& end_record(bool comma_after_last = true);

    // The file's bytes: the records joined by CR LF, none after the last.
    std::string bytes() const;
    const std::string& name() const { return name_; }
    // The values whose commas or line ends were replaced: "PA000012.CSV,
    // item 3, column F".
    const std::vector<std::string>& changes() const { return changes_; }

private:
    std::string name_;
    std::string label_;
    std::vector<std::string> fields_;
    std::vector<std::string> records_;
    std::vector<std::string> changes_;
};

// Writes a document file, replacing a file of that name in one step (the
// file there stays whole until the new one, written and flushed beside it,
// is renamed over it). An empty text on success; otherwise why the file
// could not be written (the earlier file is kept, nothing left beside it).
std::string write_document(const std::string& path, const std::string& bytes);

}  // namespace csvexport
