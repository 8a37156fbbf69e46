/*
 * Converts text between code page 437 and Unicode, one character at a time, with UTF-8 and UTF-16
 * forms for whole strings. The whole-text functions all go through the two single-character
 * functions: bytes to Unicode index kHigh directly, while the way back searches a sorted copy of
 * it. Bytes below 128 bypass both tables. The only shared state is that sorted copy, built on
 * first use and constant afterwards, so calls need no setup or order.
 */
#include "platform/os/codepage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace os {

namespace {

// Bytes 128 to 255 of code page 437.
constexpr char16_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// (code point, byte) sorted by code point, for the way back.
const std::array<std::pair<char16_t, unsigned char>, 128>& reverse() {
    // Initialised once, on the first call; the language makes this safe even when several threads
    // arrive together.
    static const auto table = [] {
        std::array<std::pair<char16_t, unsigned char>, 128> t{};
        for (int i = 0; i < 128; ++i) t[static_cast<size_t>(i)] = {kHigh[i], static_cast<unsigned char>(128 + i)};
        // Pairs compare by code point first, which is the order the binary search in
        // unicode_to_cp437 depends on.
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

// Appends c as one to four bytes: the lead byte carries the length and top bits, each following
// byte six more. U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void put_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char32_t cp437_to_unicode(unsigned char b) { return b < 128 ? static_cast<char32_t>(b) : kHigh[b - 128]; }

unsigned char unicode_to_cp437(char32_t c) {
    if (c < 128) return static_cast<unsigned char>(c);
    // The table holds 16-bit values, so nothing larger can match; leaving here also keeps the
    // narrowing below lossless.
    if (c > 0xFFFF) return 0;
    const auto& t = reverse();
    // Byte 0 sorts before every stored byte (128 to 255), so the search lands on the entry for c
    // itself if there is one. U+00E9 finds byte 130.
    auto it = std::lower_bound(t.begin(), t.end(), std::pair<char16_t, unsigned char>{static_cast<char16_t>(c), 0});
    return it != t.end() && it->first == c ? it->second : 0;
}

std::string cp437_to_utf8(std::string_view bytes) {
    std::string out;
    // Only a starting size: bytes from 128 up take two or three UTF-8 bytes, and the string grows
    // as needed.
    out.reserve(bytes.size());
    for (char ch : bytes) put_utf8(out, cp437_to_unicode(static_cast<unsigned char>(ch)));
    return out;
}

std::string utf8_to_cp437(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        char32_t c = 0;
        // The lead byte's top bits give the sequence length; 0 marks a byte that cannot start one,
        // such as a stray continuation byte.
        size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // Checked before any continuation byte is read, so a sequence cut off at the end of the
        // text never indexes past it.
        bool ok = len > 0 && i + len <= s.size();
        if (ok) {
            c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
            for (size_t k = 1; k < len && ok; ++k) {
                unsigned char cb = static_cast<unsigned char>(s[i + k]);
                ok = (cb & 0xC0) == 0x80;
                c = (c << 6) | (cb & 0x3F);
            }
        }
        if (!ok) {
            out += '?';
            // Skips one byte, not the whole expected length, so a valid character after a broken
            // lead survives: 0xC3 0x41 becomes "?A".
            ++i;
            continue;
        }
        i += len;
        unsigned char m = unicode_to_cp437(c);
        // A result of 0 means "no byte" except for U+0000 itself, so testing c keeps embedded zero
        // characters from turning into '?'.
        out += (m || c == 0) ? static_cast<char>(m) : '?';
    }
    return out;
}

std::u16string cp437_to_utf16(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    // Every code point in the page fits in 16 bits, so one byte always gives exactly one unit.
    for (char ch : bytes) out += static_cast<char16_t>(cp437_to_unicode(static_cast<unsigned char>(ch)));
    return out;
}

std::string utf16_to_cp437(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        if (c >= 0xD800 && c <= 0xDFFF) {
            // A pair stands for one character beyond the code page's reach.
            if (c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) ++i;
            out += '?';
            continue;
        }
        unsigned char m = unicode_to_cp437(c);
        out += (m || c == 0) ? static_cast<char>(m) : '?';
    }
    return out;
}

}  // namespace os
