// The records of a constants file as the migrations use them (for the
// migrations' .cpp files): by position, each holding a value of its own kind
// or none. A value is missing when the file lacks its record or the record
// holds no value, blank when it is missing or an empty value (a text of
// blanks only, 0, FALSE, the empty date). A value read as a kind that it
// cannot be converted to raises the runtime's conversion error naming the
// file and the record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace settings::ed {

class Records {
public:
    Records(std::vector<rt::Value> values, std::string file, const char* routine)
        : values_(std::move(values)), file_(std::move(file)), routine_(routine) {}

    // Record n (from 1); NIL when missing.
    const rt::Value& at(size_t n) const;
    bool missing(size_t n) const { return at(n).is_nil(); }
    bool blank(size_t n) const { return at(n).is_empty(); }
    bool is_string(size_t n) const { return at(n).is_string(); }
    bool is_logical(size_t n) const { return at(n).is_logical(); }
    bool is_number(size_t n) const { return at(n).is_number(); }

    // The value converted to a kind; a missing value gives the empty value
    // of the kind (FALSE, 0, the empty text, the empty date).
    bool logic(size_t n) const;
    int32_t whole(size_t n) const;
    double decimal(size_t n) const;
    std::string text(size_t n) const;
    rt::Value date(size_t n) const;

    // The rules of the record tables: a missing value gives the default.
    bool logic_or(size_t n, bool missing_value) const { return missing(n) ? missing_value : logic(n); }
    int32_t whole_or(size_t n, int32_t missing_value) const { return missing(n) ? missing_value : whole(n); }
    double decimal_or(size_t n, double missing_value) const { return missing(n) ? missing_value : decimal(n); }
    std::string text_or(size_t n, const std::string& missing_value) const {
        return missing(n) ? missing_value : text(n);
    }
    // A blank value gives the default.
    std::string text_unless_blank(size_t n, const std::string& blank_value) const {
        return blank(n) ? blank_value : text(n);
    }

private:
    [[noreturn]] void conversion_error(size_t n, const char* expected) const;

    std::vector<rt::Value> values_;
    std::string file_;
    const char* routine_;
};

}  // namespace settings::ed
