/*
 * Implements the binary and unary operators on dynamically typed values: arithmetic, equality,
 * ordering and substring search. Each function tests the operand kinds in turn, takes the first
 * branch that fits, and ends in an argument error when none does, except that equality answers
 * false for unlike kinds. Arithmetic that is not done on two longs passes through one finiteness
 * check. Text comparison and the decimals of quotients and powers depend on the run-time settings,
 * so the same operands can give different results under other settings.
 */
#include "platform/runtime/ops.h"

#include <cmath>
#include <cstring>

#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text.h"

namespace rt {

namespace {

// Declared noreturn because the operators call it as their last statement and have no return after
// it. The description names both operand kinds around the operator, in operand order.
[[noreturn]] void arg_error(const char* op, const Value& a, const Value& b) {
    Error e = Error::arg(op, {a, b});
    e.description = std::string("Argument error: ") + kind_name(a.kind()) + " " + op + " " + kind_name(b.kind());
    throw e;
}

// Infinity and NaN both end here as a numeric overflow, so no caller has to test its own result.
// The decimals go with the number and are the caller's choice.
Value float_result(double d, int dec) {
    if (!std::isfinite(d)) {
        Error e = Error::make(EG_NUMOVERFLOW, "arithmetic", "Numeric overflow");
        throw e;
    }
    return Value::number(d, dec);
}

int max_dec(const Value& a, const Value& b) { return std::max(a.decimals(), b.decimals()); }

Value concat(std::string_view a, std::string_view b) {
    char* out;
    // The buffer has exactly the joined length and starts unset, so the two copies below must fill
    // it completely before the value is returned.
    Value v = Value::uninitialized(a.size() + b.size(), &out);
    copy_bytes(out, a.data(), a.size());
    copy_bytes(out + a.size(), b.data(), b.size());
    return v;
}

// A date moved by n days. Day numbers run from 1 to the last day of the
// year 9999; a result outside them is a numeric overflow, not a wrapped or
// negative day number.
Value date_plus(int32_t day, int64_t n, const char* op) {
    static const int64_t last = ymd_to_day(9999, 12, 31);
    // Summed in 64 bits, so a large n is caught by the range test instead of wrapping back into
    // it.
    int64_t r = static_cast<int64_t>(day) + n;
    if (r < 1 || r > last) {
        Error e = Error::make(EG_NUMOVERFLOW, op, "Numeric overflow: date out of range");
        throw e;
    }
    return Value::date(static_cast<int32_t>(r));
}

}  // namespace

void zero_divisor(const char* op, const Value& a, const Value& b) {
    Error e = Error::arg(op, {a, b}, "Zero divisor");
    // Replaces the general code of the argument error, so that a handler can tell division by zero
    // from a wrong operand kind.
    e.gencode = EG_ZERODIV;
    throw e;
}

Value add(const Value& a, const Value& b) {
    if (a.is_long() && b.is_long()) {
        // Widened before adding, so two large longs do not overflow: 2147483647 + 1 gives
        // 2147483648.
        int64_t r = static_cast<int64_t>(a.long_value()) + b.long_value();
        return Value(r);
    }
    if (a.is_number() && b.is_number()) return float_result(a.number_value() + b.number_value(), max_dec(a, b));
    if (a.is_string() && b.is_string()) return concat(a.string_value(), b.string_value());
    if (a.is_date() && b.is_number()) {
        // Day number 0 is returned unchanged. Without this test, 0 + 5 would become the real date
        // with day number 5.
        if (a.date_value() == 0) return a;
        return date_plus(a.date_value(), b.as_long("+"), "+");
    }
    if (a.is_number() && b.is_date()) {
        if (b.date_value() == 0) return b;
        return date_plus(b.date_value(), a.as_long("+"), "+");
    }
    arg_error("+", a, b);
}

Value sub(const Value& a, const Value& b) {
    if (a.is_long() && b.is_long()) {
        int64_t r = static_cast<int64_t>(a.long_value()) - b.long_value();
        return Value(r);
    }
    if (a.is_number() && b.is_number()) return float_result(a.number_value() - b.number_value(), max_dec(a, b));
    if (a.is_date() && b.is_date()) return Value(static_cast<int64_t>(a.date_value()) - b.date_value());
    if (a.is_date() && b.is_number()) {
        if (a.date_value() == 0) return a;
        // Widened before the sign changes, so that the smallest long can be negated too.
        return date_plus(a.date_value(), -static_cast<int64_t>(b.as_long("-")), "-");
    }
    if (a.is_string() && b.is_string()) {
        // The trailing blanks of the left move to the end of the result.
        std::string_view l = a.string_value();
        std::string_view lt = rtrim_view(l);
        std::string r(lt);
        r.append(b.string_value());
        // Keeps the total length equal to that of both operands: "ab  " - "cd" gives "abcd  ".
        r.append(l.size() - lt.size(), ' ');
        return Value(r);
    }
    arg_error("-", a, b);
}

Value mul(const Value& a, const Value& b) {
    if (a.is_long() && b.is_long()) {
        int64_t r = static_cast<int64_t>(a.long_value()) * b.long_value();
        return Value(r);
    }
    // The decimals add up as in written multiplication, up to 15: 2 and 3 decimals give 5.
    if (a.is_number() && b.is_number())
        return float_result(a.number_value() * b.number_value(), std::min(a.decimals() + b.decimals(), 15));
    arg_error("*", a, b);
}

Value div(const Value& a, const Value& b) {
    if (a.is_number() && b.is_number()) {
        double d = b.number_value();
        // Tested before dividing, since the infinite quotient would otherwise be reported as an
        // overflow. Two longs also divide as doubles, so 7 / 2 is 3.5.
        if (d == 0.0) zero_divisor("/", a, b);
        return float_result(a.number_value() / d, settings().decimals);
    }
    arg_error("/", a, b);
}

Value mod(const Value& a, const Value& b) {
    if (a.is_number() && b.is_number()) {
        if (b.number_value() == 0.0) zero_divisor("%", a, b);
        if (a.is_long() && b.is_long()) {
            // The remainder takes the sign of the left operand, as fmod does below: -7 % 3 is -1.
            int64_t r = static_cast<int64_t>(a.long_value()) % b.long_value();
            return Value(r);
        }
        return float_result(std::fmod(a.number_value(), b.number_value()), max_dec(a, b));
    }
    arg_error("%", a, b);
}

Value power(const Value& a, const Value& b) {
    if (a.is_number() && b.is_number())
        return float_result(std::pow(a.number_value(), b.number_value()), settings().decimals);
    arg_error("^", a, b);
}

Value neg(const Value& a) {
    if (a.is_long()) return Value(-static_cast<int64_t>(a.long_value()));
    if (a.is_float()) return Value::number(-a.float_value(), a.decimals(), a.width());
    Error e = Error::arg("-", {a});
    e.description = std::string("Argument error: - ") + kind_name(a.kind());
    throw e;
}

int compare_text(std::string_view a, std::string_view b, bool exact) noexcept {
    size_t la = a.size(), lb = b.size();
    size_t n = std::min(la, lb);
    // An empty view may hold a null pointer, which memcmp must not be given even for zero bytes.
    int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
    if (c != 0) return c < 0 ? -1 : 1;
    if (la == lb) return 0;
    // With equal common parts, the shorter text sorts first.
    if (exact) return la < lb ? -1 : 1;
    // Not exact: the comparison stops where the right text ends.
    return la > lb ? 0 : -1;
}

namespace {

// Compares identity, not contents. Both values must already be of the same kind, because only the
// kind of a is looked at.
bool same_reference(const Value& a, const Value& b) {
    switch (a.kind()) {
        case Kind::Array: return a.array_value().same(b.array_value());
        case Kind::Object: return a.object_value() == b.object_value();
        case Kind::Block: return a.block_value() == b.block_value();
        case Kind::Symbol: return a.symbol_value() == b.symbol_value();
        case Kind::Pointer: return a.pointer_value() == b.pointer_value();
        default: return false;
    }
}

bool equal_common(const Value& a, const Value& b) {
    // Comes before the kind test, so that a long and a float of the same value are equal.
    if (a.is_number() && b.is_number()) return a.number_value() == b.number_value();
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Kind::Nil: return true;
        case Kind::Date: return a.date_value() == b.date_value();
        case Kind::Logical: return a.logical_value() == b.logical_value();
        default: return same_reference(a, b);
    }
}

}  // namespace

