// Text helpers of the runtime core: trimming, the decimal rounding rule and
// the number text that STR, TRANSFORM and table writes share.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace rt {

class Value;

// Copies n bytes between places that do not overlap. Short copies (keys,
// field values) stay inline as two overlapping words instead of a call.
inline void copy_bytes(char* out, const char* in, size_t n) noexcept {
    if (n > 16) {
        std::memcpy(out, in, n);
    } else if (n >= 8) {
        uint64_t head, tail;
        std::memcpy(&head, in, 8);
        std::memcpy(&tail, in + n - 8, 8);
        std::memcpy(out, &head, 8);
        std::memcpy(out + n - 8, &tail, 8);
    } else if (n >= 4) {
        uint32_t head, tail;
        std::memcpy(&head, in, 4);
        std::memcpy(&tail, in + n - 4, 4);
        std::memcpy(out, &head, 4);
        std::memcpy(out + n - 4, &tail, 4);
    } else {
        for (size_t i = 0; i < n; ++i) out[i] = in[i];
    }
}

// Blanks for trimming are the space only (as the runtime's TRIM family).
std::string_view trim_view(std::string_view s) noexcept;
std::string_view rtrim_view(std::string_view s) noexcept;
std::string_view ltrim_view(std::string_view s) noexcept;

// Rounds to d decimals (negative d rounds to tens, hundreds, ...; d from
// -15 to 30), halves away from zero, and gives the double nearest the
// rounded decimal number. The rounding is exact on the value's binary
// digits, with one allowance: a half of at most fifteen significant digits
// (which binary cannot hold, such as 1.005 at two decimals) lying within
// three units in the last place above the value counts as reached, so
// 1.005, 2.675 and 0.575 * 100 round up as their decimal texts do.
double round_half_away(double x, int d) noexcept;

// An amount rounded to two decimals exactly as round_half_away(x, 2) rounds
// it (1.005 gives 1.01), the common case taken at once: an amount within a
// quarter of a cent of a whole number of cents, far from any half, is that
// number of cents. The one rounding of amounts to paise everywhere.
inline double round2(double x) noexcept {
    if (x == 0) return x;
    const double y = x * 100;
    if (std::fabs(y) < 0x1p40) {
        const double r = static_cast<double>(static_cast<int64_t>(y < 0 ? y - 0.5 : y + 0.5));
        if (std::fabs(y - r) <= 0.25) return r == 0 ? 0.0 : std::copysign(std::fabs(r) / 100, x);
    }
    return round_half_away(x, 2);
}

// The longest text number_chars writes: a sign, 309 integer digits, the
// point and 30 decimals.
constexpr size_t kNumberCharsMax = 344;

// The one writer of number texts: x (finite) rounded as round_half_away
// does at dec decimals (0 to 30) into out, which has room for
// kNumberCharsMax bytes. "-" when x is below zero and does not round to
// zero, the integer digits (at least one), then with dec above 0 the point
// and dec decimals; the digits are those of the exact binary value, so
// seventeen significant digits read back as the same double. Returns the
// length written.
size_t number_chars(double x, int dec, char* out);

// The number right-aligned in width with dec decimals (number_chars); width
// asterisks when it does not fit or is not finite. A width of 0 or less
// gives the text without padding.
std::string format_number(double x, int width, int dec);

// The default number text of a value (the text of STR with no width): a long
// in ten positions, a float in ten integer positions plus its decimals, a
// value read from a table in its field's width.
std::string default_number_text(const Value& v);

}  // namespace rt
