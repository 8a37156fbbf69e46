// PDF files written by the program itself: the page's drawing turned into
// PDF operators as it is drawn, text as glyphs of the embedded faces at the
// places Qt lays them out (the same fonts, measured on a 600 dots per inch
// page as Qt's own PDF device measures them), so that a page's text, its
// positions and its rules are what Qt's PDF writer would make of them,
// without Qt's painter, its text items or its slower compression.
#include <QBuffer>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPageLayout>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "platform/gui/barfont.h"
#include "platform/gui/qt/glyphtable.h"
#include "platform/gui/qt/pdffile.h"
#include "platform/gui/qt/qt_internal.h"
#include "platform/os/paths.h"

namespace qtgui {

namespace {

constexpr int kResolution = 600;
// A text array's moves are written in hundred-thousandths of its unit (a
// thousandth of the em).
constexpr int64_t kArrayUnits = 100000;
// Content streams are compressed fast; each face's program once, harder.
constexpr int kPageCompression = 1;

// A colour's parts as Qt's colours hold them (sixteen bits, given out in
// single precision), so that they fill the same.
void put_color(std::string& out, gui::ColorRef c, const char* op) {
    for (int shift : {0, 8, 16}) {
        const auto part = static_cast<float>(((c >> shift) & 0xFF) * 0x101) / 65535.0f;
        pdf::put_number(out, static_cast<double>(part));
    }
    out += op;
    out += '\n';
}

void put_point(std::string& out, double x, double y, const char* op) {
    pdf::put_number(out, x);
    pdf::put_number(out, y);
    out += op;
    out += '\n';
}

void put_matrix(std::string& out, const QTransform& m) {
    for (double v : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()}) pdf::put_number(out, v);
    out += "cm\n";
}

// A face as Qt resolved it for a font on the page: the glyphs and advances
// of the code page's characters it draws alone, found once.
struct Face {
    gui::FontSpec spec;
    QFont font;
    QFontMetrics metrics;
    QFontMetricsF metrics_f;
    GlyphTable table;
    pdf::EmbeddedFace* embedded = nullptr;
    // The width Qt narrows or widens a face to that has no such cut of its
    // own (1 for none).
    double stretch = 1;
    // The metrics asked for every text, kept.
    int height = 0, descent = 0;
    // For a text the table covers (in a face of its own width, or one Qt
    // narrows or widens, whose horizontal scaling carries the stretch): the face's
    // selection (its resource and size) and, for each character, its
    // glyph as a string shows it, made once. A text's glyphs are shown in
    // one string, the glyphs' widths in the file carrying each on to the
    // next; where the glyphs' advances part from those widths, a number
    // between two glyphs of an array (TJ) moves the next to its place.
    // The places are exact to a hundred-thousandth of a thousandth of the
    // em: each move is reckoned from the place the reader has come to, so
    // the parts cut off never add up along a text. Blanks are shown as
    // glyphs too: a reader takes a blank shown between two words for
    // their end, where words only set apart may be read back as one.
    bool quick = false;
    std::string select{};  // "/F1 58 Tf\n"
    // A stretched face's horizontal scaling ("81.9969849 Tz\n"; none at 1):
    // it narrows or widens the glyphs and their widths but not the moves
    // from one text's origin to the next, which stay in the device's 64ths.
    std::string scale{};
    // Places in the arrays' units (1e-5 of a thousandth of the em at the
    // size the selection writes) for one 64th of a device unit.
    double units_per_64th = 0;
    // How far past its place the widths may carry a glyph before a move
    // puts it back, in the arrays' units: two of them, or in a stretched
    // face (whose scaling gives its stretch to nine digits, a hair more
    // than Qt's) half a 64th, the layout's own step.
    double slack = 2;
    int byte_form = -1;  // the embedded face's form shown
    struct Shown {
        char glyph[4];  // its byte in a literal string, escaped
        uint8_t size;
        bool alone;    // false: a character the table does not draw alone
        int32_t step;  // the advance, 64ths
        // How far the width in the file carries the glyph on past its
        // advance, in the arrays' units.
        double drift;
        // The last two moves written after the glyph, with the strings'
        // close and opening (")-.08333("): a glyph is mostly followed by
        // one of two moves, its advance against its width and a unit cut
        // off one way or the other.
        mutable int64_t move[2] = {0, 0};
        mutable char move_text[2][16] = {};
        mutable uint8_t move_size[2] = {0, 0};
        mutable uint8_t move_next = 0;
    };
    std::array<Shown, 256> shown{};
    // The characters whose glyphs the file was told of (drawn once).
    mutable std::array<bool, 256> told{};
};

class PdfJob;

class PdfCanvas : public gui::Canvas {
public:
    PdfCanvas(PdfJob& job, gui::Size size) : job_(job), size_(size) {}
    gui::Size size() const override { return size_; }
    gui::Size text_extent(std::string_view s) const override;
    void text(gui::Point at, std::string_view s) override;
    void line(gui::Point from, gui::Point to) override;
    void rectangle(gui::Point origin, gui::Size s) override;
    void ellipse(gui::Point origin, gui::Size s) override;
    void pie(gui::Point origin, gui::Size s, gui::Point arc_start, gui::Point arc_end) override;
    void polygon(const std::vector<gui::Point>& corners) override;
    void bitmap(gui::Point origin, gui::Size s, const gui::ResourceId& picture) override;
    void image(gui::Point origin, gui::Size s, std::string_view file) override;

