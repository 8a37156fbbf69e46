// Argument checks shared by the runtime library's functions. Every check
// failure is an argument error (general code EG_ARG) whose operation is the
// function's name and whose description says which argument was wrong and
// why, so that a bad call in a stored expression never crashes and never
// asks for an enormous allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace rt::lib {

// Limits of what one call may build. A text longer than 256 MB or an array
// of more than 16 million elements (256 MB of values) is refused with an
// argument error: no stored expression of the program needs more, and a
// wrong count (a negative number read as huge, a width typed with too many
// digits) must not exhaust the machine.
constexpr int64_t kMaxStringBytes = int64_t(1) << 28;
constexpr int64_t kMaxArrayItems = int64_t(1) << 24;
// Widths of number texts (STR, STRZERO, pictures) and their decimals.
constexpr int kMaxNumberWidth = 255;
constexpr int kMaxNumberDecimals = 30;

// Raises the argument error of function fn; argnum is 1-based (0: the call
// as a whole).
[[noreturn]] void arg_error(const char* fn, Args a, int argnum, const std::string& why);

// The argument error of a C++ entry point that has no argument list at hand.
[[noreturn]] void api_error(const char* fn, const std::string& why);

// The argument error for argument i (0-based) of a kind other than wanted.
[[noreturn]] void wrong_kind(const char* fn, Args a, size_t i, Kind wanted, const char* wanted_text);

// Argument i (0-based) read as a kind; NIL is an error unless a default is given.
inline std::string_view need_string(const char* fn, Args a, size_t i) {
    if (!a[i].is_string()) wrong_kind(fn, a, i, Kind::String, "a string");
    return a[i].string_value();
}
double need_number(const char* fn, Args a, size_t i);
// A number truncated toward zero.
int64_t need_int(const char* fn, Args a, size_t i);
int64_t opt_int(const char* fn, Args a, size_t i, int64_t dflt);
inline int32_t need_date(const char* fn, Args a, size_t i) {
    if (!a[i].is_date()) wrong_kind(fn, a, i, Kind::Date, "a date");
    return a[i].date_value();
}
bool opt_logical(const char* fn, Args a, size_t i, bool dflt);
Array need_array(const char* fn, Args a, size_t i);

// A count or length: a whole number from 0 to max.
int64_t need_count(const char* fn, Args a, size_t i, int64_t max = kMaxStringBytes);
int64_t opt_count(const char* fn, Args a, size_t i, int64_t dflt, int64_t max = kMaxStringBytes);
// A length or count of the text functions (PADL, SUBSTR, SPACE, ...): a
// whole number up to max, a negative one read as 0 (widths worked out in
// stored print lines can go below zero and give the empty text).
int64_t need_length(const char* fn, Args a, size_t i, int64_t max = kMaxStringBytes);

// The first byte of a fill-character argument; dflt when NIL or "".
char opt_fill(const char* fn, Args a, size_t i, char dflt = ' ');

// Refuses a result text longer than the limit, or than what a run of
// stored texts charged now has left (the run's memory error).
void check_length(const char* fn, int64_t n);

// Description of an argument's kind for error texts ("STRING", "NIL", ...).
std::string kind_of(const Value& v);

}  // namespace rt::lib
