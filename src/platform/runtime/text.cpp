#include "platform/runtime/text.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/runtime/settings.h"
#include "platform/runtime/value.h"

namespace rt {

std::string_view rtrim_view(std::string_view s) noexcept {
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

std::string_view ltrim_view(std::string_view s) noexcept {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

std::string_view trim_view(std::string_view s) noexcept { return ltrim_view(rtrim_view(s)); }

namespace {

__extension__ typedef unsigned __int128 u128;

int bit_width(u128 v) noexcept {
    uint64_t high = static_cast<uint64_t>(v >> 64);
    return high ? 64 + std::bit_width(high) : std::bit_width(static_cast<uint64_t>(v));
}

// |x| = m * 2^e exactly, with 2^e one unit in the last place of x.
struct Binary {
    uint64_t m;
    int e;
};

Binary binary_of(double ax) noexcept {
    uint64_t bits = std::bit_cast<uint64_t>(ax);
    int biased = static_cast<int>(bits >> 52 & 0x7ff);
    uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
    if (biased == 0) return {fraction, -1074};  // zero and the subnormals
    return {fraction | uint64_t(1) << 52, biased - 1075};
}

constexpr uint64_t pow10(int n) noexcept {
    uint64_t r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

// Powers of ten that doubles hold exactly.
constexpr double kPow10Double[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 5^0 to 5^30.
struct Pow5 {
    u128 p[31];
    constexpr Pow5() : p() {
        p[0] = 1;
        for (int i = 1; i < 31; ++i) p[i] = p[i - 1] * 5;
    }
};
constexpr Pow5 kPow5;

// Units in the last place within which a half below the value counts as
// reached. A number typed with at most fifteen significant digits lies at
// least four units away from any other such half, so it keeps rounding as
// its text says.
constexpr unsigned kHalfAllowance = 3;

// Halves of at most fifteen significant digits: those above a whole part q
// below 10^14.
constexpr u128 kAllowanceLimit = pow10(14);

// q + rem / den (rem < den <= 2^125) rounded to a whole number: halves go
// up, and so does a value within `slack` below a half the allowance covers.
u128 round_quotient(u128 q, u128 rem, u128 den, u128 slack) noexcept {
    if (2 * rem >= den) return q + 1;
    if (q < kAllowanceLimit && 2 * (rem + slack) >= den) return q + 1;
    return q;
}

// |x| * 10^dec rounded to a whole number n (the rounded value is n / 10^dec,
// or n * 10^-dec for dec below 0). False when n would not fit; |x| * 10^dec
// is then whole already, and x stands as it is.
bool scaled_round(double ax, int dec, u128& n) noexcept {
    Binary b = binary_of(ax);
    if (b.m == 0) {
        n = 0;
        return true;
    }
    if (dec >= 0) {
        // |x| * 10^dec = m * 5^dec * 2^(e + dec), all in units of 2^(e + dec).
        u128 p5 = kPow5.p[dec];
        u128 a = b.m * p5;  // below 2^123 for dec up to 30
        int s = b.e + dec;
        if (s >= 0) {
            if (s > 127 - bit_width(a)) return false;
            n = a << s;
            return true;
        }
        int t = -s;
        if (t > 124) {  // below a quarter of the last decimal's unit
            n = 0;
            return true;
        }
        u128 den = u128(1) << t;
        n = round_quotient(a >> t, a & (den - 1), den, kHalfAllowance * p5);
        return true;
    }
    // |x| / 10^k, in units of 2^e on both sides when e is negative.
    u128 p10 = pow10(-dec);
    if (b.e >= 0) {
        if (b.e > 127 - 54) return false;
        u128 a = u128(b.m) << b.e;
        n = round_quotient(a / p10, a % p10, p10, u128(kHalfAllowance) << b.e);
        return true;
    }
    if (-b.e > 127 - 51) {  // far below half of 10^k
        n = 0;
        return true;
    }
    u128 den = p10 << -b.e;
    n = round_quotient(b.m / den, b.m % den, den, kHalfAllowance);
    return true;
}

// The decimal digits of n (at most 39).
size_t whole_digits(u128 n, char* out) {
    char* end = n <= UINT64_MAX ? fmt::format_to(out, FMT_COMPILE("{}"), static_cast<uint64_t>(n))
                                : fmt::format_to(out, "{}", n);
    return static_cast<size_t>(end - out);
}

void fill_zeros(char* out, size_t n) {
    for (size_t i = 0; i < n; ++i) out[i] = '0';
}

}  // namespace

double round_half_away(double x, int d) noexcept {
    if (!std::isfinite(x) || x == 0.0) return x;
    d = std::clamp(d, -15, 30);
    u128 n;
    if (!scaled_round(std::fabs(x), d, n)) return x;
    if (n == 0) return 0.0;
    double r;
    if (n < (u128(1) << 53) && d <= 22) {
        // One correctly rounded operation on exact operands.
        double whole = static_cast<double>(static_cast<uint64_t>(n));
        r = d >= 0 ? whole / kPow10Double[d] : whole * kPow10Double[-d];
    } else {
        char buf[48];
        size_t len = whole_digits(n, buf);
        buf[len++] = 'e';
        len += static_cast<size_t>(fmt::format_to(buf + len, "{}", -d) - (buf + len));
        std::from_chars(buf, buf + len, r);
    }
    return std::copysign(r, x);
}

size_t number_chars(double x, int dec, char* out) {
    dec = std::clamp(dec, 0, 30);
    char* p = out;
    double ax = std::fabs(x);
    u128 n;
    if (!scaled_round(ax, dec, n)) {
        // Too large for n, and with no digits beyond dec decimals: the
        // exact digits need no rounding.
        if (x < 0) *p++ = '-';
        p = fmt::format_to(p, "{:.{}f}", ax, dec);
        return static_cast<size_t>(p - out);
    }
    if (x < 0 && n != 0) *p++ = '-';
    char digits[48];
    size_t len = whole_digits(n, digits);
    size_t frac = static_cast<size_t>(dec);
    if (len > frac) {
        copy_bytes(p, digits, len - frac);
        p += len - frac;
    } else {
        *p++ = '0';
    }
    if (frac > 0) {
        *p++ = '.';
        if (len < frac) {
            fill_zeros(p, frac - len);
            p += frac - len;
        }
        size_t shown = std::min(len, frac);
        copy_bytes(p, digits + len - shown, shown);
        p += shown;
    }
    return static_cast<size_t>(p - out);
}

std::string format_number(double x, int width, int dec) {
    if (!std::isfinite(x)) return width > 0 ? std::string(static_cast<size_t>(width), '*') : std::string("*");
    char buf[kNumberCharsMax];
    size_t len = number_chars(x, dec, buf);
    if (width <= 0) return std::string(buf, len);
    size_t w = static_cast<size_t>(width);
    if (len > w) return std::string(w, '*');
    std::string s(w, ' ');
    copy_bytes(s.data() + (w - len), buf, len);
    return s;
}

std::string default_number_text(const Value& v) {
    int dec = v.decimals();
    int width = v.width();
    if (width == 0) {
        width = settings().digits;
        if (dec > 0) width += dec + 1;
    }
    return format_number(v.number_value(), width, dec);
}

}  // namespace rt

// ---- The general value-to-text form -------------------------------------------

#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"

namespace rt {

// Numbers give their default number text, dates their text in the current
// format, logicals ".T." / ".F.", NIL "NIL", symbols their name, arrays
// "{[n]}", objects "{(CLASSNAME)}", code blocks their text.
std::string Value::to_text() const {
    switch (kind()) {
        case Kind::Nil: return "NIL";
        case Kind::Long:
        case Kind::Float: return default_number_text(*this);
        case Kind::Date: return dtoc(u_.l);
        case Kind::String: return std::string(string_value());
        case Kind::Logical: return u_.b ? ".T." : ".F.";
        case Kind::Symbol: return symbol_value().name();
        case Kind::Array: return "{[" + std::to_string(u_.a->items.size()) + "]}";
        case Kind::Object: return "{(" + u_.o->class_name().name() + ")}";
        case Kind::Block: return u_.cb->text().empty() ? std::string("{|| ... }") : u_.cb->text();
        case Kind::Pointer: {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%p", u_.p);
            return buf;
        }
    }
    return {};
}

}  // namespace rt
