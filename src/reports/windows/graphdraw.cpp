// The chart window's drawings: the column, bar, line and pie charts and
// the frame they share (graph area, value grid, axes, legend, axis texts),
// drawn on the window's canvas or a printer's page. Positions are
// fractions of the canvas, origin at the bottom left, y up; a text is
// placed by the lower-left corner of its box, and texts are measured as
// their number of characters times the width of "L".
#include <algorithm>
#include <cmath>

#include "platform/gui/canvas.h"
#include "platform/gui/control.h"
#include "platform/gui/messages.h"
#include "platform/gui/printer.h"
#include "platform/gui/values.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/strfuncs.h"
#include "reports/windows/graphwindow.h"

using rt::Value;
namespace chart = reports::chart;
using chart::Kind;

namespace graphdraw_cpp {

constexpr gui::ColorRef kBlack = 0;
constexpr gui::ColorRef kPaleYellow = gui::rgb(255, 255, 220);
constexpr gui::ColorRef kGridColour = gui::rgb(238, 225, 187);
constexpr gui::ColorRef kMarkerColour = gui::rgb(7, 0, 0);
constexpr int kDotted = 2;
constexpr int kScrollBarHeight = 14;
constexpr double kPi = 3.141592653589793;

int px(double v) { return static_cast<int>(std::lround(v)); }
gui::Point at(double x, double y) { return {px(x), px(y)}; }

gui::FontSpec arial(double width, double height, int angle = 0) {
    gui::FontSpec f{"Arial", 10};
    f.width = std::max(1, static_cast<int>(width));
    f.height = std::max(1, static_cast<int>(height));
    f.angle = angle;
    return f;
}

void line(gui::Canvas& c, gui::ColorRef colour, int style, int width, double x1, double y1, double x2, double y2) {
    c.set_pen(colour, style, width);
    c.line(at(x1, y1), at(x2, y2));
}

// A rectangle from a corner, with a width and height that are negative
// when it extends left of or below that corner.
void rectangle(gui::Canvas& c, gui::ColorRef pen, gui::ColorRef fill, double x, double y, double w, double h) {
    const int x1 = px(x), y1 = px(y), x2 = px(x + w), y2 = px(y + h);
    c.set_pen(pen);
    c.set_brush(fill);
    c.rectangle({std::min(x1, x2), std::min(y1, y2)}, {std::abs(x2 - x1), std::abs(y2 - y1)});
}

void text(gui::Canvas& c, const gui::FontSpec& f, double x, double y, const std::string& s) {
    c.set_font(f);
    c.set_text_color(kBlack);
    c.text(at(x, y), s);
}

double chars(const std::string& s) { return static_cast<double>(s.size()); }

// The width and height of "L" in a font.
gui::Size letter(gui::Canvas& c, const gui::FontSpec& f) {
    c.set_font(f);
    return c.text_extent("L");
}

// The colour of a pen object; black without one.
gui::ColorRef axis_colour(const rt::Value& pen) {
    auto* p = pen.is_object() ? dynamic_cast<gui::PEN*>(pen.object_value()) : nullptr;
    return p ? p->color : kBlack;
}

const std::string& row_caption(const chart::Row& r, size_t i) {
    static const std::string none;
    return i < r.captions.size() ? r.captions[i] : none;
}

}  // namespace graphdraw_cpp

using namespace graphdraw_cpp;

// ---- the device ---------------------------------------------------------------------------

GRAPHWINDOW::Device GRAPHWINDOW::device_of_or_repaint(const Value& arg) {
    Device d;
    if (auto* p = arg.is_object() ? dynamic_cast<gui::PRINTER*>(arg.object_value()) : nullptr) {
        d.canvas = p->page();
        if (d.canvas) d.size = d.canvas->size();
        return d;
    }
    // The window: its canvas while it is painted; otherwise it is painted
    // again, and the chart drawn then.
    d.screen = true;
    d.canvas = painting_;
    d.size = client_size();
    if (!d.canvas) repaint();
    return d;
}

