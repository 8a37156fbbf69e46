#include "platform/runtime/libargs.h"

#include <cmath>

#include "platform/runtime/error.h"

namespace rt::lib {

std::string kind_of(const Value& v) { return kind_name(v.kind()); }

void arg_error(const char* fn, Args a, int argnum, const std::string& why) {
    Error e = Error::arg(fn, a);
    e.argnum = argnum;
    std::string d = "Argument error: ";
    d += fn;
    if (argnum > 0) d += ": argument " + std::to_string(argnum);
    d += " " + why;
    e.description = std::move(d);
    if (argnum > 0 && static_cast<size_t>(argnum) <= a.size()) e.argtype = a[static_cast<size_t>(argnum - 1)].kind();
    throw e;
}

void api_error(const char* fn, const std::string& why) {
    throw Error::make(EG_ARG, fn, std::string("Argument error: ") + fn + ": " + why);
}

void wrong_kind(const char* fn, Args a, size_t i, Kind wanted, const char* wanted_text) {
    Error e = Error::arg(fn, a);
    e.argnum = static_cast<int>(i + 1);
    e.argtype = a[i].kind();
    e.argtypereq = wanted;
    e.description = std::string("Argument error: ") + fn + ": argument " + std::to_string(i + 1) + " must be " +
                    wanted_text + ", " + kind_of(a[i]) + " given";
    throw e;
}

double need_number(const char* fn, Args a, size_t i) {
    if (!a[i].is_number()) wrong_kind(fn, a, i, Kind::Float, "a number");
    double d = a[i].number_value();
    if (!std::isfinite(d)) arg_error(fn, a, static_cast<int>(i + 1), "is not a finite number");
    return d;
}

int64_t need_int(const char* fn, Args a, size_t i) {
    if (a[i].is_long()) return a[i].long_value();
    double d = std::trunc(need_number(fn, a, i));
    if (!(d >= -9.0e15 && d <= 9.0e15)) arg_error(fn, a, static_cast<int>(i + 1), "is out of range");
    return static_cast<int64_t>(d);
}

int64_t opt_int(const char* fn, Args a, size_t i, int64_t dflt) {
    return a[i].is_nil() ? dflt : need_int(fn, a, i);
}

bool opt_logical(const char* fn, Args a, size_t i, bool dflt) {
    if (a[i].is_nil()) return dflt;
    if (!a[i].is_logical()) wrong_kind(fn, a, i, Kind::Logical, "a logical");
    return a[i].logical_value();
}

Array need_array(const char* fn, Args a, size_t i) {
    if (!a[i].is_array()) wrong_kind(fn, a, i, Kind::Array, "an array");
    return a[i].array_value();
}

int64_t need_count(const char* fn, Args a, size_t i, int64_t max) {
    int64_t n = need_int(fn, a, i);
    if (n < 0) arg_error(fn, a, static_cast<int>(i + 1), "must not be negative (" + std::to_string(n) + ")");
    if (n > max)
        arg_error(fn, a, static_cast<int>(i + 1),
                  "is too large (" + std::to_string(n) + ", at most " + std::to_string(max) + ")");
    return n;
}

int64_t need_length(const char* fn, Args a, size_t i, int64_t max) {
    int64_t n = need_int(fn, a, i);
    if (n < 0) return 0;
    if (n > max)
        arg_error(fn, a, static_cast<int>(i + 1),
                  "is too large (" + std::to_string(n) + ", at most " + std::to_string(max) + ")");
    return n;
}

int64_t opt_count(const char* fn, Args a, size_t i, int64_t dflt, int64_t max) {
    return a[i].is_nil() ? dflt : need_count(fn, a, i, max);
}

char opt_fill(const char* fn, Args a, size_t i, char dflt) {
    if (a[i].is_nil()) return dflt;
    std::string_view s = need_string(fn, a, i);
    return s.empty() ? dflt : s[0];
}

void check_length(const char* fn, int64_t n) {
    if (n > kMaxStringBytes) {
        Error e = Error::make(EG_ARG, fn,
                              std::string("Argument error: ") + fn + ": the result would be " + std::to_string(n) +
                                  " bytes long, more than the limit of " + std::to_string(kMaxStringBytes));
        throw e;
    }
    // A text being built for a run of stored texts fits in what is left of
    // its budget before it is built on (budget.h).
    if (n > 0) budget::weigh(static_cast<size_t>(n));
}

}  // namespace rt::lib
