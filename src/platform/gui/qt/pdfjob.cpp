// PDF files: the page's drawing kept for cairo's PDF surface (pdfsurface.h)
// as it is drawn, text as glyphs of the faces Qt resolves for the page's
// fonts at the places Qt lays them out (the same fonts, measured on a 600
// dots per inch page as Qt's own PDF device measures them), rules and
// shapes as paths, pictures as images.
#include <QBuffer>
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
#include <map>
#include <string>

#include "platform/gui/barfont.h"
#include "platform/gui/qt/glyphtable.h"
#include "platform/gui/qt/pdfsurface.h"
#include "platform/gui/qt/qt_internal.h"
#include "platform/gui/values.h"
#include "platform/os/paths.h"

namespace qtgui {

namespace {

constexpr int kPageResolution = 600;

// The UTF-8 each code page character shows, made once.
const std::array<std::string, 256>& utf8_of_chars() {
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> t;
        for (size_t b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            const QByteArray u = qs(std::string_view(&c, 1)).toUtf8();
            t[b].assign(u.constData(), static_cast<size_t>(u.size()));
        }
        return t;
    }();
    return table;
}

uint32_t rgb_of(gui::ColorRef c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

QString raw_face_key(const QRawFont& raw) {
    return raw.familyName() + QLatin1Char('|') + raw.styleName() + QLatin1Char('|') +
           QString::number(static_cast<int>(raw.weight())) + QLatin1Char('|') + QString::number(raw.style());
}

// A font as Qt resolved it for the page: the glyphs and advances of the
// code page's characters it draws alone, found once, and the font of the
// file its first face is drawn in.
struct PageFace {
    gui::FontSpec spec;
    QFont font;
    QFontMetrics metrics;
    QFontMetricsF metrics_f;
    GlyphTable table;
    // The width Qt narrows or widens a face to that has no such cut of its
    // own (1 for none).
    double stretch = 1;
    // The metrics asked for every text, kept.
    int height = 0, descent = 0;
    // The file's font of the table's face; -1 when the face's file is not
    // known (its glyphs are drawn as outlines).
    int file_font = -1;
};

class PdfFileJob;

class PdfPageCanvas : public gui::Canvas {
public:
    PdfPageCanvas(PdfFileJob& job, cairopdf::Page& page, gui::Size size) : job_(job), page_(page), size_(size) {}
    gui::Size size() const override { return size_; }
    gui::Size text_extent(std::string_view s) const override;
    void text(gui::Point at, std::string_view s) override;
    void line(gui::Point from, gui::Point to) override;
    void rectangle(gui::Point origin, gui::Size s) override;
    void ellipse(gui::Point origin, gui::Size s) override;
    void pie(gui::Point origin, gui::Size s, gui::Point arc_start, gui::Point arc_end) override;
    void bitmap(gui::Point origin, gui::Size s, const gui::ResourceId& picture) override;
    void image(gui::Point origin, gui::Size s, std::string_view file) override;

private:
    // A text the face's table covers, from its origin (64ths of the device
    // units, y down); its advance.
    int64_t table_glyphs(const PageFace& f, std::string_view s, int64_t x, int64_t y);
    // Any other text, laid out by Qt; its advance.
    int64_t laid_out_glyphs(const PageFace& f, std::string_view s, int64_t x0, int64_t y0);
    void outlines(const QRawFont& raw, const std::vector<cairopdf::Glyph>& glyphs);
    void decorate(const PageFace& f, double x, double baseline, double width);
    void bars(gui::Point at, std::string_view s);
    bool pen(cairopdf::Pen& out) const;
    // A path's outline given to the page, then filled and stroked with the
    // brush and pen.
    void put_path(const QPainterPath& path);
    void draw_path(const QPainterPath& path);
    QRect box(gui::Point origin, gui::Size s) const {
        return QRect(origin.x, size_.height - origin.y - s.height, s.width, s.height);
    }
    PdfFileJob& job_;
    cairopdf::Page& page_;
    gui::Size size_;
    // Room taken once for a text's glyphs, characters and clusters.
    std::vector<cairopdf::Glyph> glyphs_;
    std::string utf8_;
    std::vector<cairopdf::Cluster> clusters_;
    // The face of the font in use (the job keeps its faces while it lasts)
    // and the font's serial it was found for.
    const PageFace* face_ = nullptr;
    uint64_t face_serial_ = 0;
};

class PdfFileJob : public gui::PrintTarget {
public:
    PdfFileJob(const gui::PrinterSettings& s, const QPageLayout& layout)
        : path_(os::resolve(s.port)), device_(&sink_) {
        // The page device Qt would draw on, never painted: it gives the
        // page's layout and the fonts' measures at the page's resolution.
        device_.setResolution(kPageResolution);
        device_.setPageLayout(layout);
        caps_ = caps_of(device_);
    }
    ~PdfFileJob() override {
        if (open_) abort_document();
    }

    gui::DeviceCaps caps() const override { return caps_; }
    bool begin_document(const std::string& job_name) override {
        const QPageLayout l = device_.pageLayout();
        const QRect full = l.fullRectPoints();
        // Device units, y down, on the printable area.
        const QRect paint = l.paintRectPixels(kPageResolution);
        const double scale = 72.0 / kPageResolution;
        const cairopdf::Matrix to_points{scale, 0, 0, scale, paint.left() * scale, paint.top() * scale};
        const QByteArray title = qs(job_name).toUtf8();
        if (!doc_.open(path_, std::string(title.constData(), static_cast<size_t>(title.size())), full.width(),
                       full.height(), to_points)) {
            refusal_ = "Cannot create " + path_ + ".";
            return false;
        }
        open_ = true;
        return true;
    }
    gui::Canvas& begin_page() override {
        canvas_ = std::make_unique<PdfPageCanvas>(*this, doc_.page(), gui::Size{caps_.horz_res, caps_.vert_res});
        return *canvas_;
    }
    void end_page() override {
        if (!canvas_) return;
        canvas_.reset();
        doc_.add_page();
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
    const PageFace& face(const gui::FontSpec& spec);
    // The file's font of a face at its size, narrowed by stretch; -1 when
    // the face's file is not known.
    int file_font(const QRawFont& raw, double stretch);
    const cairopdf::FaceFile& face_file(const QRawFont& raw);
    // A picture file's number in the file and its size (-1 when it cannot
    // be read).
    int image(const std::string& file);

private:
    PageFace made(const gui::FontSpec& spec);
    std::string path_;
    std::string refusal_;
    QBuffer sink_;
    QPdfWriter device_;
    cairopdf::Document doc_;
    bool open_ = false;
    gui::DeviceCaps caps_;
    std::unique_ptr<PdfPageCanvas> canvas_;
    std::vector<std::unique_ptr<PageFace>> faces_;
    size_t last_face_ = 0;
    std::map<QString, cairopdf::FaceFile> files_;
    std::map<std::string, int> images_;
};

const cairopdf::FaceFile& PdfFileJob::face_file(const QRawFont& raw) {
    const QString key = raw_face_key(raw);
    auto it = files_.find(key);
    if (it != files_.end()) return it->second;
    const QByteArray family = raw.familyName().toUtf8();
    cairopdf::FaceFile f = cairopdf::face_file(std::string(family.constData(), static_cast<size_t>(family.size())),
                                     [&raw](const char* tag) {
                                         const QByteArray t = raw.fontTable(tag);
                                         return std::string(t.constData(), static_cast<size_t>(t.size()));
                                     });
    return files_.emplace(key, std::move(f)).first->second;
}

int PdfFileJob::file_font(const QRawFont& raw, double stretch) {
    const cairopdf::FaceFile& f = face_file(raw);
    if (!f.found()) return -1;
    return doc_.font(f, raw.pixelSize(), stretch);
}

PageFace PdfFileJob::made(const gui::FontSpec& spec) {
    QFont font = canvas_font(spec, true);
    PageFace f{spec, font, QFontMetrics(font, &device_), QFontMetricsF(font, &device_), GlyphTable::of(font, &device_)};
    f.height = f.metrics.height();
    f.descent = f.metrics.descent();
    if (!f.table.raw.isValid()) return f;
    const cairopdf::FaceFile& file = face_file(f.table.raw);
    if (file.found() && font.stretch() > 0 && font.stretch() != 100 && file.units_per_em > 0) {
        // Stretched by Qt when the advances are not the face's own.
        const uint16_t g = f.table.glyph[static_cast<uint8_t>('x')];
        const QList<QPointF> adv = f.table.raw.advancesForGlyphIndexes(QList<quint32>{g});
        const double own = cairopdf::design_advance(file, g) * f.table.raw.pixelSize() / file.units_per_em;
        if (!adv.isEmpty() && own > 0 && std::abs(adv.front().x() / own - 1.0) > 0.02) f.stretch = font.stretch() / 100.0;
    }
    f.file_font = file_font(f.table.raw, f.stretch);
    return f;
}

const PageFace& PdfFileJob::face(const gui::FontSpec& spec) {
    if (last_face_ < faces_.size() && faces_[last_face_]->spec == spec) return *faces_[last_face_];
    for (size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i]->spec == spec) {
            last_face_ = i;
            return *faces_[i];
        }
    faces_.push_back(std::make_unique<PageFace>(made(spec)));
    last_face_ = faces_.size() - 1;
    return *faces_.back();
}

int PdfFileJob::image(const std::string& file) {
    auto it = images_.find(file);
    if (it != images_.end()) return it->second;
    QImage picture(QString::fromStdString(os::resolve(file)));
    int n = -1;
    if (!picture.isNull()) {
        const bool alpha = picture.hasAlphaChannel();
        const QImage pixels = picture.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        n = doc_.image(pixels.width(), pixels.height(), static_cast<int>(pixels.bytesPerLine()),
                       std::string(reinterpret_cast<const char*>(pixels.constBits()),
                                   static_cast<size_t>(pixels.sizeInBytes())),
                       alpha);
    }
    images_.emplace(file, n);
    return n;
}

// ---- the canvas -------------------------------------------------------------------

gui::Size PdfPageCanvas::text_extent(std::string_view s) const {
    if (font_.ean13_bars) return gui::ean13_extent(font_, s, kPageResolution);
    const PageFace& f = job_.face(font_);
    const int64_t advance = f.table.advance_if_covered(s);
    const int width = advance >= 0 ? GlyphTable::rounded(advance) : f.metrics.horizontalAdvance(qs(s));
    return {gui::stretched_width(font_, width), f.height};
}

int64_t PdfPageCanvas::table_glyphs(const PageFace& f, std::string_view s, int64_t x, int64_t y) {
    // Each character's glyph at the place the advances before it give.
    // Of a run of blanks only the first is shown: a blank between two
    // words ends the first for a reader, the rest carry no ink.
    const std::array<std::string, 256>& utf8 = utf8_of_chars();
    glyphs_.clear();
    utf8_.clear();
    clusters_.clear();
    const double baseline = static_cast<double>(y) / 64.0;
    const int64_t x0 = x;
    bool after_blank = false;
    for (const char c : s) {
        const auto b = static_cast<uint8_t>(c);
        const bool blank = c == ' ';
        if (!(blank && after_blank)) {
            glyphs_.push_back({f.table.glyph[b], static_cast<double>(x) / 64.0, baseline});
            const std::string& u = utf8[b];
            utf8_ += u;
            clusters_.push_back({static_cast<int>(u.size()), 1});
        }
        after_blank = blank;
        x += f.table.advance[b];
    }
    page_.text(f.file_font, rgb_of(text_color_), glyphs_.data(), glyphs_.size(), utf8_, clusters_.data(),
               clusters_.size());
    return x - x0;
}

void PdfPageCanvas::outlines(const QRawFont& raw, const std::vector<cairopdf::Glyph>& glyphs) {
    // A face whose file is not known: its glyphs' outlines filled.
    for (const cairopdf::Glyph& g : glyphs) {
        QPainterPath path = raw.pathForGlyph(static_cast<quint32>(g.index));
        if (path.isEmpty()) continue;
        path.translate(g.x, g.y);
        put_path(path);
        page_.fill(rgb_of(text_color_), path.fillRule() == Qt::OddEvenFill);
    }
}

int64_t PdfPageCanvas::laid_out_glyphs(const PageFace& f, std::string_view s, int64_t x0, int64_t y0) {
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
        QTextLayout layout(text.mid(from, length), f.font, job_.device());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid()) continue;
        const double ascent = line.ascent();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            const QList<quint32> g = run.glyphIndexes();
            const QList<QPointF> p = run.positions();
            std::vector<cairopdf::Glyph> glyphs;
            glyphs.reserve(static_cast<size_t>(g.size()));
            for (qsizetype i = 0; i < g.size() && i < p.size(); ++i)
                glyphs.push_back({g[i], static_cast<double>(x + std::llround(p[i].x() * 64)) / 64.0,
                                  static_cast<double>(y0 + std::llround((p[i].y() - ascent) * 64)) / 64.0});
            // Drawn from left to right, as Qt draws a line's items: the
            // order the words are read back in.
            std::stable_sort(glyphs.begin(), glyphs.end(),
                             [](const cairopdf::Glyph& a, const cairopdf::Glyph& b) { return a.x < b.x; });
            const int font = job_.file_font(raw, f.stretch);
            if (font >= 0)
                page_.text(font, rgb_of(text_color_), glyphs.data(), glyphs.size());
            else
                outlines(raw, glyphs);
        }
        x += std::llround(line.horizontalAdvance() * 64);
    }
    return x - x0;
}