namespace graphdraw_cpp {

// The kind of the drawing that runs, for the frame operations it calls.
struct Drawing {
    std::optional<Kind>& at;
    std::optional<Kind> was;
    Drawing(std::optional<Kind>& a, Kind k) : at(a), was(a) { at = k; }
    ~Drawing() { at = was; }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
};

}  // namespace graphdraw_cpp

Kind GRAPHWINDOW::drawing_kind() const { return drawing_ ? *drawing_ : chart::kind_of(TYPE); }

Value GRAPHWINDOW::DRAWCOLUMN(rt::Args a) {
    Device d = device_of_or_repaint(a[0]);
    Drawing kind(drawing_, Kind::Column);
    if (d.canvas) draw_column_or_bar(d, false);
    return Value();
}

Value GRAPHWINDOW::DRAWBAR(rt::Args a) {
    Device d = device_of_or_repaint(a[0]);
    Drawing kind(drawing_, Kind::Bar);
    if (d.canvas) draw_column_or_bar(d, true);
    return Value();
}

Value GRAPHWINDOW::DRAWLINE(rt::Args a) {
    Device d = device_of_or_repaint(a[0]);
    Drawing kind(drawing_, Kind::Line);
    if (d.canvas) draw_line(d);
    return Value();
}

Value GRAPHWINDOW::DRAWPIE(rt::Args a) {
    Device d = device_of_or_repaint(a[0]);
    Drawing kind(drawing_, Kind::Pie);
    if (d.canvas) draw_pie(d);
    return Value();
}

// ---- the frame ----------------------------------------------------------------------------

void GRAPHWINDOW::GETMAXMINDATAOFGRAPH(double& max, double& min, double& range) const {
    const chart::Range r = chart::value_range({NMAXDATA, NMINDATA, NTOTALDATA});
    max = r.max;
    min = r.min;
    range = r.range;
}

void GRAPHWINDOW::GETORIGINOFGRAPH(double& x, double& y, const Device& d) const {
    x = d.size.width * 0.10;
    y = d.size.height * 0.15;
}

void GRAPHWINDOW::DRAWGRAPHAREA(double& x, double& y, double& w, double& h, Device& d) {
    const Kind kind = drawing_kind();
    const double cw = d.size.width, ch = d.size.height;
    const double items = static_cast<double>(NROWCOUNT) * NSERIESCOUNT;
    // Margins: 10% left, 7% right, 15% below, 7% above.
    w = cw - x - cw * 0.07;
    h = ch - y - ch * 0.07;
    bool wide = false;
    if (d.screen && (kind == Kind::Column || kind == Kind::Line)) {
        // Room for 30 values a window's width; more make the chart wider,
        // with a scroll bar under it.
        if (items > 30) {
            w = w / 30 * items;
            if (x + w + cw * 0.07 > cw) {
                wide = true;
                HEIGHTOFSCROLLBAR = kScrollBarHeight;
                y += kScrollBarHeight;
                h -= kScrollBarHeight;
                LFITSWINDOW = false;
            }
        }
        extent_right_ = x + w + cw * 0.07 - 5;
        extent_top_ = 0;
    } else if (d.screen && kind == Kind::Bar) {
        // The same upwards for bars, with no room kept for the bar.
        if (items > 30) {
            h = h * items / 30;
            if (y + h + ch * 0.07 > ch) {
                wide = true;
                LFITSWINDOW = false;
            }
        }
        extent_right_ = 0;
        extent_top_ = y + h + ch * 0.07;
    }
    if (d.screen) fit_scroll_bars(kind, wide);
    if (d.canvas) rectangle(*d.canvas, kPaleYellow, kPaleYellow, x, y, w, h);
}