    // The page's content, any text object still open closed.
    std::string& content() {
        close_run();
        return out_;
    }

private:
    struct Placed {
        pdf::EmbeddedFace* face;
        double size;
        uint16_t glyph;
        int64_t x, y;  // 1/64 device units
        bool starts_item = false;
        double stretch = 1;
    };
    // The glyphs of a text placed from a point; returns the text's advance.
    int64_t glyphs_of(const Face& f, std::string_view s, int64_t x0, int64_t y0, std::vector<Placed>& out) const;
    void put_glyphs(const std::vector<Placed>& g);
    // A text the face's table covers, its glyphs' moves and strings from
    // its origin (64ths of the device units, y down) to the page;
    // false, with nothing written, when a character is not drawn alone.
    // Its advance.
    bool quick_glyphs(const Face& f, std::string_view s, int64_t x, int64_t y, int64_t& advance);
    // The text object texts of the quick road share, closed before
    // anything else is drawn.
    void close_run();
    void decorate(const Face& f, double x, double baseline, double width);
    void bars(gui::Point at, std::string_view s);
    bool use_pen();
    bool use_brush();
    void paint_path(const QPainterPath& path);
    QRect box(gui::Point origin, gui::Size s) const {
        return QRect(origin.x, size_.height - origin.y - s.height, s.width, s.height);
    }
    PdfJob& job_;
    gui::Size size_;
    std::string out_;
    std::string shown_text_color_;
    gui::ColorRef shown_for_ = 0;
    std::vector<char> scratch_;
    // The origin of the last text placed in the open text object (64ths of
    // the device units, y down), when there is one: the next is placed
    // from it.
    bool origin_set_ = false;
    int64_t origin_x_ = 0, origin_y_ = 0;
    // The face of the font in use (the job keeps its faces while it lasts)
    // and the font's serial it was found for.
    const Face* face_ = nullptr;
    uint64_t face_serial_ = 0;
    // The open text object: its face, horizontal scaling and colour.
    bool run_open_ = false;
    const Face* run_face_ = nullptr;
    double run_stretch_ = 1;
    gui::ColorRef run_color_ = 0;
};

class PdfJob : public gui::PrintTarget {
public:
    PdfJob(const gui::PrinterSettings& s, const QPageLayout& layout)
        : path_(os::resolve(s.port)), device_(&sink_) {
        // The page device Qt would draw on, never painted: it gives the
        // page's layout and the fonts' measures at the page's resolution.
        device_.setResolution(kResolution);
        device_.setPageLayout(layout);
        caps_ = caps_of(device_);
    }
    ~PdfJob() override {
        if (open_) abort_document();
    }

    gui::DeviceCaps caps() const override { return caps_; }
    bool begin_document(const std::string& job_name) override {
        const QPageLayout l = device_.pageLayout();
        const QRect full = l.fullRectPoints();
        if (!doc_.open(path_, job_name, full.width(), full.height(), kPageCompression)) {
            refusal_ = "Cannot create " + path_ + ".";
            return false;
        }
        open_ = true;
        // Device units, y down, on the printable area.
        const QRect paint = l.paintRectPixels(kResolution);
        const double scale = 72.0 / kResolution;
        QTransform m(scale, 0, 0, -scale, 0, full.height());
        m.translate(paint.left(), paint.top());
        prologue_.clear();
        put_matrix(prologue_, m);
        return true;
    }
    gui::Canvas& begin_page() override {
        canvas_ = std::make_unique<PdfCanvas>(*this, gui::Size{caps_.horz_res, caps_.vert_res});
        // The last page's room serves the next.
        std::string& content = canvas_->content();
        content = std::move(spare_);
        content.clear();
        content += prologue_;
        return *canvas_;
    }
    void end_page() override {
        if (!canvas_) return;
        // The page's stream goes to the document whole; the room it gives
        // back serves the next page.
        doc_.add_page_taking(canvas_->content());
        spare_ = std::move(canvas_->content());
        canvas_.reset();
    }
    bool end_document() override {
        if (canvas_) end_page();
        const bool whole = open_ && doc_.close();
        open_ = false;
        return whole;
    }
    void abort_document() override {
        canvas_.reset();
        if (open_) doc_.abandon();
        open_ = false;
    }
    std::string refusal() const override { return refusal_; }

