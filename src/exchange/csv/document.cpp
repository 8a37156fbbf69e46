/*
 * Builds a document in memory and hands it to the disk as one piece. Fields gather in fields_,
 * end_record() joins them into an entry of records_, and bytes() joins the entries into the text
 * for write_document(). record() comes before the fields: it sets the label under which changed
 * values are noted and drops fields not yet ended.
 */
#include "exchange/csv/document.h"

#include "platform/os/files.h"
#include "platform/runtime/date.h"
#include "platform/runtime/text.h"

namespace csvexport {

std::string column_letter(size_t position) {
    std::string out;
    // Letters run from 1 to 26 with no zero digit, hence the n - 1. For 28, 27 % 26 = 1 gives "B",
    // then n = 27 / 26 = 1 gives "A": "AB". Position 0 gives an empty text.
    for (size_t n = position; n > 0; n = (n - 1) / 26) out.insert(out.begin(), static_cast<char>('A' + (n - 1) % 26));
    return out;
}

std::string clean_text(std::string_view value) {
    std::string out(value);
    for (char& c : out)
        if (c == ',' || c == '\r' || c == '\n') c = ' ';
    return out;
}

std::string date_text(const rt::Value& date) {
    if (!date.is_date() || date.date_value() == 0) return std::string(8, ' ');
    const std::string s = rt::dtos(date.date_value());  // yyyymmdd
    // "20240315" becomes "15032024".
    return s.substr(6, 2) + s.substr(4, 2) + s.substr(0, 4);
}

std::string number_text(const rt::Value& number) {
    if (!number.is_number()) return "0";
    return rt::default_number_text(number);
}

DocumentFile& DocumentFile::record(std::string label) {
    label_ = std::move(label);
    fields_.clear();
    return *this;
}

DocumentFile& DocumentFile::text(std::string_view value) {
    std::string cleaned = clean_text(value);
    // The field isn't in fields_ yet, so its column is the size plus one.
    if (cleaned != value) changes_.push_back(name_ + ", " + label_ + ", column " + column_letter(fields_.size() + 1));
    fields_.push_back(std::move(cleaned));
    return *this;
}

DocumentFile& DocumentFile::fixed(std::string_view value) {
    // Stored uncleaned: a comma in it would shift the columns after it.
    fields_.emplace_back(value);
    return *this;
}

DocumentFile& DocumentFile::number(const rt::Value& value) {
    fields_.push_back(number_text(value));
    return *this;
}

DocumentFile& DocumentFile::date(const rt::Value& value) {
    fields_.push_back(date_text(value));
    return *this;
}

DocumentFile& DocumentFile::end_record(bool comma_after_last) {
    std::string line;
    for (size_t i = 0; i < fields_.size(); ++i) {
        line += fields_[i];
        // Fields "F" and "2" give "F,2," or, without the last comma, "F,2".
        if (comma_after_last || i + 1 < fields_.size()) line += ',';
    }
    records_.push_back(std::move(line));
    fields_.clear();
    return *this;
}

std::string DocumentFile::bytes() const {
    std::string out;
    for (size_t i = 0; i < records_.size(); ++i) {
        if (i) out += "\r\n";
        out += records_[i];
    }
    return out;
}

std::string write_document(const std::string& path, const std::string& bytes) {
    // Written whole beside its place and flushed, then renamed over the
    // file there in one step: a stop or a full disk at any moment leaves
    // the earlier file or the new one under the name, never neither.
    const os::Status s = os::write_file_whole(path, bytes);
    return s.ok() ? std::string() : os::error_text(s.code);
}

}  // namespace csvexport