void GRAPHWINDOW::fit_scroll_bars(Kind kind, bool wide) {
    const gui::Size c = client_size();
    auto* across = OSCROLLBAR.is_object() ? dynamic_cast<gui::SCROLLBAR*>(OSCROLLBAR.object_value()) : nullptr;
    auto* up = OVERTSCROLLBAR.is_object() ? dynamic_cast<gui::SCROLLBAR*>(OVERTSCROLLBAR.object_value()) : nullptr;
    const int32_t was_x = NSCROLLX, was_y = NSCROLLY;
    if (across) {
        const bool on = wide && kind != Kind::Bar && kind != Kind::Pie;
        if (on) {
            const int beyond = std::max(0, static_cast<int>(std::ceil(extent_right_)) - c.width);
            across->set_range(0, beyond);
            across->set_page(c.width);
            rt::assign(OSCROLLBAR, gui::msg::SIZE(), gui::make_dimension({c.width, kScrollBarHeight}));
            rt::assign(OSCROLLBAR, gui::msg::ORIGIN(), gui::make_point({0, 0}));
            NSCROLLX = std::clamp(NSCROLLX, 0, beyond);
            across->set_position(NSCROLLX);
            if (!across->visible()) rt::send(OSCROLLBAR, gui::msg::SHOW());
        } else {
            NSCROLLX = 0;
            if (across->visible()) rt::send(OSCROLLBAR, gui::msg::HIDE());
        }
    }
    if (up) {
        const bool on = wide && kind == Kind::Bar;
        if (on) {
            const int beyond = std::max(0, static_cast<int>(std::ceil(extent_top_)) - c.height);
            up->set_range(0, beyond);
            up->set_page(c.height);
            rt::assign(OVERTSCROLLBAR, gui::msg::SIZE(), gui::make_dimension({kScrollBarHeight, c.height}));
            rt::assign(OVERTSCROLLBAR, gui::msg::ORIGIN(), gui::make_point({c.width - kScrollBarHeight, 0}));
            NSCROLLY = std::clamp(NSCROLLY, 0, beyond);
            up->set_position(beyond - NSCROLLY);
            if (!up->visible()) rt::send(OVERTSCROLLBAR, gui::msg::SHOW());
        } else {
            NSCROLLY = 0;
            if (up->visible()) rt::send(OVERTSCROLLBAR, gui::msg::HIDE());
        }
    }
    // Drawn scrolled where it no longer scrolls: drawn again in place.
    if (NSCROLLX != was_x || NSCROLLY != was_y) repaint();
}

void GRAPHWINDOW::value_grid(Device& d, const chart::Range& r, int64_t k, double x, double y, double w, double h,
                             bool bars) {
    gui::Canvas& c = *d.canvas;
    const gui::Size l = letter(c, font10);
    const double step = r.range / 10;
    for (int i = 0; i <= 10; ++i) {
        const std::string t = chart::label_text((r.min + i * step) / static_cast<double>(k));
        if (!bars) {
            // Dotted lines across at the nine inner steps; the labels end
            // at the axis, centred on their line.
            const double yk = y + i * h / 10;
            if (i > 0 && i < 10) line(c, kGridColour, kDotted, 2, x, yk, x + w, yk);
            text(c, font10, x - chars(t) * l.width, yk - l.height / 2.0, t);
        } else {
            // Solid lines up; the labels centred under them.
            const double xk = x + i * w / 10;
            if (i > 0 && i < 10) line(c, kGridColour, 0, 2, xk, y, xk, y + h);
            text(c, font10, xk - chars(t) * l.width / 2, y - (l.height + 1), t);
        }
    }
}

void GRAPHWINDOW::DRAWAXIS(double x, double y, double w, double h, Device& d) {
    if (!d.canvas) return;
    const bool bars = drawing_kind() == Kind::Bar;
    const gui::ColorRef pen = axis_colour(OAXISPEN);
    // Below zero the zero line stands in for the axis along the categories.
    if (bars || NMINDATA >= 0) line(*d.canvas, pen, 0, 1, x, y, x + w, y);
    if (!bars || NMINDATA >= 0) line(*d.canvas, pen, 0, 1, x, y, x, y + h);
}