    QPaintDevice* device() { return &device_; }
    const Face& face(const gui::FontSpec& spec);
    pdf::EmbeddedFace& embedded(const QRawFont& raw);
    std::string image(const std::string& file, QSize& size);

private:
    Face made(const gui::FontSpec& spec);
    std::string path_;
    std::string refusal_;
    QBuffer sink_;
    QPdfWriter device_;
    pdf::Document doc_;
    bool open_ = false;
    std::string prologue_;
    std::string spare_;
    gui::DeviceCaps caps_;
    std::unique_ptr<PdfCanvas> canvas_;
    std::vector<std::unique_ptr<Face>> faces_;
    size_t last_face_ = 0;
    std::map<QString, pdf::EmbeddedFace*> embedded_;
    std::map<std::string, std::pair<std::string, QSize>> images_;
};

QString face_key(const QRawFont& raw) {
    return raw.familyName() + QLatin1Char('|') + raw.styleName() + QLatin1Char('|') +
           QString::number(static_cast<int>(raw.weight())) + QLatin1Char('|') + QString::number(raw.style());
}

pdf::EmbeddedFace& PdfJob::embedded(const QRawFont& raw) {
    const QString key = face_key(raw);
    auto it = embedded_.find(key);
    if (it != embedded_.end()) return *it->second;
    QRawFont kept = raw;
    pdf::EmbeddedFace& e = doc_.add_face([kept](const char* tag) {
        const QByteArray t = kept.fontTable(tag);
        return std::string(t.constData(), static_cast<size_t>(t.size()));
    });
    embedded_.emplace(key, &e);
    return e;
}

Face PdfJob::made(const gui::FontSpec& spec) {
    QFont font = canvas_font(spec, true);
    Face f{spec, font, QFontMetrics(font, &device_), QFontMetricsF(font, &device_), GlyphTable::of(font, &device_)};
    f.height = f.metrics.height();
    f.descent = f.metrics.descent();
    if (!f.table.raw.isValid()) return f;
    f.embedded = &embedded(f.table.raw);
    if (font.stretch() > 0 && font.stretch() != 100 && f.embedded->valid()) {
        // Stretched by Qt when the advances are not the face's own.
        const uint16_t g = f.table.glyph[static_cast<uint8_t>('x')];
        const QList<QPointF> adv = f.table.raw.advancesForGlyphIndexes(QList<quint32>{g});
        const double own = f.embedded->advance_units(g) * f.table.raw.pixelSize() / f.embedded->units_per_em();
        if (!adv.isEmpty() && own > 0 && std::abs(adv.front().x() / own - 1.0) > 0.02) f.stretch = font.stretch() / 100.0;
    }
    // A face Qt stretched goes the quick road only when it is of a fixed
    // pitch: one stretch then carries every glyph to its place.
    bool one_pitch = f.stretch == 1;
    if (!one_pitch && f.table.usable) {
        int64_t step = 0;
        one_pitch = true;
        for (size_t b = 0; b < 256 && one_pitch; ++b) {
            if (!f.table.alone[b]) continue;
            if (step == 0) step = f.table.advance[b];
            one_pitch = f.table.advance[b] == step;
        }
    }
    if (one_pitch && f.table.usable && f.embedded->valid()) {
        f.quick = true;
        // The face's form whose strings give a byte a glyph, the byte the
        // code page's own: a text's string is its own bytes.
        f.byte_form = f.embedded->byte_form(f.table.glyph);
        f.select = "/";
        f.select += f.embedded->byte_form_name(f.byte_form);
        f.select += ' ';
        const size_t size_at = f.select.size();
        pdf::put_number(f.select, f.table.raw.pixelSize());
        // The size as the reader reads it back.
        const double size = std::strtod(f.select.c_str() + size_at, nullptr);
        f.select += "Tf\n";
        f.quick = size > 0;
        if (f.quick && f.stretch != 1) {
            // The stretch the horizontal scaling gives (a percentage as the
            // reader reads it, of nine digits): the one that carries a
            // glyph by its width in the file exactly as far as Qt lays it out
            // (rounded up, so that the widths carry a glyph to its place or
            // a hair past it): a fixed-pitch face's text then needs no move
            // between its glyphs.
            const auto b = static_cast<uint8_t>('x');
            const double width = f.embedded->width(f.table.glyph[b]);
            if (f.table.alone[b] && width > 0 && f.table.advance[b] > 0) {
                const double exact = static_cast<double>(f.table.advance[b]) * 1000.0 / (64.0 * size * width);
                std::string written;
                pdf::put_number(written, exact * 100 * (1 + 4e-9));
                const double read = std::strtod(written.c_str(), nullptr);
                if (read * 0.01 >= exact) {
                    f.stretch = read * 0.01;
                    f.scale = written;
                }
            }
            if (f.scale.empty()) pdf::put_number(f.scale, f.stretch * 100);
            f.scale += "Tz\n";
        }
        // A stretched face's scaling narrows or widens an array's moves with
        // its glyphs: a 64th of the device is 1 / stretch of a 64th there.
        f.units_per_64th = f.quick ? kArrayUnits * 1000.0 / (64.0 * size * f.stretch) : 0;
        if (f.stretch != 1) f.slack = std::max(2.0, f.units_per_64th / 2);
        for (size_t b = 0; b < 256; ++b) {
            if (!f.table.alone[b]) continue;
            const uint16_t g = f.table.glyph[b];
            Face::Shown& t = f.shown[b];
            t.size = 0;
            // A reader takes a bare end of line in a string as a line feed,
            // and the brackets and backslash as the string's own.
            const auto byte = static_cast<char>(b);
            if (byte == '(' || byte == ')' || byte == '\\' || byte == '\r') t.glyph[t.size++] = '\\';
            t.glyph[t.size++] = byte == '\r' ? 'r' : byte;
            t.step = f.table.advance[b];
            t.drift = static_cast<double>(static_cast<int64_t>(f.embedded->width(g)) * kArrayUnits) -
                      static_cast<double>(t.step) * f.units_per_64th;
            t.alone = true;
        }
    }
    return f;
}

const Face& PdfJob::face(const gui::FontSpec& spec) {
    if (last_face_ < faces_.size() && faces_[last_face_]->spec == spec) return *faces_[last_face_];
    for (size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i]->spec == spec) {
            last_face_ = i;
            return *faces_[i];
        }
    faces_.push_back(std::make_unique<Face>(made(spec)));
    last_face_ = faces_.size() - 1;
    return *faces_.back();
}

