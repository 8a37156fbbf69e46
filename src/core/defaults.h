// Default values of the settings objects written as plain data, so that a
// settings object's defaults are a constant table (one row per setting,
// built by the compiler, nothing constructed before main) that one small
// routine applies. A Default is any one value a setting can take; a table
// row gives a setting its Default per edition or product.
//
//   true / false        a logical
//   5                   a whole number
//   100.0               a decimal number (number(0.01, 2): with its display decimals)
//   "B"                 a text as written
//   pad("TIN", 8)       a text padded with blanks (or cut) to a width
//   blanks(7)           seven blanks
//   empty_date, today   the empty date, the day of the call
//   nil, new_array      NIL, a new empty array
//   colour(r, g, b)     a new colour object
//   _                   no value in this column (see the table's own comment)
#pragma once

#include <cstdint>

namespace core {

struct Default {
    enum class Is : uint8_t { None, Logic, Whole, Decimal, Text, EmptyDate, Today, Nil, NewArray, Colour };

    Is is = Is::None;
    bool logic = false;
    // Whole: the number. Decimal: the display decimals (-1: the runtime's
    // own). Text: the width to pad or cut to (-1: as written). Colour:
    // red + green * 256 + blue * 65536.
    int32_t whole = 0;
    double decimal = 0;
    // Text: the text.
    const char* text = "";

    constexpr Default() = default;
    constexpr Default(bool b) : is(Is::Logic), logic(b) {}
    constexpr Default(int n) : is(Is::Whole), whole(n) {}
    constexpr Default(double d) : is(Is::Decimal), whole(-1), decimal(d) {}
    constexpr Default(const char* s) : is(Is::Text), whole(-1), text(s) {}
    constexpr Default(Is k, int32_t w, double d, const char* s) : is(k), whole(w), decimal(d), text(s) {}

    constexpr bool given() const { return is != Is::None; }
};

inline constexpr Default _{};
inline constexpr Default empty_date{Default::Is::EmptyDate, 0, 0, ""};
inline constexpr Default today{Default::Is::Today, 0, 0, ""};
inline constexpr Default nil{Default::Is::Nil, 0, 0, ""};
inline constexpr Default new_array{Default::Is::NewArray, 0, 0, ""};

constexpr Default pad(const char* text, int32_t width) { return {Default::Is::Text, width, 0, text}; }
constexpr Default blanks(int32_t width) { return pad("", width); }
constexpr Default number(double value, int32_t decimals) { return {Default::Is::Decimal, decimals, value, ""}; }
constexpr Default colour(int red, int green, int blue) {
    return {Default::Is::Colour, red + green * 256 + blue * 65536, 0, ""};
}

}  // namespace core