bool GRAPHWINDOW::DRAWCOLORSUSEDINGRAPH(double x, double y, double w, Device& d) {
    if (!d.canvas) return true;
    const bool bars = drawing_kind() == Kind::Bar;
    gui::Canvas& c = *d.canvas;
    const double cw = d.size.width, ch = d.size.height;
    const double lx = (cw - cw * 0.05) * 0.75;
    const double ly = ch - ch * 0.07;
    const chart::Data data = chart_data();
    const size_t m = static_cast<size_t>(std::max(0, NSERIESCOUNT));
    const gui::ColorRef pen = axis_colour(OAXISPEN);
    auto row = [&](size_t i, double box_x, double name_x, double row_y, double box_w) {
        rectangle(c, pen, i < colors.size() ? colors[i] : kBlack, box_x, row_y, box_w, ly * 0.02);
        text(c, font10, name_x, row_y, i < data.series.size() ? data.series[i] : std::string());
    };
    if (NMAXDATA > 0) {
        // Down from the top right, following the scroll position until it
        // would come within 14 letters of the chart's right end.
        double s = 0;
        if (d.screen && NSCROLLX != 0) {
            if (NSCROLLX + lx > x + w - 14 * letter(c, font10).width) {
                s = NLEGENDSHIFT;
            } else {
                s = NSCROLLX;
                NLEGENDSHIFT = s;
            }
        }
        for (size_t i = 1; i <= m; ++i) row(i - 1, lx + s, lx + lx * 0.1 + s, ly - ly * 0.03 * i, lx * 0.075);
    } else if (bars) {
        // Nothing above zero: down from the top left of the graph area.
        for (size_t i = 1; i <= m; ++i) row(i - 1, x + w * 0.01, x + w * 0.1, ly - ly * 0.03 * i, lx * 0.075);
    } else {
        // Up from the bottom of the graph area.
        const double x0 = lx + (d.screen ? NSCROLLX : 0);
        for (size_t i = 1; i <= m; ++i) row(i - 1, x0, x0 + x0 * 0.1, y + ly * 0.03 * i, x0 * 0.075);
    }
    return true;
}

void GRAPHWINDOW::DRAWUNITOFAXIS(Device& d, double scale, double x, double w) {
    if (!d.canvas) return;
    const bool bars = drawing_kind() == Kind::Bar;
    const double cw = d.size.width, ch = d.size.height;
    const chart::Data data = chart_data();
    const std::string category = chart::category_text(data);
    const std::string value = chart::value_text(data, static_cast<int64_t>(std::llround(scale)));
    // The left text runs downwards.
    text(*d.canvas, arial(cw * 0.006, ch * 0.024, 2700), cw * 0.026, ch * 0.5, (bars ? category : value) + " ---->");
    text(*d.canvas, arial(cw * 0.006, ch * 0.024), cw * 0.5, ch * 0.06 + HEIGHTOFSCROLLBAR,
         (bars ? value : category) + " ---->");
    separator(d, x + w, true);
}

void GRAPHWINDOW::separator(Device& d, double x_end, bool above_scroll_bar) {
    // The line under the chart, on the window only.
    if (!d.screen) return;
    const gui::Size c = client_size();
    const double y = c.height * 0.06 + (above_scroll_bar ? HEIGHTOFSCROLLBAR : 0);
    line(*d.canvas, kBlack, 0, 1, 0, y, x_end + c.width * 0.07 + (above_scroll_bar ? NSCROLLX : 0), y);
}

// ---- column and bar charts -----------------------------------------------------------------

