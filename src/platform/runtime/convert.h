// Conversions between rt::Value and C++ types, used where classes register
// typed members and methods for access by symbol. NIL converts to the empty
// value of the C++ type.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/runtime/value.h"

namespace rt {

// ---- Plain readings of a value, for code that takes what it is given ------

// The bytes of a string; empty for every other kind (NIL included).
inline std::string string_or_empty(const Value& v) {
    return v.is_string() ? std::string(v.string_value()) : std::string();
}
// The bytes of a string without the blanks at either end (alltrim); empty
// for every other kind.
std::string trimmed_string(const Value& v);
// The bytes of a string or the name of a symbol; empty for every other kind.
inline std::string string_or_name(const Value& v) {
    if (v.is_string()) return std::string(v.string_value());
    if (v.is_symbol()) return v.symbol_value().name();
    return std::string();
}
// The bytes of a string; NIL as the empty text; any other kind as the
// runtime shows it in messages (Value::to_text: ".T.", numbers in their
// display format, dates in the date format).
inline std::string string_or_text(const Value& v) {
    if (v.is_string()) return std::string(v.string_value());
    return v.is_nil() ? std::string() : v.to_text();
}
// The day number of a date; 0 (the empty date) for every other kind.
inline int32_t date_or_zero(const Value& v) noexcept { return v.is_date() ? v.date_value() : 0; }
// TRUE only for the logical TRUE; every other kind and NIL count as FALSE.
inline bool is_true(const Value& v) noexcept { return v.is_logical() && v.logical_value(); }

// ---- Typed members and methods ---------------------------------------------

template <class T, class = void>
struct Conv;

template <>
struct Conv<Value> {
    static Value to(const Value& v) { return v; }
    static Value from(const Value& v) { return v; }
};

template <>
struct Conv<bool> {
    static Value to(bool b) { return Value(b); }
    static bool from(const Value& v) { return v.is_nil() ? false : v.as_logical(); }
};

template <class T>
struct Conv<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Value to(T n) { return Value(n); }
    static T from(const Value& v) { return v.is_nil() ? T(0) : static_cast<T>(v.as_int()); }
};

template <>
struct Conv<double> {
    static Value to(double d) { return Value(d); }
    static double from(const Value& v) { return v.is_nil() ? 0.0 : v.as_number(); }
};

template <>
struct Conv<std::string> {
    static Value to(const std::string& s) { return Value(s); }
    static std::string from(const Value& v) { return v.is_nil() ? std::string() : std::string(v.as_string()); }
};

template <>
struct Conv<Symbol> {
    static Value to(Symbol s) { return Value(s); }
    static Symbol from(const Value& v) { return v.is_nil() ? Symbol() : v.as_symbol(); }
};

template <>
struct Conv<Array> {
    static Value to(const Array& a) { return Value(a); }
    static Array from(const Value& v) { return v.is_nil() ? Array() : v.as_array(); }
};

template <class T>
struct Conv<Ref<T>, std::enable_if_t<std::is_base_of_v<RefCounted, T>>> {
    static Value to(const Ref<T>& r) { return Value(r); }
    static Ref<T> from(const Value& v);
};

template <class T>
Value to_value(const T& x) {
    return Conv<std::decay_t<T>>::to(x);
}

template <class T>
std::decay_t<T> from_value(const Value& v) {
    return Conv<std::decay_t<T>>::from(v);
}

}  // namespace rt