void PdfPageCanvas::decorate(const PageFace& f, double x, double baseline, double width) {
    if (!f.spec.underline && !f.spec.strikeout) return;
    cairopdf::Pen rule;
    rule.rgb = rgb_of(text_color_);
    rule.width = f.metrics_f.lineWidth();
    rule.square_caps = false;
    const double x1 = std::floor(x), x2 = std::floor(x + width);
    auto draw = [&](double y) {
        page_.move_to(x1, y);
        page_.line_to(x2, y);
        page_.stroke(rule);
    };
    if (f.spec.underline) draw(baseline + std::ceil(f.metrics_f.underlinePos()) + 0.5);
    if (f.spec.strikeout) draw(baseline - f.metrics_f.strikeOutPos());
}

void PdfPageCanvas::text(gui::Point at, std::string_view s) {
    if (font_.ean13_bars) {
        bars(at, s);
        return;
    }
    if (s.empty()) return;
    // The face of the font in use, found again when the font changes.
    if (!face_ || face_serial_ != font_serial_) {
        face_ = &job_.face(font_);
        face_serial_ = font_serial_;
    }
    const PageFace& f = *face_;
    // The point is the lower-left corner of the text's box.
    const int y = size_.height - at.y;
    const bool condensed = font_.stretch > 0 && font_.stretch != 100;
    const bool turned = font_.angle || condensed;
    double x0 = at.x, baseline = y - f.descent;
    if (turned) {
        // Turned by the escapement, narrowed by the stretch: the glyphs keep
        // their height (their point size), only their width shrinks.
        QTransform m;
        m.translate(at.x, y);
        if (font_.angle) m.rotate(-font_.angle / 10.0);
        if (condensed) m.scale(font_.stretch / 100.0, 1.0);
        page_.push({m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()});
        x0 = 0;
        baseline = -f.descent;
    }
    const int64_t x64 = std::llround(x0 * 64), y64 = std::llround(baseline * 64);
    const int64_t advance =
        f.file_font >= 0 && f.table.covers(s) ? table_glyphs(f, s, x64, y64) : laid_out_glyphs(f, s, x64, y64);
    decorate(f, x0, baseline, static_cast<double>(advance) / 64.0);
    if (turned) page_.pop();
}