std::string PdfJob::image(const std::string& file, QSize& size) {
    auto it = images_.find(file);
    if (it != images_.end()) {
        size = it->second.second;
        return it->second.first;
    }
    QImage picture(QString::fromStdString(os::resolve(file)));
    std::string name;
    if (!picture.isNull()) {
        const bool alpha = picture.hasAlphaChannel();
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
        std::string samples, mask;
        samples.reserve(static_cast<size_t>(rgb.width()) * rgb.height() * 3);
        for (int y = 0; y < rgb.height(); ++y)
            samples.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), static_cast<size_t>(rgb.width()) * 3);
        if (alpha) {
            const QImage a = picture.convertToFormat(QImage::Format_ARGB32);
            mask.reserve(static_cast<size_t>(a.width()) * a.height());
            for (int y = 0; y < a.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(a.constScanLine(y));
                for (int x = 0; x < a.width(); ++x) mask += static_cast<char>(qAlpha(line[x]));
            }
        }
        name = doc_.add_image(rgb.width(), rgb.height(), samples, mask);
        size = rgb.size();
    }
    images_.emplace(file, std::make_pair(name, size));
    return name;
}

// ---- the canvas -------------------------------------------------------------------

gui::Size PdfCanvas::text_extent(std::string_view s) const {
    if (font_.ean13_bars) return gui::ean13_extent(font_, s, kResolution);
    const Face& f = job_.face(font_);
    const int64_t advance = f.table.advance_if_covered(s);
    const int width = advance >= 0 ? GlyphTable::rounded(advance) : f.metrics.horizontalAdvance(qs(s));
    return {gui::stretched_width(font_, width), f.height};
}

