// The dialog face's bitmap strikes as faces of their own. Debian's
// fonts-wine keeps MS Sans Serif as one TrueType file with three embedded
// bitmap strikes (cells of 13, 16 and 20 pixels: 8, 10 and 12 points at 96
// dots per inch) and no bold; Qt takes only the first strike of such a file.
// So each strike is copied into a face of its own (the file's tables with
// an EBLC that lists that strike alone), and a bold face is made from each
// as the platform makes bold from a bitmap face: every glyph drawn a second
// time one pixel to the right, one pixel wider and one pixel further apart.
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/qt/qt_internal.h"

namespace qtgui {

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t u32(const Bytes& d, size_t at) {
    return static_cast<uint32_t>(d[at]) << 24 | static_cast<uint32_t>(d[at + 1]) << 16 |
           static_cast<uint32_t>(d[at + 2]) << 8 | d[at + 3];
}
uint16_t u16(const Bytes& d, size_t at) { return static_cast<uint16_t>(d[at] << 8 | d[at + 1]); }
void put32(Bytes& d, size_t at, uint32_t v) {
    d[at] = static_cast<uint8_t>(v >> 24), d[at + 1] = static_cast<uint8_t>(v >> 16);
    d[at + 2] = static_cast<uint8_t>(v >> 8), d[at + 3] = static_cast<uint8_t>(v);
}
void put16(Bytes& d, size_t at, uint16_t v) { d[at] = static_cast<uint8_t>(v >> 8), d[at + 1] = static_cast<uint8_t>(v); }
void add32(Bytes& d, uint32_t v) {
    d.resize(d.size() + 4);
    put32(d, d.size() - 4, v);
}
void add16(Bytes& d, uint16_t v) {
    d.resize(d.size() + 2);
    put16(d, d.size() - 2, v);
}

struct Malformed {};

// A range of the file that must lie inside it.
void need(const Bytes& d, size_t at, size_t n) {
    if (at > d.size() || n > d.size() - at) throw Malformed{};
}

// A glyph image of rows `width` pixels wide, each row beginning on a byte
// (byte_aligned) or all rows in one run of bits, emboldened: each pixel is
// set where it or its left neighbour was set, the rows one pixel wider.
Bytes embolden(const uint8_t* img, size_t size, int width, int height, bool byte_aligned) {
    auto bit = [&](size_t i) -> int {
        if (i / 8 >= size) throw Malformed{};
        return (img[i / 8] >> (7 - i % 8)) & 1;
    };
    const int out_width = width + 1;
    const size_t in_row = byte_aligned ? static_cast<size_t>((width + 7) / 8) * 8 : static_cast<size_t>(width);
    const size_t out_row = byte_aligned ? static_cast<size_t>((out_width + 7) / 8) * 8 : static_cast<size_t>(out_width);
    const size_t total = out_row * static_cast<size_t>(height);
    Bytes out((total + 7) / 8, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < out_width; ++x) {
            const size_t row = static_cast<size_t>(y) * in_row;
            const int on = (x < width && bit(row + static_cast<size_t>(x))) ||
                           (x > 0 && bit(row + static_cast<size_t>(x - 1)));
            if (!on) continue;
            const size_t o = static_cast<size_t>(y) * out_row + static_cast<size_t>(x);
            out[o / 8] = static_cast<uint8_t>(out[o / 8] | (1u << (7 - o % 8)));
        }
    return out;
}

// The name table with the subfamily (name 2) given as `style`.
Bytes renamed_style(const Bytes& name, const std::string& style) {
    if (name.size() < 6) throw Malformed{};
    Bytes out = name;
    const uint16_t count = u16(name, 2), strings = u16(name, 4);
    if (strings > out.size()) throw Malformed{};
    const size_t mac = out.size() - strings;
    out.insert(out.end(), style.begin(), style.end());
    const size_t wide = out.size() - strings;
    for (char c : style) out.push_back(0), out.push_back(static_cast<uint8_t>(c));
    if (out.size() - strings > 0xFFFF) throw Malformed{};
    for (uint16_t i = 0; i < count; ++i) {
        const size_t r = 6 + 12u * i;
        need(out, r, 12);
        if (u16(out, r + 6) != 2) continue;
        const bool unicode = u16(out, r) != 1;
        put16(out, r + 8, static_cast<uint16_t>(unicode ? 2 * style.size() : style.size()));
        put16(out, r + 10, static_cast<uint16_t>(unicode ? wide : mac));
    }
    return out;
}

// The face of one strike of the file, regular or made bold; nothing when
// the file is not laid out as expected.
std::optional<Bytes> strike_face(const Bytes& d, int strike, bool bold) {
    need(d, 0, 12);
    std::map<std::string, std::pair<size_t, size_t>> tables;
    const uint16_t ntables = u16(d, 4);
    for (uint16_t i = 0; i < ntables; ++i) {
        const size_t r = 12 + 16u * i;
        need(d, r, 16);
        const size_t off = u32(d, r + 8), len = u32(d, r + 12);
        need(d, off, len);
        tables[std::string(reinterpret_cast<const char*>(&d[r]), 4)] = {off, len};
    }
    if (!tables.count("EBLC") || !tables.count("EBDT")) return std::nullopt;
    const size_t eblc = tables["EBLC"].first, ebdt = tables["EBDT"].first;
    need(d, eblc, 8);
    if (strike < 0 || static_cast<uint32_t>(strike) >= u32(d, eblc + 4)) return std::nullopt;
    const size_t size_table = eblc + 8 + 48u * static_cast<size_t>(strike);
    need(d, size_table, 48);
    const size_t subtables = eblc + u32(d, size_table);
    const uint32_t nsub = u32(d, size_table + 8);
    Bytes images(d.begin() + static_cast<long>(ebdt), d.begin() + static_cast<long>(ebdt + 4));  // its version
    Bytes index_array, index_bodies;
    for (uint32_t j = 0; j < nsub; ++j) {
        const size_t a = subtables + 8u * j;
        need(d, a, 8);
        const uint16_t first = u16(d, a), last = u16(d, a + 2);
        if (last < first) throw Malformed{};
        const size_t h = subtables + u32(d, a + 4);
        need(d, h, 8);
        const uint16_t index_format = u16(d, h), image_format = u16(d, h + 2);
        const size_t image_data = ebdt + u32(d, h + 4);
        const size_t glyphs = static_cast<size_t>(last - first) + 1;
        Bytes body;
        add16(body, index_format);
        add16(body, image_format);
        add32(body, static_cast<uint32_t>(images.size()));
        if (index_format == 1 || index_format == 3) {
            // Offsets of each glyph's image (32 or 16 bits), one more than glyphs.
            const size_t step = index_format == 1 ? 4 : 2;
            need(d, h + 8, step * (glyphs + 1));
            auto offset = [&](size_t i) { return step == 4 ? u32(d, h + 8 + 4 * i) : u16(d, h + 8 + 2 * i); };
            std::vector<uint32_t> out_offsets{0};
            const size_t start = images.size();
            for (size_t i = 0; i < glyphs; ++i) {
                const size_t from = image_data + offset(i), to = image_data + offset(i + 1);
                if (to < from) throw Malformed{};
                need(d, from, to - from);
                if (to > from && bold) {
                    // Formats 1 and 2: small metrics, then the rows, by
                    // bytes (1) or as one run of bits (2).
                    if (image_format != 1 && image_format != 2) return std::nullopt;
                    need(d, from, 5);
                    const int height = d[from], width = d[from + 1];
                    images.push_back(static_cast<uint8_t>(height));
                    images.push_back(static_cast<uint8_t>(std::min(255, width + 1)));
                    images.push_back(d[from + 2]);
                    images.push_back(d[from + 3]);
                    images.push_back(static_cast<uint8_t>(std::min(255, d[from + 4] + 1)));
                    const Bytes e = embolden(&d[from + 5], to - from - 5, width, height, image_format == 1);
                    images.insert(images.end(), e.begin(), e.end());
                } else {
                    images.insert(images.end(), d.begin() + static_cast<long>(from), d.begin() + static_cast<long>(to));
                }
                out_offsets.push_back(static_cast<uint32_t>(images.size() - start));
            }
            for (uint32_t o : out_offsets) {
                if (index_format == 1) add32(body, o);
                else if (o > 0xFFFF) return std::nullopt;
                else add16(body, static_cast<uint16_t>(o));
            }
        } else if (index_format == 2) {
            // One image size and one set of big metrics for every glyph
            // (image format 5: bits only).
            need(d, h + 8, 12);
            const uint32_t size = u32(d, h + 8);
            Bytes metrics(d.begin() + static_cast<long>(h + 12), d.begin() + static_cast<long>(h + 20));
            need(d, image_data, size * glyphs);
            uint32_t out_size = size;
            if (bold) {
                if (image_format != 5) return std::nullopt;
                const int height = metrics[0], width = metrics[1];
                for (size_t i = 0; i < glyphs; ++i) {
                    const Bytes e = embolden(&d[image_data + i * size], size, width, height, false);
                    out_size = static_cast<uint32_t>(e.size());
                    images.insert(images.end(), e.begin(), e.end());
                }
                metrics[1] = static_cast<uint8_t>(std::min(255, width + 1));
                metrics[4] = static_cast<uint8_t>(std::min(255, metrics[4] + 1));
            } else {
                images.insert(images.end(), d.begin() + static_cast<long>(image_data),
                              d.begin() + static_cast<long>(image_data + size * glyphs));
            }
            add32(body, out_size);
            body.insert(body.end(), metrics.begin(), metrics.end());
        } else {
            return std::nullopt;
        }
        while (body.size() % 4) body.push_back(0);
        add16(index_array, first);
        add16(index_array, last);
        add32(index_array, static_cast<uint32_t>(8u * nsub + index_bodies.size()));
        index_bodies.insert(index_bodies.end(), body.begin(), body.end());
    }
    // The strike alone: its size table first in a new EBLC.
    Bytes new_eblc;
    add32(new_eblc, 0x20000);
    add32(new_eblc, 1);
    new_eblc.insert(new_eblc.end(), d.begin() + static_cast<long>(size_table),
                    d.begin() + static_cast<long>(size_table + 48));
    put32(new_eblc, 8, 8 + 48);
    put32(new_eblc, 12, static_cast<uint32_t>(index_array.size() + index_bodies.size()));
    if (bold) new_eblc[8 + 16 + 2] = static_cast<uint8_t>(std::min(255, new_eblc[8 + 16 + 2] + 1));  // widthMax
    new_eblc.insert(new_eblc.end(), index_array.begin(), index_array.end());
    new_eblc.insert(new_eblc.end(), index_bodies.begin(), index_bodies.end());

    std::map<std::string, Bytes> out;
    for (const auto& [tag, where] : tables) {
        if (tag == "EBSC") continue;  // scaling of the strikes left out
        out[tag] = Bytes(d.begin() + static_cast<long>(where.first),
                         d.begin() + static_cast<long>(where.first + where.second));
    }
    out["EBLC"] = std::move(new_eblc);
    out["EBDT"] = std::move(images);
    if (bold) {
        // Known as the bold of the same family.
        if (out.count("head") && out["head"].size() >= 46) put16(out["head"], 44, static_cast<uint16_t>(u16(out["head"], 44) | 1));
        if (out.count("OS/2") && out["OS/2"].size() >= 64) {
            Bytes& os2 = out["OS/2"];
            put16(os2, 4, 700);
            put16(os2, 62, static_cast<uint16_t>((u16(os2, 62) | 0x20) & ~0x40));
        }
        if (out.count("name")) out["name"] = renamed_style(out["name"], "Bold");
    }
    Bytes font;
    add32(font, 0x10000);
    add16(font, static_cast<uint16_t>(out.size()));
    add16(font, 0), add16(font, 0), add16(font, 0);
    size_t at = 12 + 16 * out.size();
    Bytes body;
    for (const auto& [tag, t] : out) {
        font.insert(font.end(), tag.begin(), tag.end());
        add32(font, 0);
        add32(font, static_cast<uint32_t>(at + body.size()));
        add32(font, static_cast<uint32_t>(t.size()));
        body.insert(body.end(), t.begin(), t.end());
        while (body.size() % 4) body.push_back(0);
    }
    font.insert(font.end(), body.begin(), body.end());
    return font;
}

}  // namespace

std::vector<QByteArray> bitmap_strike_faces(const QByteArray& file) {
    std::vector<QByteArray> out;
    const Bytes d(file.begin(), file.end());
    try {
        for (int strike = 0;; ++strike)
            for (bool bold : {false, true}) {
                std::optional<Bytes> f = strike_face(d, strike, bold);
                if (!f) return out;
                out.emplace_back(reinterpret_cast<const char*>(f->data()), static_cast<qsizetype>(f->size()));
            }
    } catch (const Malformed&) {
        out.clear();
    }
    return out;
}

}  // namespace qtgui
