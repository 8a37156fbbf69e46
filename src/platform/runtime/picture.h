// A TRANSFORM picture read once, for a caller that shows many values
// through the same picture (a report column's amounts): its functions and
// template are parsed, and a number template's digit positions and point
// counted, when it is made; each value then only fills them. apply() gives
// what rt::transform gives for the same value and picture text, errors
// included (transform.h describes the picture language).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

class Value;

class CompiledPicture {
public:
    // The functions of a picture's "@" part that change what it shows.
    struct Functions {
        bool left = false;         // @B
        bool credit = false;       // @C
        bool debit = false;        // @X
        bool paren = false;        // @(
        bool paren_tight = false;  // @)
        bool british = false;      // @E
        bool zero_fill = false;    // @L
        bool insert = false;       // @R
        bool zero_blank = false;   // @Z
        bool upper = false;        // @!
    };
    // A number template's shape: where its point is and how many digit
    // positions stand before and after it.
    struct NumberShape {
        size_t dot = std::string_view::npos;  // the first "."
        size_t int_end = 0;                   // the point, or the template's end
        int int_positions = 0;
        int decimals = 0;
    };

    CompiledPicture() : CompiledPicture(std::string_view()) {}
    explicit CompiledPicture(std::string_view picture);

    const std::string& text() const { return text_; }
    std::string apply(const Value& v) const;

private:
    std::string text_;
    Functions functions_;
    bool has_functions_ = false;  // the text starts with "@"
    size_t tmpl_at_ = 0;          // where the template starts in text_
    size_t tmpl_size_ = 0;
    NumberShape shape_;
};

}  // namespace rt