void GRAPHWINDOW::draw_column_or_bar(Device& d, bool bars) {
    gui::Canvas& c = *d.canvas;
    const chart::Data data = chart_data();
    const size_t n = data.rows.size();
    const size_t m = n ? data.rows[0].values.size() : 0;
    chart::Range r;
    GETMAXMINDATAOFGRAPH(r.max, r.min, r.range);
    const int64_t k = chart::scale_divisor(r.max > 0 ? r.max : std::fabs(r.min));
    double x = 0, y = 0, w = 0, h = 0;
    GETORIGINOFGRAPH(x, y, d);
    DRAWGRAPHAREA(x, y, w, h, d);
    const bool negative = NMINDATA < 0;
    // The zero level: a height above the axis (columns), a line right of
    // it (bars).
    const double z = negative ? (bars ? w : h) / r.range * -r.min : 0;
    value_grid(d, r, k, x, y, w, h, bars);
    tips.clear();
    // Each row a cluster of its series' columns, with half a column before
    // the first cluster and after each; a column at most 6% of the area.
    const double across = bars ? h : w;
    double b = n && m ? across / (static_cast<double>(n * m) + (static_cast<double>(n) + 1) / 2) : 0;
    if (b > 0.06 * across) b = 0.06 * across;
    double p = (bars ? y : x) + b / 2;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < m; ++j) {
            const std::optional<double>& v = data.rows[i].values[j];
            if (!chart::is_empty(v)) {
                const gui::ColorRef colour = j < colors.size() ? colors[j] : kBlack;
                Tip t{chart::tip_text(data, i, j, *v), *v};
                if (!bars) {
                    const double len = h / r.range * *v;
                    rectangle(c, colour, colour, p, y + z, b, len);
                    t.x1 = p, t.y1 = y + z, t.x2 = p + b, t.y2 = y + z + len;
                } else {
                    const double len = w / r.range * *v;
                    rectangle(c, colour, colour, x + z, p, len, b);
                    t.x1 = x + z, t.y1 = p, t.x2 = x + z + len, t.y2 = p + b;
                }
                tips.push_back(std::move(t));
            }
            p += b;
        }
        p += b / 2;
    }
    DRAWAXIS(x, y, w, h, d);
    if (negative) {
        const gui::ColorRef pen = axis_colour(OAXISPEN);
        if (!bars) line(c, pen, 0, 1, x, y + z, x + w, y + z);
        else line(c, pen, 0, 1, x + z, y, x + z, y + h);
    }
    // The row captions: a tick at every cluster on the zero level, the
    // caption of the first and the last row (of every row when asked).
    const gui::Size l = letter(c, font10);
    const double half_cluster = b * static_cast<double>(m) / 2;
    const double step = b * static_cast<double>(m) + b / 2;
    p = (bars ? y : x) + b / 2;
    for (size_t i = 0; i < n; ++i) {
        const double centre = p + half_cluster;
        const std::string& stored = row_caption(data.rows[i], 0);
        const bool named = i == 0 || i == n - 1 || LSHOWALLCAPTION1;
        if (!bars) {
            text(c, font10, centre, y + z - l.height / 2.0, "|");
            if (named)
                text(c, font10, centre - chars(rt::alltrim(stored)) * l.width / 2, y - 0.2 * y + z, stored);
        } else {
            text(c, font10, x + z - 4, centre - 2, "_");
            if (named) {
                // Right-aligned before the zero line, but not off the canvas.
                const double edge = std::max(x + z - (chars(stored) * l.width + 1), 0.04 * d.size.width);
                text(c, font10, edge, centre - l.height / 2.0, stored);
            }
        }
        p += step;
    }
    // The group captions under (bars: left of) the row captions.
    if (n > 0 && data.rows[0].captions.size() > 1) {
        const chart::Groups g = chart::group_marks(data);
        auto start_of = [&](size_t row) { return (bars ? y : x) + b / 2 + static_cast<double>(row) * step; };
        if (!bars) {
            const double y2 = y - 0.35 * y + z;
            for (const chart::GroupStart& s : g.starts) {
                text(c, font10, start_of(s.row), y2, s.text);
                if (s.row > 0) text(c, font10, start_of(s.row) - b / 2, y2, "|");
            }
            text(c, font10, start_of(n - 1) + b * static_cast<double>(m), y2, "|");
            if (g.late) text(c, font10, start_of(g.late->row), y2, g.late->text);
        } else {
            const gui::FontSpec down = arial(0.006 * d.size.width, 0.02 * d.size.height, 2700);
            const double x2 = 0.038 * d.size.width;
            for (const chart::GroupStart& s : g.starts) text(c, down, x2, start_of(s.row), s.text);
            text(c, down, x2, start_of(n - 1) + b * static_cast<double>(m), "| ");
            if (g.late) text(c, down, x2, start_of(g.late->row), g.late->text);
        }
    }
    DRAWCOLORSUSEDINGRAPH(x, y, w, d);
    DRAWUNITOFAXIS(d, static_cast<double>(k), x, w);
    if (!bars) SETBUTTONPOSITION();
}

