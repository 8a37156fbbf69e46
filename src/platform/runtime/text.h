// Text helpers of the runtime core: trimming, the decimal rounding rule and
// the number text that STR, TRANSFORM and table writes share.
#pragma once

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

// Rounds to d decimals (negative d rounds to tens, hundreds, ...), halves
// away from zero. A value lying within binary noise of a half is treated as
// the half, so 1.005 rounds to 1.01 as its decimal text says.
double round_half_away(double x, int d) noexcept;

// The number right-aligned in width with dec decimals, rounded; width
// asterisks when it does not fit. A width of 0 or less gives the text
// without padding.
std::string format_number(double x, int width, int dec);

// The default number text of a value (the text of STR with no width): a long
// in ten positions, a float in ten integer positions plus its decimals, a
// value read from a table in its field's width.
std::string default_number_text(const Value& v);

}  // namespace rt