int64_t PdfCanvas::glyphs_of(const Face& f, std::string_view s, int64_t x0, int64_t y0, std::vector<Placed>& out) const {
    if (f.embedded && f.table.covers(s)) {
        const double size = f.table.raw.pixelSize();
        int64_t x = x0;
        for (char c : s) {
            const auto b = static_cast<uint8_t>(c);
            out.push_back({f.embedded, size, f.table.glyph[b], x, y0, false, f.stretch});
            x += f.table.advance[b];
        }
        return x - x0;
    }
    // Characters the face lacks or that are shaped together: laid out as
    // Qt lays them out, in the faces it takes them from, a run of one
    // script at a time (each one of Qt's text items, placed on its own).
    const QString text = qs(s);
    std::vector<std::pair<qsizetype, qsizetype>> pieces;
    QChar::Script current = QChar::Script_Common;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar::Script sc = text[i].script();
        const bool joins = sc == QChar::Script_Common || sc == QChar::Script_Inherited;
        if (pieces.empty()) {
            pieces.emplace_back(i, 1);
        } else if (joins || sc == current || current == QChar::Script_Common) {
            ++pieces.back().second;
        } else {
            pieces.emplace_back(i, 1);
        }
        if (!joins) current = sc;
    }
    int64_t x = x0;
    for (const auto& [from, length] : pieces) {
        const size_t first = out.size();
        QTextLayout layout(text.mid(from, length), f.font, job_.device());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid()) continue;
        const double ascent = line.ascent();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            pdf::EmbeddedFace& e = job_.embedded(run.rawFont());
            const double size = run.rawFont().pixelSize();
            const QList<quint32> g = run.glyphIndexes();
            const QList<QPointF> p = run.positions();
            for (qsizetype i = 0; i < g.size() && i < p.size(); ++i) {
                if (g[i] > 0xFFFF) continue;
                out.push_back({&e, size, static_cast<uint16_t>(g[i]), x + std::llround(p[i].x() * 64),
                               y0 + std::llround((p[i].y() - ascent) * 64), false, f.stretch});
            }
        }
        // Drawn from left to right, as Qt draws a line's items: the order
        // the words are read back in.
        std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                         [](const Placed& a, const Placed& b) { return a.x < b.x; });
        if (first < out.size()) out[first].starts_item = true;
        x += std::llround(line.horizontalAdvance() * 64);
    }
    return x - x0;
}

void PdfCanvas::put_glyphs(const std::vector<Placed>& g) {
    // Each glyph placed where the layout put it, from the one before it.
    size_t i = 0;
    while (i < g.size()) {
        const Placed& first = g[i];
        out_ += "BT\n/";
        out_ += first.face->resource_name();
        out_ += ' ';
        pdf::put_number(out_, first.size);
        out_ += "Tf ";
        // A stretched face: the text matrix narrows the glyphs, the places
        // are given in its units.
        pdf::put_number(out_, first.stretch);
        out_ += "0 0 -1 0 0 Tm\n";
        double last_x = 0;
        int64_t last_y = 0;
        for (; i < g.size() && g[i].face == first.face && g[i].size == first.size &&
               (&g[i] == &first || !g[i].starts_item);
             ++i) {
            const Placed& p = g[i];
            p.face->use(p.glyph);
            const double x = static_cast<double>(p.x) / 64.0 / p.stretch;
            pdf::put_number(out_, x - last_x);
            pdf::put_number(out_, static_cast<double>(last_y - p.y) / 64.0);
            out_ += "Td <";
            pdf::put_glyph(out_, p.glyph);
            out_ += "> Tj\n";
            last_x = x;
            last_y = p.y;
        }
        out_ += "ET\n";
    }
}

void PdfCanvas::decorate(const Face& f, double x, double baseline, double width) {
    if (!f.spec.underline && !f.spec.strikeout) return;
    const double thickness = f.metrics_f.lineWidth();
    const double x1 = std::floor(x), x2 = std::floor(x + width);
    auto rule = [&](double y) {
        put_color(out_, text_color_, "RG");
        pdf::put_number(out_, thickness);
        out_ += "w 0 J 2 j [] 0 d\n";
        put_point(out_, x1, y, "m");
        put_point(out_, x2, y, "l");
        out_ += "S\n";
    };
    if (f.spec.underline) rule(baseline + std::ceil(f.metrics_f.underlinePos()) + 0.5);
    if (f.spec.strikeout) rule(baseline - f.metrics_f.strikeOutPos());
}

// A text array's move (n hundred-thousandths), as few characters as read
// back the same: "-.15625", "3.2", "12". Gives the end.
char* put_array_move(char* p, int64_t n) {
    if (n < 0) {
        *p++ = '-';
        n = -n;
    }
    const int64_t whole = n / kArrayUnits;
    int64_t part = n % kArrayUnits;
    if (whole || !part) {
        char digits[20];
        int k = 0;
        for (int64_t w = whole; k == 0 || w; w /= 10) digits[k++] = static_cast<char>('0' + w % 10);
        while (k) *p++ = digits[--k];
    }
    if (part) {
        *p++ = '.';
        int places = 5;
        while (part % 10 == 0) {
            part /= 10;
            --places;
        }
        for (int d = places - 1; d >= 0; --d) {
            p[d] = static_cast<char>('0' + part % 10);
            part /= 10;
        }
        p += places;
    }
    return p;
}

