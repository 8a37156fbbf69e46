// The runtime's operators on values: arithmetic on numbers, dates and
// strings, equality and ordering under the exact-comparison switch.
#pragma once

#include "platform/runtime/value.h"

namespace rt {

Value add(const Value& a, const Value& b);   // numbers, text + text, date + n, n + date
Value sub(const Value& a, const Value& b);   // numbers, date - n, date - date, text - text
Value mul(const Value& a, const Value& b);
Value div(const Value& a, const Value& b);   // a float with the default decimals
Value mod(const Value& a, const Value& b);   // remainder with the sign of the dividend
Value neg(const Value& a);
Value power(const Value& a, const Value& b);

// The zero-divisor error (EG_ZERODIV, "Zero divisor") of the operator or
// function op over its two operands, as `/`, `%` and MOD raise it.
[[noreturn]] void zero_divisor(const char* op, const Value& a, const Value& b);

// `=`: texts under the exact switch (on: equal apart from trailing blanks;
// off: the left begins with the right, and an empty right equals anything);
// numbers by value; arrays, objects and blocks by identity; values of
// different kinds are not equal.
bool equal(const Value& a, const Value& b);
// `==`: texts of the same length and content whatever the switch; otherwise as `=`.
bool exact_equal(const Value& a, const Value& b);
// Ordering for `<` `<=` `>` `>=`: byte order for texts (trailing blanks
// ignored under the exact switch, compared up to the right's length without
// it), the empty date lowest, FALSE before TRUE. Values of different kinds
// cannot be ordered: an argument error naming the operator.
int compare(const Value& a, const Value& b, const char* op = "<");
// `$`: the left text occurs in the right text (case-sensitive).
bool contains(const Value& a, const Value& b);

// Byte-order comparison of texts with the runtime's rules; exact selects the
// `==` / exact-on behaviour.
int compare_text(std::string_view a, std::string_view b, bool exact) noexcept;

}  // namespace rt