// ---- the line chart ---------------------------------------------------------------------------

void GRAPHWINDOW::draw_line(Device& d) {
    gui::Canvas& c = *d.canvas;
    const chart::Data data = chart_data();
    const size_t n = data.rows.size();
    const size_t m = n ? data.rows[0].values.size() : 0;
    chart::Range r;
    GETMAXMINDATAOFGRAPH(r.max, r.min, r.range);
    const int64_t k = chart::scale_divisor(r.max > 0 ? r.max : std::fabs(r.min));
    double x = 0, y = 0, w = 0, h = 0;
    GETORIGINOFGRAPH(x, y, d);
    DRAWGRAPHAREA(x, y, w, h, d);
    value_grid(d, r, k, x, y, w, h, false);
    // The zero line before the axes, which lie over its end.
    const bool negative = NMINDATA < 0;
    const double z = negative ? h / r.range * -r.min : 0;
    if (negative) line(c, axis_colour(OAXISPEN), 0, 1, x, y + z, x + w, y + z);
    DRAWAXIS(x, y, w, h, d);
    tips.clear();
    // One line a series through every row, zero values included, with a
    // round marker at each point; a later series lies over an earlier one.
    const double p = n ? w / (static_cast<double>(n) + 0.5) : 0;
    for (size_t j = 0; j < m; ++j) {
        const gui::ColorRef colour = j < colors.size() ? colors[j] : kBlack;
        double px0 = 0, py0 = 0;
        double xi = x + p / 2;
        for (size_t i = 0; i < n; ++i) {
            const double v = data.rows[i].values[j].value_or(0);
            const double yi = y + z + h / r.range * v;
            if (i == 0) px0 = xi, py0 = yi;
            line(c, colour, 0, 2, px0, py0, xi, yi);
            c.set_pen(colour, 0, 2);
            c.set_brush(kMarkerColour);
            c.ellipse(at(xi - 2, yi - 3), {6, 6});
            px0 = xi, py0 = yi;
            tips.push_back({chart::tip_text(data, i, j, v), v, xi - 5, yi - 5, xi + 5, yi + 5});
            xi += p;
        }
    }
    // The row captions under the points, trimmed.
    const gui::Size l = letter(c, font10);
    double xi = x + p / 2;
    for (size_t i = 0; i < n; ++i) {
        text(c, font10, xi, y + z - l.height / 2.0, "|");
        if (i == 0 || i == n - 1 || LSHOWALLCAPTION1) {
            const std::string t = rt::alltrim(row_caption(data.rows[i], 0));
            text(c, font10, xi - chars(t) * l.width / 2, y - 0.2 * y + z, t);
        }
        xi += p;
    }
    if (n > 0 && data.rows[0].captions.size() > 1) {
        const chart::Groups g = chart::group_marks(data);
        const double y2 = y - 0.35 * y + z;
        auto start_of = [&](size_t row) { return x + p / 2 + static_cast<double>(row) * p; };
        for (const chart::GroupStart& s : g.starts) text(c, font10, start_of(s.row), y2, s.text);
        text(c, font10, start_of(n - 1), y2, "|");
        if (g.late) text(c, font10, start_of(g.late->row), y2, g.late->text);
    }
    DRAWCOLORSUSEDINGRAPH(x, y, w, d);
    DRAWUNITOFAXIS(d, static_cast<double>(k), x, w);
    SETBUTTONPOSITION();
}

// ---- the pie chart -------------------------------------------------------------------------------