bool PdfCanvas::quick_glyphs(const Face& f, std::string_view s, int64_t x, int64_t y, int64_t& advance) {
    // Written into the canvas's scratch room, then to the page at once: the
    // text matrix at the text's origin and the glyphs shown from there in
    // one string, or in an array of strings with a move between two glyphs
    // wherever the widths in the file do not carry the glyph before to the
    // place the layout gave the next (the place it has come to, in the
    // array's units, against the place wanted, from the origin in 64ths).
    // The origin is given whole, not as a move from the text before, so
    // that every text starts at the very place it is given.
    constexpr size_t kMove = 40;  // ")-92233720368547.75807(" and less, copied in 16 bytes at least
    const size_t room = 24 + 2 * pdf::kMost64ths + 6 + s.size() * (sizeof(Face::Shown::glyph) + kMove);
    if (scratch_.size() < room) scratch_.resize(room);
    char* const start = scratch_.data();
    char* to = start;
    if (origin_set_) {
        // From the last text's origin: whole 64ths, which a reader adds up
        // exactly.
        to = pdf::put_exact_64ths(to, x - origin_x_);
        to = pdf::put_exact_64ths(to, origin_y_ - y);
        std::memcpy(to, "Td\n", 3);
        to += 3;
    } else {
        std::memcpy(to, "1 0 0 -1 ", 9);
        to = pdf::put_exact_64ths(to + 9, x);
        to = pdf::put_exact_64ths(to, y);
        std::memcpy(to, "Tm\n", 3);
        to += 3;
    }
    // The string opens here; an array's bracket goes before it at its first
    // move.
    char* const open = to;
    *to++ = '(';
    bool array = false;
    int64_t at = 0;  // the place the layout gives the next glyph, 64ths from the origin
    // Where the reader has come to past that place, in the array's units.
    double past = 0;
    bool untold = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<uint8_t>(s[i]);
        const Face::Shown& t = f.shown[b];
        if (!t.alone) return false;
        untold |= !f.told[b];
        std::memcpy(to, t.glyph, sizeof t.glyph);
        to += t.size;
        at += t.step;
        if (i + 1 == s.size()) break;
        past += t.drift;
        // The widths carry the glyph to its place, or past it by at most
        // two of the array's units; a move puts it a quarter to one and a
        // quarter of a unit past it (far below what a reader or a screen
        // tells apart), never short of it: a reader adds the moves up in
        // its own arithmetic, a little off the exact sum, and a glyph a
        // little short of its place may fall on the other side of a
        // pixel's edge than a glyph placed exactly.
        if (past >= 0 && past <= f.slack) continue;
        const auto move = static_cast<int64_t>(std::floor(past - 0.25));
        past -= static_cast<double>(move);
        if (!array) {
            std::memmove(open + 1, open, static_cast<size_t>(to - open));
            *open = '[';
            ++to;
            array = true;
        }
        int k = t.move_size[0] && t.move[0] == move ? 0 : t.move_size[1] && t.move[1] == move ? 1 : -1;
        if (k < 0) {
            // Made once and kept in the slot used longest ago.
            char text[40];
            text[0] = ')';
            char* end = put_array_move(text + 1, move);
            *end++ = '(';
            const auto size = static_cast<size_t>(end - text);
            if (size > sizeof t.move_text[0]) {
                std::memcpy(to, text, size);
                to += size;
                continue;
            }
            k = t.move_next;
            t.move_next ^= 1;
            t.move[k] = move;
            t.move_size[k] = static_cast<uint8_t>(size);
            std::memcpy(t.move_text[k], text, size);
        }
        std::memcpy(to, t.move_text[k], sizeof t.move_text[k]);
        to += t.move_size[k];
    }
    if (array) {
        std::memcpy(to, ")]TJ\n", 5);
        to += 5;
    } else {
        std::memcpy(to, ")Tj\n", 4);
        to += 4;
    }
    if (untold) {
        // Glyphs the file has not drawn before, told of once the whole
        // text is drawn from the table.
        for (const char c : s) {
            const auto b = static_cast<uint8_t>(c);
            if (f.told[b]) continue;
            f.told[b] = true;
            f.embedded->use_byte(f.byte_form, b);
        }
    }
    out_.append(start, static_cast<size_t>(to - start));
    origin_set_ = true;
    origin_x_ = x;
    origin_y_ = y;
    advance = at;
    return true;
}

void PdfCanvas::close_run() {
    if (!run_open_) return;
    out_.append("ET\nQ\n", 5);
    run_open_ = false;
}

