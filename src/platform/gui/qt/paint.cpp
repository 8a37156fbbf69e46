// Drawing on Qt paint devices (windows, printer pages, PDF pages) and the
// print targets: the system's printers through QPrinter (CUPS) and PDF
// files through QPdfWriter.
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <cstdio>

#include "platform/gui/barfont.h"
#include "platform/gui/qt/qt_internal.h"
#include "platform/gui/qt/rawprint.h"
#include "platform/os/paths.h"

namespace qtgui {

// ---- canvas --------------------------------------------------------------------

QFont canvas_font(const gui::FontSpec& spec, bool page) {
    // Page faces and screen faces are chosen here, while the size follows spec.height: zero or
    // less means sized in points, with 8 points where the spec gives none. for_each_bar falls back
    // to the same 8.
    QFont f = make_qfont(spec, page ? FaceUse::Page : FaceUse::Screen);
    // Sized in points, so that a printer's resolution is honoured; a font
    // sized in device units keeps its pixels.
    if (spec.height <= 0) f.setPointSizeF(spec.point_size > 0 ? spec.point_size : 8);
    if (spec.angle) f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont QtCanvas::font() const { return canvas_font(font_, page_); }

// The font and its metrics are built once and kept until font_ differs from the spec they were
// built for, so runs of text in one font cost a single lookup. The metrics are taken against the
// painter's device, so widths match its resolution. A rebuild replaces the stored object, so a
// reference from an earlier call must not be held across a font change.
const QtCanvas::MadeFont& QtCanvas::made() const {
    if (!made_ || !(made_->spec == font_)) {
        QFont f = font();
        made_.emplace(MadeFont{font_, f, QFontMetrics(f, p_.device())});
    }
    return *made_;
}

gui::Size QtCanvas::text_extent(std::string_view s) const {
    if (font_.ean13_bars) return gui::ean13_extent(font_, s, p_.device()->logicalDpiX());
    const QFontMetrics& fm = made().metrics;
    return {gui::stretched_width(font_, fm.horizontalAdvance(qs(s))), fm.height()};
}

// Callers give the lower-left corner with y growing upwards, while Qt wants the top-left corner
// with y growing downwards. On a canvas 100 high, an origin y of 10 and a height of 20 give a top
// of 100 - 10 - 20 = 70.
QRect QtCanvas::box(gui::Point origin, gui::Size s) const {
    return QRect(origin.x, size_.height - origin.y - s.height, s.width, s.height);
}

// Each outlined shape calls this first, because text() leaves the painter's pen in the text
// colour. Style 5 draws no outline, 0 to 4 index the table, and any other value falls back to a
// solid line.
void QtCanvas::use_pen_and_brush() {
    if (pen_style_ == 5) {
        p_.setPen(Qt::NoPen);
    } else {
        QPen pen(qcolor(pen_color_));
        // A width of 0 or less becomes one device unit.
        pen.setWidth(std::max(1, pen_width_));
        static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
        pen.setStyle(pen_style_ >= 0 && pen_style_ < 5 ? styles[pen_style_] : Qt::SolidLine);
        p_.setPen(pen);
    }
    p_.setBrush(brush_hollow_ ? QBrush(Qt::NoBrush) : QBrush(qcolor(brush_color_)));
}

void QtCanvas::text(gui::Point at, std::string_view s) {
    if (font_.ean13_bars) {
        bars(at, s);
        return;
    }
    const MadeFont& m = made();
    // The painter keeps its font from the last text: setting an equal one
    // again would only have it looked up again.
    if (!(p_.font() == m.font)) p_.setFont(m.font);
    // This overwrites the pen a shape may have set. Font and pen are both set before the save()
    // below, so they outlast its restore().
    p_.setPen(qcolor(text_color_));
    const QFontMetrics& fm = m.metrics;
    // The point is the lower-left corner of the text's box.
    int y = size_.height - at.y;
    // A stretch of 0 counts as not set and 100 as natural width. Values above 100 also pass here
    // and widen the text.
    const bool condensed = font_.stretch > 0 && font_.stretch != 100;
    if (font_.angle || condensed) {
        // Turned by the escapement, narrowed by the stretch: the glyphs keep
        // their height (their point size), only their width shrinks.
        p_.save();
        // The origin moves to the box's lower-left corner first, so the text turns about that
        // point. The rotation precedes the scale so that the stretch acts along the baseline,
        // whatever the angle.
        p_.translate(at.x, y);
        // The angle is in tenths of a degree, counter-clockwise, while Qt turns clockwise for
        // positive values: 900 becomes rotate(-90) and the text runs upwards.
        if (font_.angle) p_.rotate(-font_.angle / 10.0);
        if (condensed) p_.scale(font_.stretch / 100.0, 1.0);
        // drawText takes the baseline, which lies one descent above the lower edge of the box.
        p_.drawText(0, -fm.descent(), qs(s));
        p_.restore();
        return;
    }
    p_.drawText(at.x, y - fm.descent(), qs(s));
}

void for_each_bar(const gui::FontSpec& font, std::string_view s, gui::Point at, int page_height, int dpi_x, int dpi_y,
                  const std::function<void(double x, double y, double width, double height)>& bar) {
    // The module width follows the horizontal resolution and the bar height the vertical one, so
    // the code keeps its proportions on a device where the two differ.
    const int pt = font.point_size > 0 ? font.point_size : 8;
    const double module = gui::ean13_module_width(pt, dpi_x);
    const double height = gui::ean13_bar_height(pt, dpi_y);
    const std::string modules = gui::ean13_modules(s);
    const double bottom = page_height - at.y;
    // Neighbouring dark modules are reported as one bar, so no seam can show between them. For
    // "1101" with a module of 2 and at.x of 10, the calls are x 10 with width 4, then x 16 with
    // width 2. The y passed on is the top edge, counted downwards.
    for (size_t i = 0; i < modules.size();) {
        if (modules[i] != '1') {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < modules.size() && modules[end] == '1') ++end;
        bar(at.x + i * module, bottom - height, (end - i) * module, height);
        i = end;
    }
}

// Bars are filled without an outline, since a pen would widen them, and they take the text colour,
// not the brush. Positions stay fractional through QRectF, so rounding does not add up across the
// code.
void QtCanvas::bars(gui::Point at, std::string_view s) {
    p_.save();
    p_.setPen(Qt::NoPen);
    p_.setBrush(qcolor(text_color_));
    for_each_bar(font_, s, at, size_.height, p_.device()->logicalDpiX(), p_.device()->logicalDpiY(),
                 [&](double x, double y, double w, double h) { p_.drawRect(QRectF(x, y, w, h)); });
    p_.restore();
}

void QtCanvas::line(gui::Point from, gui::Point to) {
    use_pen_and_brush();
    p_.drawLine(from.x, size_.height - from.y, to.x, size_.height - to.y);
}

void QtCanvas::rectangle(gui::Point origin, gui::Size s) {
    use_pen_and_brush();
    p_.drawRect(box(origin, s));
}

void QtCanvas::ellipse(gui::Point origin, gui::Size s) {
    use_pen_and_brush();
    p_.drawEllipse(box(origin, s));
}

void QtCanvas::pie(gui::Point origin, gui::Size s, gui::Point arc_start, gui::Point arc_end) {
    use_pen_and_brush();
    // The wedge runs counter-clockwise from the direction of the start point
    // to that of the end point, seen from the centre (y up).
    double cx = origin.x + s.width / 2.0, cy = origin.y + s.height / 2.0;
    // The angles are computed with y upwards, which is also how drawPie counts them: from three
    // o'clock, counter-clockwise. Only the box needs flipping.
    double a0 = std::atan2(arc_start.y - cy, arc_start.x - cx) * 180.0 / M_PI;
    double a1 = std::atan2(arc_end.y - cy, arc_end.x - cx) * 180.0 / M_PI;
    double span = a1 - a0;
    // The span has to be positive to run counter-clockwise. From 90 to 0 degrees it is -90, which
    // becomes 270; equal directions give 0, which becomes the whole ellipse.
    if (span <= 0) span += 360.0;
    // drawPie counts in sixteenths of a degree, so 90 degrees are passed as 1440.
    p_.drawPie(box(origin, s), static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
}

void QtCanvas::polygon(const std::vector<gui::Point>& corners) {
    use_pen_and_brush();
    QPolygon shape;
    for (gui::Point p : corners) shape << QPoint(p.x, size_.height - p.y);
    // Winding fill also fills areas where the outline overlaps itself. Qt joins the last corner to
    // the first.
    p_.drawPolygon(shape, Qt::WindingFill);
}

void QtCanvas::bitmap(gui::Point origin, gui::Size s, const gui::ResourceId&) {
    // Pictures are described, not supplied: a light frame with a cross
    // stands for one.
    QRect r = box(origin, s);
    // The grey pen and brush are confined to this call by save() and restore().
    p_.save();
    p_.setPen(QPen(QColor(160, 160, 160)));
    p_.setBrush(QColor(235, 235, 235));
    p_.drawRect(r);
    p_.drawLine(r.topLeft(), r.bottomRight());
    p_.drawLine(r.bottomLeft(), r.topRight());
    p_.restore();
}

void QtCanvas::image(gui::Point origin, gui::Size s, std::string_view file) {
    // A file that cannot be read leaves the placeholder frame.
    QImage picture(QString::fromStdString(os::resolve(file)));
    if (picture.isNull()) {
        bitmap(origin, s, gui::ResourceId{});
        return;
    }
    // The picture is scaled to fill the box, without keeping its own proportions.
    p_.drawImage(box(origin, s), picture);
}

void QtCanvas::replay(const std::vector<gui::DisplayItem>& items) {
    using K = gui::DisplayItem::Kind;
    for (const gui::DisplayItem& it : items) {
        // Every item carries its whole drawing state, which is set before it is drawn, so nothing
        // depends on the item before it. Items are painted in list order, later ones over earlier
        // ones.
        set_font(it.font);
        set_pen(it.pen_color, it.pen_style, it.pen_width);
        set_brush(it.brush_color, it.brush_hollow);
        set_text_color(it.text_color);
        switch (it.kind) {
            case K::Text: text(it.a, it.text); break;
            case K::Line: line(it.a, it.b); break;
            case K::Rectangle: rectangle(it.a, it.size); break;
            case K::Ellipse: ellipse(it.a, it.size); break;
            case K::Pie: pie(it.a, it.size, it.arc_start, it.arc_end); break;
            case K::Bitmap: bitmap(it.a, it.size, it.bitmap); break;
            // For an image, the text field holds the file name.
            case K::Image: image(it.a, it.size, it.text); break;
            case K::Polygon: polygon(it.points); break;
        }
    }
}

// ---- printers ------------------------------------------------------------------

namespace {

bool is_pdf(const gui::PrinterSettings& p) {
    const std::string& s = p.port;
    // Without this check, size() - 4 would wrap around for a short port and substr would throw.
    if (s.size() < 4) return false;
    std::string tail = s.substr(s.size() - 4);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".pdf";
}

QPageSize page_size_of(const gui::PrinterSettings& p) {
    // The codes match those system_printers() hands out, so both lists must change together. Any
    // other code, such as its 256, takes the measured size in tenths of a millimetre: 2100 becomes
    // 210 mm.
    switch (p.paper_size) {
        case 1: return QPageSize(QPageSize::Letter);
        case 5: return QPageSize(QPageSize::Legal);
        case 8: return QPageSize(QPageSize::A3);
        case 9: return QPageSize(QPageSize::A4);
        case 11: return QPageSize(QPageSize::A5);
        default: return QPageSize(QSizeF(p.paper_width / 10.0, p.paper_height / 10.0), QPageSize::Millimeter);
    }
}

// The border a job keeps: the one asked for, or the printer's own
// unprintable border where that is wider (points).
QMarginsF printer_margins(double border, const QMarginsF& minimum) {
    // Each side is decided on its own: a border of 10 against minimums of 18 on the left and 5 at
    // the top gives 18 and 10.
    return QMarginsF(std::max(border, minimum.left()), std::max(border, minimum.top()),
                     std::max(border, minimum.right()), std::max(border, minimum.bottom()));
}

}  // namespace

gui::DeviceCaps caps_of(const QPagedPaintDevice& device) {
    gui::DeviceCaps c;
    c.dpi_x = device.logicalDpiX();
    c.dpi_y = device.logicalDpiY();
    QPageLayout l = device.pageLayout();
    // The full rectangle is the sheet and the paint rectangle the part inside the margins. For
    // portrait Letter at 600 dpi with margins of 36 points, the width is 5100, offset_x is 300 and
    // horz_res is 4500.
    QRect full = l.fullRectPixels(c.dpi_x);
    QRect paint = l.paintRectPixels(c.dpi_x);
    c.physical_width = full.width();
    c.physical_height = full.height();
    c.offset_x = paint.x();
    c.offset_y = paint.y();
    c.horz_res = paint.width();
    c.vert_res = paint.height();
    return c;
}

namespace {

// A PDF file's page: the paper asked for, drawn inside the job's border.
QPageLayout pdf_layout(const gui::PrinterSettings& s) {
    QPageLayout layout(page_size_of(s), s.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(), QPageLayout::Point);
    layout.setMargins(printer_margins(s.border, QMarginsF()));
    return layout;
}

class QtPrintTarget : public gui::PrintTarget {
public:
    // Exactly one of pdf_ and printer_ is created, and device_ points to it without owning it. The
    // other methods tell the two cases apart by which pointer is set.
    explicit QtPrintTarget(const gui::PrinterSettings& s) : s_(s) {
        // Pages are drawn inside the printable area, as on a printer's
        // device context: the origin sits on the printer's margins.
        QPageLayout layout(page_size_of(s), s.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(), QPageLayout::Point);
        if (is_pdf(s)) {
            path_ = os::resolve(s.port);
            pdf_ = std::make_unique<QPdfWriter>(QString::fromStdString(path_));
            pdf_->setResolution(600);
            pdf_->setPageLayout(pdf_layout(s));
            device_ = pdf_.get();
        } else {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            if (!s.device.empty()) printer_->setPrinterName(qs(s.device));
            // The layout is set twice. The first time lets the printer report its minimum margins
            // for this paper; these are converted to points, the unit of the border, and the
            // second layout carries the margins widened to them.
            printer_->setPageLayout(layout);
            QPageLayout own = printer_->pageLayout();
            own.setUnits(QPageLayout::Point);
            layout.setMinimumMargins(own.minimumMargins());
            layout.setMargins(printer_margins(s.border, own.minimumMargins()));
            printer_->setPageLayout(layout);
            printer_->setCopyCount(std::max(1, s.copies));
            device_ = printer_.get();
        }
    }
    ~QtPrintTarget() override {
        // A document that was begun but not ended is dropped, including its PDF file. After
        // end_document() the painter is inactive, so a finished file stays.
        if (painter_ && painter_->isActive()) abort_document();
    }

    gui::DeviceCaps caps() const override { return caps_of(*device_); }
    bool begin_document(const std::string& job_name) override {
        if (printer_) {
            // Qt swaps a printer that is gone for the default one, and hands
            // a queue that refuses jobs its job without a word: neither is
            // printed to.
            const QString name = printer_->printerName();
            const std::string shown = s_.device.empty() ? bytes(name) : s_.device;
            // A named printer must still be in the system's list. With no name given, Qt's default
            // printer is used, and an empty name then means there is none.
            if ((!s_.device.empty() && !QPrinterInfo::availablePrinterNames().contains(qs(s_.device))) ||
                name.isEmpty() || QPrinterInfo::printerInfo(name).isNull()) {
                refusal_ = "Printer " + shown + " is not installed.";
                return false;
            }
            const os::Status accepts = queue_accepts_jobs(bytes(name));
            if (!accepts.ok()) {
                refusal_ = accepts.code == os::kAccessDenied ? "Printer " + shown + " is not accepting print jobs."
                                                             : "Printer " + shown + " is not installed.";
                return false;
            }
            // A stopped queue would keep the job and print it whenever it
            // is started again, long after the user gave up on it.
            if (queue_stopped(bytes(name))) {
                refusal_ = "Printer " + shown + " is stopped.";
                return false;
            }
            printer_->setDocName(qs(job_name));
        }
        if (pdf_) pdf_->setTitle(qs(job_name));
        // The painter is created only after all checks, so a refused job leaves painter_ null and
        // end_document() returns false. If begin() itself fails, refusal_ gets no text.
        painter_ = std::make_unique<QPainter>();
        return painter_->begin(device_);
    }
    gui::Canvas& begin_page() override {
        // Starting the painter already opens the first page, so newPage() is needed from the
        // second page on. Asking for it here instead of in end_page() leaves no blank sheet at the
        // end.
        if (pages_ > 0) device_->newPage();
        ++pages_;
        gui::DeviceCaps c = caps();
        // The canvas is as large as the printable area, and its height is what y is flipped
        // against. The returned reference is valid until end_page().
        canvas_ = std::make_unique<QtCanvas>(*painter_, gui::Size{c.horz_res, c.vert_res}, true);
        return *canvas_;
    }
    void end_page() override { canvas_.reset(); }
    bool end_document() override {
        canvas_.reset();
        return painter_ && painter_->isActive() && painter_->end();
    }
    std::string refusal() const override { return refusal_; }
    void abort_document() override {
        canvas_.reset();
        // The printer is told to abort before the painter ends, as ending first would complete the
        // job.
        if (printer_) printer_->abort();
        if (painter_ && painter_->isActive()) painter_->end();
        if (pdf_) {
            // The writer goes after the painter that draws on it has ended, and before its file is
            // removed.
            pdf_.reset();
            if (!path_.empty()) std::remove(path_.c_str());
        }
    }

private:
    gui::PrinterSettings s_;
    std::string path_;
    std::string refusal_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPagedPaintDevice* device_ = nullptr;
    // Members are destroyed in reverse order, so the canvas goes before the painter and the
    // painter before the device it draws on. Keep this order of declaration.
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtCanvas> canvas_;
    int pages_ = 0;
};

}  // namespace

std::vector<gui::PrinterSettings> system_printers() {
    std::vector<gui::PrinterSettings> out;
    QPrinterInfo def = QPrinterInfo::defaultPrinter();
    QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
    // The default printer first, as the platform lists it.
    std::stable_sort(all.begin(), all.end(), [&](const QPrinterInfo& a, const QPrinterInfo& b) {
        // Only the default printer ranks before others, and the stable sort leaves the rest in the
        // system's order.
        return a.printerName() == def.printerName() && b.printerName() != def.printerName();
    });
    for (const QPrinterInfo& info : all) {
        gui::PrinterSettings p;
        p.device = bytes(info.printerName());
        p.port = p.device;
        QPageSize ps = info.defaultPageSize();
        // Without a valid default page size, the paper fields keep their initial values.
        if (ps.isValid()) {
            QSizeF mm = ps.size(QPageSize::Millimeter);
            p.paper_width = static_cast<int>(std::lround(mm.width() * 10));
            p.paper_height = static_cast<int>(std::lround(mm.height() * 10));
            p.paper_size = ps.id() == QPageSize::Letter ? 1 : ps.id() == QPageSize::Legal ? 5 : ps.id() == QPageSize::A3 ? 8 : ps.id() == QPageSize::A4 ? 9 : ps.id() == QPageSize::A5 ? 11 : 256;
        }
        out.push_back(p);
    }
    return out;
}

std::unique_ptr<gui::PrintTarget> open_print_target(const gui::PrinterSettings& p) {
    // PDF ports go to open_pdf_file() with the same page layout that QtPrintTarget would use, so
    // only printers reach the class from here.
    if (is_pdf(p)) return open_pdf_file(p, pdf_layout(p));
    return std::make_unique<QtPrintTarget>(p);
}

std::unique_ptr<gui::PrintTarget> open_qt_print_target(const gui::PrinterSettings& p) {
    // A PDF port given here is written through QPdfWriter.
    return std::make_unique<QtPrintTarget>(p);
}

}  // namespace qtgui