bool equal(const Value& a, const Value& b) {
    if (a.is_string() && b.is_string()) {
        std::string_view x = a.string_value(), y = b.string_value();
        // Under the exact setting trailing blanks still do not count: "ab " equals "ab", while
        // "abc" no longer equals "ab".
        if (settings().exact) return rtrim_view(x) == rtrim_view(y);
        return compare_text(x, y, false) == 0;
    }
    return equal_common(a, b);
}

// Ignores the exact setting and compares strings in full, so "ab " and "ab" differ here.
bool exact_equal(const Value& a, const Value& b) {
    if (a.is_string() && b.is_string()) return a.string_value() == b.string_value();
    return equal_common(a, b);
}

// Returns a negative, zero or positive result; op serves only the error text. Kinds without an
// order, such as Nil or Array, raise an argument error even when both sides match.
int compare(const Value& a, const Value& b, const char* op) {
    if (a.is_number() && b.is_number()) {
        double x = a.number_value(), y = b.number_value();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (a.kind() == b.kind()) {
        switch (a.kind()) {
            case Kind::String: {
                std::string_view x = a.string_value(), y = b.string_value();
                if (settings().exact) return compare_text(rtrim_view(x), rtrim_view(y), true);
                return compare_text(x, y, false);
            }
            case Kind::Date: {
                int32_t x = a.date_value(), y = b.date_value();
                return x < y ? -1 : x > y ? 1 : 0;
            }
            case Kind::Logical: return static_cast<int>(a.logical_value()) - static_cast<int>(b.logical_value());
            case Kind::Symbol: {
                const std::string& x = a.symbol_value().name();
                const std::string& y = b.symbol_value().name();
                // Symbol names are compared in full whatever the exact setting is.
                return compare_text(x, y, true);
            }
            default: break;
        }
    }
    arg_error(op, a, b);
}

bool contains(const Value& a, const Value& b) {
    if (a.is_string() && b.is_string()) {
        std::string_view x = a.string_value(), y = b.string_value();
        // An empty text is contained in nothing, whereas find would report it at position 0.
        if (x.empty()) return false;
        return y.find(x) != std::string_view::npos;
    }
    arg_error("$", a, b);
}

}  // namespace rt