void PdfCanvas::text(gui::Point at, std::string_view s) {
    if (font_.ean13_bars) {
        close_run();
        bars(at, s);
        return;
    }
    if (s.empty()) return;
    // The face of the font in use, found again when the font changes.
    if (!face_ || face_serial_ != font_serial_) {
        face_ = &job_.face(font_);
        face_serial_ = font_serial_;
    }
    const Face& f = *face_;
    // The point is the lower-left corner of the text's box.
    const int y = size_.height - at.y;
    const bool condensed = font_.stretch > 0 && font_.stretch != 100;
    const bool turned = font_.angle || condensed;
    const bool ruled = f.spec.underline || f.spec.strikeout;
    double x0 = at.x, baseline = y - f.descent;
    // Nearly every text of a page is in one colour: its operator made once,
    // after the saving of the graphics state that opens every text.
    if (shown_text_color_.empty() || text_color_ != shown_for_) {
        shown_text_color_ = "q\n";
        put_color(shown_text_color_, text_color_, "rg");
        shown_for_ = text_color_;
    }
    int64_t advance = 0;
    if (f.quick && f.embedded && !turned && !ruled) {
        // Texts of the faces' tables one after the other share one text
        // object; a face or colour is given when it changes.
        const size_t from = out_.size();
        const bool was_open = run_open_;
        const Face* const was_face = run_face_;
        const double was_stretch = run_stretch_;
        const gui::ColorRef was_color = run_color_;
        const bool had_origin = origin_set_;
        if (!run_open_) {
            out_ += shown_text_color_;
            out_.append("BT\n", 3);
            origin_set_ = false;
            run_open_ = true;
            run_face_ = nullptr;
            run_stretch_ = 1;
            run_color_ = text_color_;
        } else if (run_color_ != text_color_) {
            out_.append(shown_text_color_, 2);
            run_color_ = text_color_;
        }
        if (run_face_ != &f) {
            out_ += f.select;
            run_face_ = &f;
            if (f.stretch != run_stretch_) {
                out_ += f.scale.empty() ? "100 Tz\n" : f.scale;
                run_stretch_ = f.stretch;
            }
        }
        if (quick_glyphs(f, s, std::llround(x0 * 64), std::llround(baseline * 64), advance)) return;
        // A character the face does not draw alone takes the text to the
        // general road.
        out_.resize(from);
        run_open_ = was_open;
        run_face_ = was_face;
        run_stretch_ = was_stretch;
        run_color_ = was_color;
        origin_set_ = had_origin;
    }
    close_run();
    if (!turned) {
        out_ += shown_text_color_;
    } else {
        out_.append("q\n", 2);
        // Turned by the escapement, narrowed by the stretch: the glyphs keep
        // their height (their point size), only their width shrinks.
        QTransform m;
        m.translate(at.x, y);
        if (font_.angle) m.rotate(-font_.angle / 10.0);
        if (condensed) m.scale(font_.stretch / 100.0, 1.0);
        put_matrix(out_, m);
        x0 = 0;
        baseline = -f.descent;
        out_.append(shown_text_color_, 2);
    }
    bool drawn = false;
    if (f.quick && f.embedded) {
        // A text object of its own, from the text's origin.
        const size_t from = out_.size();
        out_.append("BT\n", 3);
        origin_set_ = false;
        out_ += f.select;
        out_ += f.scale;
        drawn = quick_glyphs(f, s, std::llround(x0 * 64), std::llround(baseline * 64), advance);
        if (drawn)
            out_.append("ET\n", 3);
        else
            out_.resize(from);
    }
    if (!drawn) {
        std::vector<Placed> g;
        g.reserve(s.size());
        advance = glyphs_of(f, s, std::llround(x0 * 64), std::llround(baseline * 64), g);
        put_glyphs(g);
    }
    decorate(f, x0, baseline, static_cast<double>(advance) / 64.0);
    out_.append("Q\n", 2);
}

void PdfCanvas::bars(gui::Point at, std::string_view s) {
    put_color(out_, text_color_, "rg");
    for_each_bar(font_, s, at, size_.height, kResolution, kResolution, [&](double x, double y, double w, double h) {
        for (double v : {x, y, w, h}) pdf::put_number(out_, v);
        out_ += "re\nf\n";
    });
}

bool PdfCanvas::use_pen() {
    if (pen_style_ == 5) return false;
    const int width = std::max(1, pen_width_);
    put_color(out_, pen_color_, "RG");
    out_ += std::to_string(width);
    out_ += " w 2 J 2 j [";
    // Dashes in multiples of the pen's width, as Qt's pens make them.
    static const std::vector<int> patterns[] = {{}, {4, 2}, {1, 2}, {4, 2, 1, 2}, {4, 2, 1, 2, 1, 2}};
    const int style = pen_style_ >= 0 && pen_style_ < 5 ? pen_style_ : 0;
    for (int d : patterns[style]) {
        out_ += std::to_string(d * width);
        out_ += ' ';
    }
    out_ += "] 0 d\n";
    return true;
}

bool PdfCanvas::use_brush() {
    if (brush_hollow_) return false;
    put_color(out_, brush_color_, "rg");
    return true;
}

void PdfCanvas::line(gui::Point from, gui::Point to) {
    close_run();
    if (!use_pen()) return;
    put_point(out_, from.x, size_.height - from.y, "m");
    put_point(out_, to.x, size_.height - to.y, "l");
    out_ += "S\n";
}