void PdfPageCanvas::bars(gui::Point at, std::string_view s) {
    const uint32_t rgb = rgb_of(text_color_);
    for_each_bar(font_, s, at, size_.height, kPageResolution, kPageResolution,
                 [&](double x, double y, double w, double h) {
                     page_.rectangle(x, y, w, h);
                     page_.fill(rgb, false);
                 });
}

bool PdfPageCanvas::pen(cairopdf::Pen& out) const {
    if (pen_style_ == 5) return false;
    const int width = std::max(1, pen_width_);
    out.rgb = rgb_of(pen_color_);
    out.width = width;
    out.square_caps = true;
    // Dashes in multiples of the pen's width, as Qt's pens make them.
    static const std::vector<int> patterns[] = {{}, {4, 2}, {1, 2}, {4, 2, 1, 2}, {4, 2, 1, 2, 1, 2}};
    const int style = pen_style_ >= 0 && pen_style_ < 5 ? pen_style_ : 0;
    out.dashes.clear();
    for (int d : patterns[style]) out.dashes.push_back(d * width);
    return true;
}

void PdfPageCanvas::line(gui::Point from, gui::Point to) {
    cairopdf::Pen p;
    if (!pen(p)) return;
    page_.move_to(from.x, size_.height - from.y);
    page_.line_to(to.x, size_.height - to.y);
    page_.stroke(p);
}

