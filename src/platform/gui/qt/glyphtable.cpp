#include "platform/gui/qt/glyphtable.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QTextLayout>
#include <cmath>
#include <map>
#include <mutex>

#include "platform/gui/qt/qt_internal.h"

namespace qtgui {

namespace {

QList<QGlyphRun> runs_of(const QString& text, const QFont& font, QPaintDevice* device) {
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// A text in which each ordered pair of the characters follows one
// another exactly once (a de Bruijn sequence of order two, made cyclic
// whole by its first character at the end): every pair laid out once, in
// about half the length of the pairs one after another.
std::string every_pair_once(const std::string& chars) {
    const size_t k = chars.size();
    std::string out;
    if (k == 0) return out;
    out.reserve(k * k + 1);
    // The Lyndon words of length one or two in order: a, then a b for each
    // b after a.
    for (size_t a = 0; a < k; ++a) {
        out += chars[a];
        for (size_t b = a + 1; b < k; ++b) {
            out += chars[a];
            out += chars[b];
        }
    }
    out += chars[0];
    return out;
}

QString face_of(const QRawFont& raw) {
    return raw.familyName() + QLatin1Char('|') + raw.styleName() + QLatin1Char('|') +
           QString::number(static_cast<int>(raw.weight())) + QLatin1Char('|') + QString::number(raw.style()) +
           QLatin1Char('|') + QString::number(raw.pixelSize());
}

// The tables made for fonts on page devices, kept for the process: every
// print job opens its fonts anew, and laying out each character and every
// pair of them costs a job of few pages more than its pages. A font on a
// device of the same kind and resolution is laid out the same. Never
// destroyed: the faces must not outlive the application object.
struct GlyphTableMade {
    std::mutex mutex;
    std::map<QString, GlyphTable> tables;
};
constexpr size_t kGlyphTablesKept = 64;

GlyphTableMade& glyph_tables_made() {
    static auto* made = new GlyphTableMade;
    return *made;
}

QString glyph_table_key(const QFont& font, const QPaintDevice& device) {
    return font.key() + QLatin1Char('|') + font.toString() + QLatin1Char('|') +
           QString::number(static_cast<int>(font.hintingPreference())) + QLatin1Char('|') +
           QString::number(device.devType()) + QLatin1Char('|') + QString::number(device.logicalDpiX()) +
           QLatin1Char('|') + QString::number(device.logicalDpiY());
}

}  // namespace

GlyphTable GlyphTable::of(const QFont& font, QPaintDevice* device) {
    if (!device) return made(font, nullptr);
    GlyphTableMade& kept = glyph_tables_made();
    const QString key = glyph_table_key(font, *device);
    {
        std::lock_guard<std::mutex> lock(kept.mutex);
        auto it = kept.tables.find(key);
        if (it != kept.tables.end()) return it->second;
    }
    GlyphTable t = made(font, device);
    std::lock_guard<std::mutex> lock(kept.mutex);
    if (kept.tables.size() >= kGlyphTablesKept) kept.tables.clear();
    kept.tables.emplace(key, t);
    return t;
}

GlyphTable GlyphTable::made(const QFont& font, QPaintDevice* device) {
    GlyphTable t;
    const QList<QGlyphRun> probe = runs_of(QStringLiteral("x"), font, device);
    if (probe.isEmpty()) return t;
    t.raw = probe.front().rawFont();
    const QString primary = face_of(t.raw);
    std::string all;
    for (int b = 32; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const QList<QGlyphRun> runs = runs_of(qs(std::string_view(&c, 1)), font, device);
        if (runs.size() != 1 || runs.front().glyphIndexes().size() != 1) continue;
        if (face_of(runs.front().rawFont()) != primary) continue;
        const quint32 g = runs.front().glyphIndexes().front();
        if (g == 0 || g > 0xFFFF) continue;
        const QList<QPointF> adv = t.raw.advancesForGlyphIndexes(QList<quint32>{g});
        if (adv.size() != 1) continue;
        t.glyph[b] = static_cast<uint16_t>(g);
        t.advance[b] = static_cast<int32_t>(std::lround(adv.front().x() * 64));
        t.alone[b] = true;
        all += c;
    }
    // Held against Qt's own layout of all of those characters, every pair
    // of the plain ones and runs that faces join: the same glyphs at the
    // same places, or no table.
    std::string pairs = all, ascii;
    for (char c : all)
        if (static_cast<uint8_t>(c) < 128) ascii += c;
    pairs += every_pair_once(ascii);
    for (char c : std::string_view("ffi ffl fff ...")) pairs += t.alone[static_cast<uint8_t>(c)] ? c : 'x';
    const QList<QGlyphRun> runs = runs_of(qs(pairs), font, device);
    if (runs.size() != 1 || face_of(runs.front().rawFont()) != primary) return t;
    const QList<quint32> glyphs = runs.front().glyphIndexes();
    const QList<QPointF> places = runs.front().positions();
    if (glyphs.size() != static_cast<qsizetype>(pairs.size()) || places.size() != glyphs.size()) return t;
    int64_t x = 0;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto b = static_cast<uint8_t>(pairs[i]);
        if (glyphs[static_cast<qsizetype>(i)] != t.glyph[b] ||
            std::llround(places[static_cast<qsizetype>(i)].x() * 64) != x)
            return t;
        x += t.advance[b];
    }
    t.usable = true;
    return t;
}

}  // namespace qtgui
