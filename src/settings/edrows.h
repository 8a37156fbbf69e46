// Shared machinery of the edition constants (included by their .cpp files
// only): a setting named by its settings object and member, read and
// written as a runtime value of its kind; the definition of one row of a
// setting group; and the building of a group's definition rows.
//
// A definition row is the seven-element array {row name, value for a new
// row, value to store, stored text, type letter, principal code, constants
// file name}. A group routine fills elements 2 to 4 with the setting's
// current value in its own kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/globalconst.h"
#include "platform/runtime/value.h"
#include "settings/knconst.h"
#include "settings/qxconst.h"
#include "settings/sysconst.h"

namespace settings::ed {

// The settings objects of the run. A missing object is a programming error
// reported as the runtime's "no variable" error.
SYSCONSTCLASS& sys();
KNCONSTCLASS& kn();
QXCONSTCLASS& qx();
GLOBALCONSTCLASS& glob();

// The kind of a setting: how its value is held and how a stored text
// turns back into it. Single is a decimal number held in single precision.
enum class Kind : uint8_t { Logic, Whole, Decimal, Single, Date, Text };

// A value of any kind made into the kind of a setting: logicals stay
// logicals (anything else FALSE), numbers are cut to whole numbers or kept
// with their decimals (anything else 0), texts stay texts (anything else
// the empty text), dates stay dates (anything else the empty date).
rt::Value coerce(Kind kind, const rt::Value& v);

// A setting: its kind and how to read and write it. get() gives the value
// in the setting's kind; set() takes a value of that kind (coerced).
struct Setting {
    Kind kind = Kind::Text;
    rt::Value (*get)() = nullptr;
    void (*set)(const rt::Value&) = nullptr;

    explicit operator bool() const { return get != nullptr; }
};

namespace detail {

template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using type = T;
};

template <class T>
constexpr Kind kind_of() {
    if constexpr (std::is_same_v<T, bool>)
        return Kind::Logic;
    else if constexpr (std::is_same_v<T, int32_t>)
        return Kind::Whole;
    else if constexpr (std::is_same_v<T, double>)
        return Kind::Decimal;
    else if constexpr (std::is_same_v<T, std::string>)
        return Kind::Text;
    else if constexpr (std::is_same_v<T, rt::Value>)
        return Kind::Date;  // the only settings held as values are dates
    else
        static_assert(std::is_same_v<T, bool>, "a setting of an unknown kind");
}

inline rt::Value to_value(bool b) { return rt::Value(b); }
inline rt::Value to_value(int32_t n) { return rt::Value(n); }
inline rt::Value to_value(double d) { return rt::Value(d); }
inline rt::Value to_value(const std::string& s) { return rt::Value(s); }
inline rt::Value to_value(const rt::Value& d) { return d.is_date() ? d : rt::Value::empty_date(); }

void from_value(bool& m, const rt::Value& v);
void from_value(int32_t& m, const rt::Value& v);
void from_value(double& m, const rt::Value& v);
void from_value(std::string& m, const rt::Value& v);
void from_value(rt::Value& m, const rt::Value& v);  // a date

}  // namespace detail

// A member of SYSCONSTCLASS as a setting, its kind taken from the member's
// type.
template <auto M>
constexpr Setting sys_setting() {
    using T = typename detail::MemberOf<decltype(M)>::type;
    return Setting{detail::kind_of<T>(), [] { return detail::to_value(sys().*M); },
                   [](const rt::Value& v) { detail::from_value(sys().*M, v); }};
}
// SCRATE: a decimal number held in single precision.
template <auto M>
constexpr Setting sys_single_setting() {
    return Setting{Kind::Single, [] { return rt::Value(sys().*M); },
                   [](const rt::Value& v) {
                       sys().*M = static_cast<double>(static_cast<float>(coerce(Kind::Decimal, v).number_value()));
                   }};
}
// A member of GLOBALCONSTCLASS (every member is a value) with the kind it holds.
template <auto M, Kind K>
constexpr Setting glob_setting() {
    return Setting{K, [] { return glob().*M; }, [](const rt::Value& v) { glob().*M = coerce(K, v); }};
}

#define ED_SYS(N) ::settings::ed::sys_setting<&SYSCONSTCLASS::N>()
#define ED_SYS_SINGLE(N) ::settings::ed::sys_single_setting<&SYSCONSTCLASS::N>()
#define ED_GLOB(N, K) ::settings::ed::glob_setting<&GLOBALCONSTCLASS::N, ::settings::ed::Kind::K>()

// The type letter of a kind: "L", "N", "D" or "S".
const char* letter_of(Kind kind);

// A stored value text read back in a kind: a logical is TRUE exactly for
// "T", a number is the number the text begins with (0 when none), a date
// the date in the program's date form (the empty date when none).
rt::Value read_text(Kind kind, std::string_view text);

// One row of a setting group: the row name and the setting its value is
// taken from; main_principal marks a setting stored once per company,
// under principal "1".
struct RowDef {
    const char* name;
    Setting setting;
    bool main_principal = false;
};

// A new definition row: {name, value x3, type letter, principal code, file}.
rt::Array make_row(std::string_view name, const rt::Value& value, std::string_view letter,
                   const std::string& pcode, const std::string& file);

// A new group: one definition row per RowDef, in order, with the principal
// code (or "1" for a main-principal row) and the constants file name.
rt::Array build_group(const RowDef* defs, size_t count, const std::string& pcode, const std::string& file);

template <size_t N>
rt::Array build_group(const RowDef (&defs)[N], const std::string& pcode, const std::string& file) {
    return build_group(defs, N, pcode, file);
}

// A seven-element copy of a definition row with elements 6 and 7 replaced.
rt::Array copy_row(const rt::Value& row, const std::string& pcode, const std::string& file);

}  // namespace settings::ed