void PdfPageCanvas::rectangle(gui::Point origin, gui::Size s) {
    cairopdf::Pen p;
    const bool stroked = pen(p), filled = !brush_hollow_;
    if (!stroked && !filled) return;
    const QRect r = box(origin, s);
    page_.rectangle(r.x(), r.y(), r.width(), r.height());
    if (filled)
        page_.fill(rgb_of(brush_color_), false, stroked ? &p : nullptr);
    else
        page_.stroke(p);
}

void PdfPageCanvas::put_path(const QPainterPath& path) {
    int start = -1;
    auto close_if_round = [&](int end) {
        if (start >= 0 && end > start && path.elementAt(start) == path.elementAt(end)) page_.close_path();
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        switch (e.type) {
            case QPainterPath::MoveToElement:
                close_if_round(i - 1);
                start = i;
                page_.move_to(e.x, e.y);
                break;
            case QPainterPath::LineToElement: page_.line_to(e.x, e.y); break;
            case QPainterPath::CurveToElement: {
                const QPainterPath::Element& c2 = path.elementAt(i + 1);
                const QPainterPath::Element& end = path.elementAt(i + 2);
                page_.curve_to(e.x, e.y, c2.x, c2.y, end.x, end.y);
                i += 2;
                break;
            }
            default: break;
        }
    }
    close_if_round(path.elementCount() - 1);
}

