// The glyphs and advances of a font's code page characters, found once
// from Qt's own layout of each: a text whose every character Qt draws as
// one glyph of the font's first face needs no shaping to be measured or
// placed. A table is used only where it gives Qt's own width for a text
// of all those characters (else every text is left to Qt).
#pragma once

#include <QFont>
#include <QRawFont>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class QPaintDevice;

namespace qtgui {

struct GlyphTable {
    QRawFont raw;                        // the font's first face
    std::array<uint16_t, 256> glyph{};
    std::array<int32_t, 256> advance{};  // 1/64 device units
    std::array<bool, 256> alone{};
    bool usable = false;

    // The table of a font on a device (null: the screen). A page device's
    // tables are made once a process for each font, kind of device and
    // resolution.
    static GlyphTable of(const QFont& font, QPaintDevice* device);
    // Made anew from Qt's layout of the characters.
    static GlyphTable made(const QFont& font, QPaintDevice* device);
    // Whether every character of the text is one of the face's glyphs.
    bool covers(std::string_view s) const {
        if (!usable) return false;
        for (char c : s)
            if (!alone[static_cast<uint8_t>(c)]) return false;
        return true;
    }
    // The text's advance in 1/64 device units (covers() must hold).
    int64_t advance_of(std::string_view s) const {
        int64_t w = 0;
        for (char c : s) w += advance[static_cast<uint8_t>(c)];
        return w;
    }
    // The text's advance when covers() holds, else -1: both in one walk.
    int64_t advance_if_covered(std::string_view s) const {
        if (!usable) return -1;
        int64_t w = 0;
        for (char c : s) {
            const auto b = static_cast<uint8_t>(c);
            if (!alone[b]) return -1;
            w += advance[b];
        }
        return w;
    }
    // The width Qt's font metrics give: the advance rounded.
    static int rounded(int64_t advance64) { return static_cast<int>((advance64 + 32) >> 6); }
};

}  // namespace qtgui