void GRAPHWINDOW::draw_pie(Device& d) {
    gui::Canvas& c = *d.canvas;
    const chart::Data data = chart_data();
    const size_t n = data.rows.size();
    const size_t m = n ? data.rows[0].values.size() : 0;
    double x = 0, y = 0, w = 0, h = 0;
    GETORIGINOFGRAPH(x, y, d);
    DRAWGRAPHAREA(x, y, w, h, d);
    // A little left of the area's middle.
    const double cx = x + w / 2 - 20, cy = y + h / 2;
    const double radius = std::min(0.95 * w, 0.95 * h) / 2;
    pie_x = cx, pie_y = cy;
    NPIERADIUS = radius;
    GETCOLORS({Value(static_cast<int64_t>(n * m))});
    tips.clear();
    // A direction from the centre: degrees clockwise from straight up, far
    // out so that the wedge's edges keep their angle.
    const double far = radius + 10000;
    auto towards = [&](double degrees) {
        return at(cx + std::sin(degrees * kPi / 180) * far, cy + std::cos(degrees * kPi / 180) * far);
    };
    double sum = 0, a1 = 0;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < m; ++j) {
            const std::optional<double>& v = data.rows[i].values[j];
            if (!v || *v <= 0) continue;
            const size_t slice = m == 1 ? i : j;
            const gui::ColorRef colour = slice < colors.size() ? colors[slice] : kBlack;
            sum += *v;
            const double a0 = a1;
            a1 = 360 * sum / NTOTALDATA;
            // Clockwise from a0 to a1: the wedge runs counter-clockwise from
            // a1's direction to a0's. A wedge too thin to show is left out
            // (its two edges would meet and make a whole disc).
            const gui::Point from = towards(a1), to = towards(a0);
            if (from.x != to.x || from.y != to.y || a1 - a0 > 180) {
                c.set_pen(colour);
                c.set_brush(colour);
                c.pie(at(cx - radius, cy - radius), {px(2 * radius), px(2 * radius)}, from, to);
            }
            tips.push_back({chart::pie_tip_text(data, i, j, *v, NTOTALDATA), 0, a0, 0, a1, 0});
        }
    if (m == 1) {
        // The labels of one series, at four distances from the centre in
        // turn, out and back: 0.2, 0.4, 0.6, 0.8, 0.6 ... of the radius.
        double total = 0, b1 = 0;
        int count = 0, level = 0;
        bool outward = true;
        for (size_t i = 0; i < n; ++i) {
            const std::optional<double>& v = data.rows[i].values[0];
            if (!v || *v <= 0) continue;
            ++count;
            total += *v;
            const double b0 = b1;
            b1 = 360 * total / NTOTALDATA;
            const double mid = b0 + (b1 - b0) / 2;
            if (outward) {
                ++level;
                outward = level < 4;
            } else {
                if (level < 3) outward = true;
                --level;
            }
            const double dist = radius * 0.2 * level;
            if (count == 1 || count == static_cast<double>(n) / 2 || LSHOWALLCAPTION1)
                text(c, font10, cx + std::sin(mid * kPi / 180) * dist, cy + std::cos(mid * kPi / 180) * dist,
                     chart::row_text(data.rows[i]));
        }
    }
    set_caption(chart::pie_caption(data));
    if (m > 1) {
        DRAWCOLORSUSEDINGRAPH(x, y, w, d);
    } else {
        const std::string name = data.series.empty() ? std::string() : data.series[0];
        text(c, font10, 0.6 * d.size.width, 0.9 * d.size.height,
             "Total " + name + " = " + chart::number_text(NTOTALDATA) + " " + CUNIT);
    }
    separator(d, x + w, false);
}

// ---- the buttons, the scale text and the test pattern -------------------------------------------

Value GRAPHWINDOW::SETBUTTONPOSITION(rt::Args) {
    // Over a scrolled chart the buttons are drawn again on top of it.
    if (NSCROLLX == 0) return Value();
    for (const Value* b : {&OEXITBUTTON, &OPRINTBUTTON}) rt::send(*b, gui::msg::HIDE());
    for (const Value* b : {&OEXITBUTTON, &OPRINTBUTTON}) rt::send(*b, gui::msg::SHOW());
    return Value();
}

Value GRAPHWINDOW::REPAINT(rt::Args) {
    repaint();
    return Value();
}