void PdfPageCanvas::draw_path(const QPainterPath& path) {
    cairopdf::Pen p;
    const bool stroked = pen(p), filled = !brush_hollow_;
    if (!stroked && !filled) return;
    put_path(path);
    const bool odd_even = path.fillRule() == Qt::OddEvenFill;
    if (filled)
        page_.fill(rgb_of(brush_color_), odd_even, stroked ? &p : nullptr);
    else
        page_.stroke(p);
}

void PdfPageCanvas::ellipse(gui::Point origin, gui::Size s) {
    QPainterPath path;
    path.addEllipse(QRectF(box(origin, s)));
    draw_path(path);
}

void PdfPageCanvas::pie(gui::Point origin, gui::Size s, gui::Point arc_start, gui::Point arc_end) {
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
    draw_path(path);
}

void PdfPageCanvas::bitmap(gui::Point origin, gui::Size s, const gui::ResourceId&) {
    // Pictures are described, not supplied: a light frame with a cross
    // stands for one.
    const QRect r = box(origin, s);
    cairopdf::Pen frame;
    frame.rgb = 0xA0A0A0;
    page_.rectangle(r.x(), r.y(), r.width(), r.height());
    page_.fill(0xEBEBEB, false, &frame);
    page_.move_to(r.left(), r.top());
    page_.line_to(r.right(), r.bottom());
    page_.stroke(frame);
    page_.move_to(r.left(), r.bottom());
    page_.line_to(r.right(), r.top());
    page_.stroke(frame);
}

void PdfPageCanvas::image(gui::Point origin, gui::Size s, std::string_view file) {
    // A file that cannot be read leaves the placeholder frame.
    const int n = job_.image(std::string(file));
    if (n < 0) {
        bitmap(origin, s, gui::ResourceId{});
        return;
    }
    const QRect r = box(origin, s);
    page_.image(n, r.x(), r.y(), r.width(), r.height());
}

}  // namespace

std::unique_ptr<gui::PrintTarget> open_cairo_pdf_file(const gui::PrinterSettings& p, const QPageLayout& layout) {
    return std::make_unique<PdfFileJob>(p, layout);
}

}  // namespace qtgui
