// Number functions (ROUND, INT, ABS, MAX, MOD, the chart geometry and
// RAND) and the number texts STR, STRZERO, VAL and TRANSFORM.
#include <cmath>
#include <random>

#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/libargs.h"
#include "platform/runtime/library.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"

namespace rt {

namespace {

using namespace rt::lib;

// A float result with the default decimals; an infinite or undefined result
// is the numeric overflow error of the function.
Value float_value(const char* fn, Args a, double d, int dec = -1) {
    // Catches infinity and NaN alike; EXP(1000), for instance, ends here. The error starts as an
    // argument error so that it carries the function and its arguments, and then gets the overflow
    // code.
    if (!std::isfinite(d)) {
        Error e = Error::arg(fn, a, std::string("Numeric overflow: ") + fn);
        e.gencode = EG_NUMOVERFLOW;
        throw e;
    }
    // Negative zero compares equal to 0.0 and is replaced by it, so no minus sign can show up on a
    // zero.
    return Value::number(d == 0.0 ? 0.0 : d, dec < 0 ? settings().decimals : dec);
}

// A whole number: a long when it fits, else a float without decimals.
Value whole(double d) {
    // Both limits are exact as doubles, so the cast cannot overflow: 2147483647 stays a long and
    // 2147483648 becomes a float.
    if (d >= INT32_MIN && d <= INT32_MAX) return Value(static_cast<int32_t>(d));
    return Value::number(d, 0);
}

Value fn_round(Args a) {
    double x = need_number("ROUND", a, 0);
    int64_t d = need_int("ROUND", a, 1);
    if (d < -15 || d > 15) arg_error("ROUND", a, 2, "must be from -15 to 15 (" + std::to_string(d) + ")");
    // A negative count rounds to the left of the point, so ROUND(1234, -2) gives 1200, and such
    // results show no decimals.
    return Value::number(round_half_away(x, static_cast<int>(d)), d > 0 ? static_cast<int>(d) : 0);
}

// INT and INTEGER cut towards zero, so -3.9 gives -3; FLOOR gives -4 and CEIL -3.
Value fn_int(Args a) { return whole(std::trunc(need_number("INT", a, 0))); }
Value fn_integer(Args a) { return whole(std::trunc(need_number("INTEGER", a, 0))); }
Value fn_floor(Args a) { return whole(std::floor(need_number("FLOOR", a, 0))); }
Value fn_ceil(Args a) { return whole(std::ceil(need_number("CEIL", a, 0))); }

Value fn_abs(Args a) {
    // Called only for its check of the kind; the value itself is read below according to its kind.
    need_number("ABS", a, 0);
    const Value& v = a[0];
    // Widened first, because the absolute value of -2147483648 does not fit in 32 bits.
    if (v.is_long()) return Value(std::abs(static_cast<int64_t>(v.long_value())));
    // The float keeps its own decimals and width instead of taking the default ones.
    return Value::number(std::fabs(v.float_value()), v.decimals(), v.width());
}

Value min_max(const char* fn, Args a, bool want_max) {
    const Value& x = a[0];
    const Value& y = a[1];
    // A long and a float may be mixed; otherwise both arguments must be of the same kind.
    bool comparable = (x.is_number() && y.is_number()) || (x.is_date() && y.is_date()) ||
                      (x.is_string() && y.is_string());
    if (!comparable) {
        // Decides which argument to blame: the first if its kind is never allowed, else the second
        // for not matching it.
        if (!(x.is_number() || x.is_date() || x.is_string()))
            arg_error(fn, a, 1, "must be a number, date or string, " + kind_of(x) + " given");
        arg_error(fn, a, 2, "must be of the kind of argument 1 (" + kind_of(x) + "), " + kind_of(y) + " given");
    }
    int c = compare(x, y, fn);
    // Answers one of the arguments as it is, with its kind and decimals. On a tie the first wins,
    // so MAX(1, 1.0) is the long 1.
    return (want_max ? c >= 0 : c <= 0) ? x : y;
}

Value fn_max(Args a) { return min_max("MAX", a, true); }
Value fn_min(Args a) { return min_max("MIN", a, false); }

// MOD: the remainder with the sign of the divisor; a zero divisor is the
// error of the % operator.
Value fn_mod(Args a) {
    double x = need_number("MOD", a, 0);
    double y = need_number("MOD", a, 1);
    // Must come before fmod, which gives NaN for a zero divisor.
    if (y == 0.0) zero_divisor("MOD", a[0], a[1]);
    double r = std::fmod(x, y);
    // fmod takes the sign of the dividend, so the divisor is added when the signs differ: for -7
    // and 3 it gives -1, then -1 + 3 = 2. For 7 and -3 it gives 1, then 1 - 3 = -2. A zero
    // remainder stays zero.
    if (r != 0.0 && ((r < 0) != (y < 0))) r += y;
    if (a[0].is_long() && a[1].is_long()) return whole(r);
    return float_value("MOD", a, r, std::max(a[0].decimals(), a[1].decimals()));
}

Value fn_sqrt(Args a) {
    double x = need_number("SQRT", a, 0);
    // Checked ahead of the root, so the caller gets an argument error and not the overflow error
    // that NaN would bring.
    if (x < 0) arg_error("SQRT", a, 1, "must not be negative");
    return float_value("SQRT", a, std::sqrt(x));
}

Value fn_exp(Args a) { return float_value("EXP", a, std::exp(need_number("EXP", a, 0))); }

Value fn_log(Args a) {
    double x = need_number("LOG", a, 0);
    // Zero is refused as well, since its logarithm is minus infinity.
    if (x <= 0) arg_error("LOG", a, 1, "must be above zero");
    return float_value("LOG", a, std::log(x));
}

// The angle is in radians, as for the other trigonometric functions here.
Value fn_sin(Args a) { return float_value("SIN", a, std::sin(need_number("SIN", a, 0))); }
Value fn_cos(Args a) { return float_value("COS", a, std::cos(need_number("COS", a, 0))); }
Value fn_tan(Args a) { return float_value("TAN", a, std::tan(need_number("TAN", a, 0))); }
Value fn_atan(Args a) { return float_value("ATAN", a, std::atan(need_number("ATAN", a, 0))); }
Value fn_pi(Args a) { return float_value("PI", a, 3.14159265358979323846); }

// RAND([seed]): a number from 0 up to (not including) 1. A seed restarts
// the thread's sequence from it, so the same seed gives the same number.
Value fn_rand(Args a) {
    // Each thread has its own generator, seeded from the system at the thread's first call, so
    // threads neither share a sequence nor need a lock.
    thread_local std::mt19937_64 gen{std::random_device{}()};
    // Seeding comes before the draw, so RAND(5) answers the first number of that sequence and
    // plain RAND() calls continue it. A negative seed wraps to a large unsigned one and stays
    // repeatable.
    if (a.has(0)) gen.seed(static_cast<uint64_t>(need_int("RAND", a, 0)));
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    return float_value("RAND", a, dist(gen));
}

// ---- Number texts -------------------------------------------------------------

int width_arg(const char* fn, Args a, size_t i) {
    int64_t w = need_int(fn, a, i);
    // The range is checked on the 64-bit value before it is narrowed. The index i counts from 0,
    // the position in the message from 1.
    if (w < 1 || w > kMaxNumberWidth) arg_error(fn, a, static_cast<int>(i + 1), "must be from 1 to 255 (" + std::to_string(w) + ")");
    return static_cast<int>(w);
}

int decimals_arg(const char* fn, Args a, size_t i) {
    int64_t d = need_int(fn, a, i);
    if (d < 0 || d > kMaxNumberDecimals) arg_error(fn, a, static_cast<int>(i + 1), "must be from 0 to 30 (" + std::to_string(d) + ")");
    return static_cast<int>(d);
}

// Width and decimals of STR and STRZERO: STR(n) the default text, STR(n, w)
// whole units, STR(n, , d) the default integer positions with d decimals.
std::string number_text(const char* fn, Args a) {
    need_number(fn, a, 0);
    // Arguments left out read as NIL, so STR(n) and STR(n, NIL, NIL) both come here.
    if (a[1].is_nil() && a[2].is_nil()) return str(a[0]);
    int d = a[2].is_nil() ? 0 : decimals_arg(fn, a, 2);
    // The point takes a position of its own: with 10 digits and 2 decimals the width is 10 + 2 + 1
    // = 13, and without decimals it is 10.
    int w = a[1].is_nil() ? settings().digits + (d > 0 ? d + 1 : 0) : width_arg(fn, a, 1);
    return str(a[0], w, d);
}

Value fn_str(Args a) { return Value(number_text("STR", a)); }

Value fn_strzero(Args a) {
    need_number("STRZERO", a, 0);
    // Starts from the value's own decimals, which hold only when neither width nor decimals are
    // given.
    int d = a[2].is_nil() ? a[0].decimals() : decimals_arg("STRZERO", a, 2);
    int w;
    if (!a[1].is_nil()) {
        w = width_arg("STRZERO", a, 1);
        // A width alone means whole units, as in STR, so the value's own decimals are dropped.
        if (a[2].is_nil()) d = 0;
    } else {
        // With neither given, the width is that of the default text, padding included; the next
        // line replaces it when decimals are given.
        w = static_cast<int>(str(a[0]).size());
        if (!a[2].is_nil()) w = settings().digits + (d > 0 ? d + 1 : 0);
    }
    // Decimals taken from the value have not passed decimals_arg, so the upper limit is applied to
    // them here.
    if (d > kMaxNumberDecimals) d = kMaxNumberDecimals;
    return Value(strzero(a[0], w, d));
}

Value fn_val(Args a) { return val(need_string("VAL", a, 0)); }

Value fn_transform(Args a) {
    const Value& v = a[0];
    if (!(v.is_number() || v.is_string() || v.is_date() || v.is_logical()))
        arg_error("TRANSFORM", a, 1, "must be a number, string, date or logical, " + kind_of(v) + " given");
    // NIL is accepted as an empty picture, but the argument must be present, as TRANSFORM is
    // registered with exactly two.
    std::string_view picture = a[1].is_nil() ? std::string_view() : need_string("TRANSFORM", a, 1);
    return Value(transform(v, picture));
}

}  // namespace

namespace lib {

// Compares the registered function with fn_transform, so the answer is false when the name is not
// registered or leads to another function.
bool library_transform_in_use() {
    static const Symbol name("TRANSFORM");
    const Function* f = find_function(name);
    return f && f->fn == fn_transform;
}

// The minimum counts let the functions read a[0] and a[1] directly. STR and STRZERO need only the
// first and treat the others as NIL when left out.
void register_numbers() {
    register_function("ROUND", fn_round, 2, 2);
    register_function("INT", fn_int, 1, 1);
    register_function("INTEGER", fn_integer, 1, 1);
    register_function("FLOOR", fn_floor, 1, 1);
    register_function("CEIL", fn_ceil, 1, 1);
    register_function("ABS", fn_abs, 1, 1);
    register_function("MAX", fn_max, 2, 2);
    register_function("MIN", fn_min, 2, 2);
    register_function("MOD", fn_mod, 2, 2);
    register_function("SQRT", fn_sqrt, 1, 1);
    register_function("EXP", fn_exp, 1, 1);
    register_function("LOG", fn_log, 1, 1);
    register_function("SIN", fn_sin, 1, 1);
    register_function("COS", fn_cos, 1, 1);
    register_function("TAN", fn_tan, 1, 1);
    register_function("ATAN", fn_atan, 1, 1);
    register_function("PI", fn_pi, 0, 0);
    register_function("RAND", fn_rand, 0, 1);
    register_function("STR", fn_str, 1, 3);
    register_function("STRZERO", fn_strzero, 1, 3);
    register_function("VAL", fn_val, 1, 1);
    register_function("TRANSFORM", fn_transform, 2, 2);
}

}  // namespace lib

}  // namespace rt