void GRAPHWINDOW::DRAWSCALE(double scale, double x, double y, double w) {
    Device d = device_of_or_repaint(Value());
    if (!d.canvas) return;
    const double cw = d.size.width, ch = d.size.height;
    const double tx = (cw - cw * 0.05) * 0.75, ty = ch - ch * 0.06;
    const double rows = ty * 0.03 * NSERIESCOUNT;
    double at_x = tx, at_y = ty - rows;
    if (NMAXDATA <= 0) {
        // Nothing above zero: beside the area's left edge for bars, above its
        // foot for the others.
        if (drawing_kind() == Kind::Bar) at_x = x + w * 0.01;
        else at_y = y + rows;
    }
    text(*d.canvas, font10, at_x, at_y, "Scale-> 1 = " + chart::number_text(scale) + CUNIT);
}

bool GRAPHWINDOW::TEXTING(Device& d) {
    if (!d.canvas) return true;
    // A frame of line-drawing characters (code page 437) round a sentence.
    const gui::FontSpec courier{"Courier New", 10};
    const std::string sentence = " The quick brown fox jumps over the lazy dog ";
    const std::string across(sentence.size(), '\xC4');
    const std::string blank(sentence.size(), ' ');
    const std::string rows[] = {"\xDA" + across + "\xBF", "\xB3" + blank + "\xB3", "\xB3" + sentence + "\xB3",
                                "\xB3" + blank + "\xB3",  "\xB3" + blank + "\xB3", "\xC0" + across + "\xD9"};
    double y = 400;
    for (const std::string& r : rows) {
        text(*d.canvas, courier, 10, y, r);
        y -= 20;
    }
    return true;
}

// ---- the frame by name -------------------------------------------------------------------------

namespace graphdraw_cpp {

double number_arg(const rt::Value& v) { return v.is_number() ? v.number_value() : 0; }

}  // namespace graphdraw_cpp

Value GRAPHWINDOW::max_min_by_name(rt::Args a) {
    double max = 0, min = 0, range = 0;
    GETMAXMINDATAOFGRAPH(max, min, range);
    rt::store(a, 0, Value(max));
    rt::store(a, 1, Value(min));
    rt::store(a, 2, Value(range));
    return Value();
}

Value GRAPHWINDOW::origin_by_name(rt::Args a) {
    const Device d = device_of_or_repaint(a[2]);
    double x = 0, y = 0;
    GETORIGINOFGRAPH(x, y, d);
    rt::store(a, 0, Value(x));
    rt::store(a, 1, Value(y));
    return Value();
}

Value GRAPHWINDOW::area_by_name(rt::Args a) {
    Device d = device_of_or_repaint(a[4]);
    double x = number_arg(a[0]), y = number_arg(a[1]), w = 0, h = 0;
    DRAWGRAPHAREA(x, y, w, h, d);
    rt::store(a, 0, Value(x));
    rt::store(a, 1, Value(y));
    rt::store(a, 2, Value(w));
    rt::store(a, 3, Value(h));
    return Value();
}

Value GRAPHWINDOW::axis_by_name(rt::Args a) {
    Device d = device_of_or_repaint(a[4]);
    DRAWAXIS(number_arg(a[0]), number_arg(a[1]), number_arg(a[2]), number_arg(a[3]), d);
    return Value();
}

Value GRAPHWINDOW::legend_by_name(rt::Args a) {
    Device d = device_of_or_repaint(a[3]);
    return Value(DRAWCOLORSUSEDINGRAPH(number_arg(a[0]), number_arg(a[1]), number_arg(a[2]), d));
}

Value GRAPHWINDOW::unit_by_name(rt::Args a) {
    Device d = device_of_or_repaint(a[0]);
    DRAWUNITOFAXIS(d, number_arg(a[1]), number_arg(a[2]), number_arg(a[3]));
    return Value();
}

Value GRAPHWINDOW::scale_by_name(rt::Args a) {
    DRAWSCALE(number_arg(a[0]), number_arg(a[1]), number_arg(a[2]), number_arg(a[3]));
    return Value();
}

Value GRAPHWINDOW::texting_by_name(rt::Args a) {
    Device d = device_of_or_repaint(a[0]);
    return Value(TEXTING(d));
}
