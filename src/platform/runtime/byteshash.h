// A hash of a short text (a code or a key made of a few fields' bytes),
// taken eight bytes at a step; and the same as a transparent hasher for
// maps keyed by such texts and asked by their bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace rt {

inline size_t bytes_hash(std::string_view s) noexcept {
    uint64_t h = 0x9E3779B97F4A7C15ULL ^ s.size();
    uint64_t word = 0;
    if (s.size() >= 8) {
        // Whole words, then the last eight bytes (overlapping the words).
        for (size_t k = 0; k + 8 < s.size(); k += 8) {
            std::memcpy(&word, s.data() + k, 8);
            h = (h ^ word) * 0xFF51AFD7ED558CCDULL;
            h ^= h >> 32;
        }
        std::memcpy(&word, s.data() + s.size() - 8, 8);
    } else {
        for (size_t k = 0; k < s.size(); ++k) word |= uint64_t(static_cast<unsigned char>(s[k])) << (8 * k);
    }
    h = (h ^ word) * 0xC4CEB9FE1A85EC53ULL;
    return static_cast<size_t>(h ^ (h >> 29));
}

struct BytesHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return bytes_hash(s); }
};

}  // namespace rt