void PdfCanvas::rectangle(gui::Point origin, gui::Size s) {
    close_run();
    const bool pen = use_pen(), brush = use_brush();
    if (!pen && !brush) return;
    const QRect r = box(origin, s);
    for (int v : {r.x(), r.y(), r.width(), r.height()}) pdf::put_number(out_, v);
    out_ += pen && brush ? "re\nB\n" : pen ? "re\nS\n" : "re\nf\n";
}

void PdfCanvas::paint_path(const QPainterPath& path) {
    close_run();
    const bool pen = use_pen(), brush = use_brush();
    if (!pen && !brush) return;
    int start = -1;
    auto close_if_round = [&](int end) {
        if (start >= 0 && end > start && path.elementAt(start) == path.elementAt(end)) out_ += "h\n";
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        switch (e.type) {
            case QPainterPath::MoveToElement:
                close_if_round(i - 1);
                start = i;
                put_point(out_, e.x, e.y, "m");
                break;
            case QPainterPath::LineToElement: put_point(out_, e.x, e.y, "l"); break;
            case QPainterPath::CurveToElement: {
                const QPainterPath::Element& c2 = path.elementAt(i + 1);
                const QPainterPath::Element& end = path.elementAt(i + 2);
                for (double v : {e.x, e.y, c2.x, c2.y, end.x, end.y}) pdf::put_number(out_, v);
                out_ += "c\n";
                i += 2;
                break;
            }
            default: break;
        }
    }
    close_if_round(path.elementCount() - 1);
    const bool odd_even = path.fillRule() == Qt::OddEvenFill;
    out_ += pen && brush ? (odd_even ? "B*\n" : "B\n") : pen ? "S\n" : (odd_even ? "f*\n" : "f\n");
}

void PdfCanvas::ellipse(gui::Point origin, gui::Size s) {
    QPainterPath path;
    path.addEllipse(QRectF(box(origin, s)));
    paint_path(path);
}

void PdfCanvas::pie(gui::Point origin, gui::Size s, gui::Point arc_start, gui::Point arc_end) {
    // The wedge runs counter-clockwise from the direction of the start point
    // to that of the end point, seen from the centre (y up).
    double cx = origin.x + s.width / 2.0, cy = origin.y + s.height / 2.0;
    double a0 = std::atan2(arc_start.y - cy, arc_start.x - cx) * 180.0 / M_PI;
    double a1 = std::atan2(arc_end.y - cy, arc_end.x - cx) * 180.0 / M_PI;
    double span = a1 - a0;
    if (span <= 0) span += 360.0;
    const QRectF r(box(origin, s));
    QPainterPath path;
    path.moveTo(r.center());
    path.arcTo(r, std::lround(a0 * 16) / 16.0, std::lround(span * 16) / 16.0);
    path.closeSubpath();
    paint_path(path);
}

void PdfCanvas::polygon(const std::vector<gui::Point>& corners) {
    if (corners.empty()) return;
    QPainterPath path;
    path.moveTo(corners[0].x, size_.height - corners[0].y);
    for (size_t i = 1; i < corners.size(); ++i) path.lineTo(corners[i].x, size_.height - corners[i].y);
    path.closeSubpath();
    paint_path(path);
}

void PdfCanvas::bitmap(gui::Point origin, gui::Size s, const gui::ResourceId&) {
    close_run();
    // Pictures are described, not supplied: a light frame with a cross
    // stands for one.
    const QRect r = box(origin, s);
    put_color(out_, 0xA0A0A0, "RG");
    out_ += "1 w 2 J 2 j [] 0 d\n";
    put_color(out_, 0xEBEBEB, "rg");
    for (int v : {r.x(), r.y(), r.width(), r.height()}) pdf::put_number(out_, v);
    out_ += "re\nB\n";
    put_point(out_, r.left(), r.top(), "m");
    put_point(out_, r.right(), r.bottom(), "l");
    out_ += "S\n";
    put_point(out_, r.left(), r.bottom(), "m");
    put_point(out_, r.right(), r.top(), "l");
    out_ += "S\n";
}

void PdfCanvas::image(gui::Point origin, gui::Size s, std::string_view file) {
    close_run();
    // A file that cannot be read leaves the placeholder frame.
    QSize size;
    const std::string name = job_.image(std::string(file), size);
    if (name.empty()) {
        bitmap(origin, s, gui::ResourceId{});
        return;
    }
    const QRect r = box(origin, s);
    out_ += "q\n";
    put_matrix(out_, QTransform(r.width(), 0, 0, -r.height(), r.x(), r.y() + r.height()));
    out_ += "/" + name + " Do\nQ\n";
}

}  // namespace

std::unique_ptr<gui::PrintTarget> open_pdf_file(const gui::PrinterSettings& p, const QPageLayout& layout) {
    return std::make_unique<PdfJob>(p, layout);
}

}  // namespace qtgui
