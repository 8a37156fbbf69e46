/*
 * Turns drawing calls into a display list, or passes them on to another canvas at an offset.
 * RecordingCanvas stores one DisplayItem per call in drawing order, each with its own copy of the
 * font, pen, brush and text colour then current. OffsetCanvas stores no items: it hands its own
 * drawing state to the target, moves the points and draws there at once. Both measure text through
 * something else, the model's backend or the target canvas.
 */
#include "platform/gui/canvas.h"

#include "platform/gui/backend.h"
#include "platform/gui/model.h"

namespace gui {

// Font, colours, pen, brush and a pie's two arc points are left out, so items that differ only in
// those give the same line. A text at 10,20 with extent 30x8 gives only its corner and words, not
// the extent.
std::string DisplayItem::describe() const {
    auto pt = [](Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
    auto sz = [](Size s) { return std::to_string(s.width) + "x" + std::to_string(s.height); };
    switch (kind) {
        case Kind::Text: return "TEXT " + pt(a) + " '" + text + "'";
        case Kind::Line: return "LINE " + pt(a) + " " + pt(b);
        case Kind::Rectangle: return "RECT " + pt(a) + " " + sz(size);
        case Kind::Ellipse: return "ELLIPSE " + pt(a) + " " + sz(size);
        case Kind::Pie: return "PIE " + pt(a) + " " + sz(size);
        case Kind::Bitmap: return "BITMAP " + pt(a) + " " + sz(size) + " " + bitmap.text();
        case Kind::Image: return "IMAGE " + pt(a) + " " + sz(size) + " " + text;
        case Kind::Polygon: {
            std::string out = "POLYGON";
            for (Point p : points) out += " " + pt(p);
            return out;
        }
    }
    return {};
}

// Copies the state by value, so a later set_font or set_pen leaves recorded items as they were.
// The caller fills in the geometry.
DisplayItem Canvas::item(DisplayItem::Kind k) const {
    DisplayItem d;
    d.kind = k;
    d.font = font_;
    d.text_color = text_color_;
    d.pen_color = pen_color_;
    d.pen_style = pen_style_;
    d.pen_width = pen_width_;
    d.brush_color = brush_color_;
    d.brush_hollow = brush_hollow_;
    return d;
}

Size RecordingCanvas::text_extent(std::string_view s) const { return model().backend().text_extent(font_, s); }

void RecordingCanvas::text(Point at, std::string_view s) {
    DisplayItem d = item(DisplayItem::Kind::Text);
    d.a = at;
    d.text = std::string(s);
    // Measured now, while font_ is still the font the item was given.
    d.size = text_extent(s);
    items_.push_back(std::move(d));
}

void RecordingCanvas::line(Point from, Point to) {
    DisplayItem d = item(DisplayItem::Kind::Line);
    d.a = from;
    d.b = to;
    items_.push_back(std::move(d));
}

void RecordingCanvas::rectangle(Point origin, Size s) {
    DisplayItem d = item(DisplayItem::Kind::Rectangle);
    d.a = origin;
    d.size = s;
    items_.push_back(std::move(d));
}

void RecordingCanvas::ellipse(Point origin, Size s) {
    DisplayItem d = item(DisplayItem::Kind::Ellipse);
    d.a = origin;
    d.size = s;
    items_.push_back(std::move(d));
}

void RecordingCanvas::pie(Point origin, Size s, Point arc_start, Point arc_end) {
    DisplayItem d = item(DisplayItem::Kind::Pie);
    d.a = origin;
    d.size = s;
    d.arc_start = arc_start;
    d.arc_end = arc_end;
    items_.push_back(std::move(d));
}

void RecordingCanvas::polygon(const std::vector<Point>& corners) {
    DisplayItem d = item(DisplayItem::Kind::Polygon);
    d.points = corners;
    items_.push_back(std::move(d));
}

void RecordingCanvas::bitmap(Point origin, Size s, const ResourceId& picture) {
    DisplayItem d = item(DisplayItem::Kind::Bitmap);
    d.a = origin;
    d.size = s;
    d.bitmap = picture;
    items_.push_back(std::move(d));
}

void RecordingCanvas::image(Point origin, Size s, std::string_view file) {
    DisplayItem d = item(DisplayItem::Kind::Image);
    d.a = origin;
    d.size = s;
    d.text = std::string(file);
    items_.push_back(std::move(d));
}

Size OffsetCanvas::text_extent(std::string_view s) const {
    // The target measures in its own current font, so it must get this canvas's font first. The
    // font stays set there afterwards, even though this method is const.
    to_.set_font(font_);
    return to_.text_extent(s);
}

// Runs before each forwarded drawing call, because the target may have been given other settings
// in between, by its owner or by another OffsetCanvas. The target's former state is not restored.
// Setting an equal font again does not advance its font_serial_.
Canvas& OffsetCanvas::state() {
    to_.set_font(font_);
    to_.set_pen(pen_color_, pen_style_, pen_width_);
    to_.set_brush(brush_color_, brush_hollow_);
    to_.set_text_color(text_color_);
    return to_;
}

// Points are moved but sizes are not: with offset 100,50 a text at 10,20 lands at 110,70.
void OffsetCanvas::text(Point at, std::string_view s) { state().text(moved(at), s); }
void OffsetCanvas::line(Point from, Point to) { state().line(moved(from), moved(to)); }
void OffsetCanvas::rectangle(Point origin, Size s) { state().rectangle(moved(origin), s); }
void OffsetCanvas::ellipse(Point origin, Size s) { state().ellipse(moved(origin), s); }
void OffsetCanvas::pie(Point origin, Size s, Point arc_start, Point arc_end) {
    // The arc points are positions like the origin, so they move with it; otherwise the slice's
    // angles would change.
    state().pie(moved(origin), s, moved(arc_start), moved(arc_end));
}
void OffsetCanvas::polygon(const std::vector<Point>& corners) {
    std::vector<Point> moved_corners;
    for (Point p : corners) moved_corners.push_back(moved(p));
    state().polygon(moved_corners);
}
void OffsetCanvas::bitmap(Point origin, Size s, const ResourceId& picture) { state().bitmap(moved(origin), s, picture); }
void OffsetCanvas::image(Point origin, Size s, std::string_view file) { state().image(moved(origin), s, file); }

std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> out;
    for (const DisplayItem& d : items_)
        if (d.kind == DisplayItem::Kind::Text) out.push_back(d.text);
    return out;
}

std::vector<std::string> Page::texts() const {
    std::vector<std::string> out;
    for (const DisplayItem& d : items)
        if (d.kind == DisplayItem::Kind::Text) out.push_back(d.text);
    return out;
}

}  // namespace gui
