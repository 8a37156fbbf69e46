// Drawing. A Canvas takes drawing calls in the platform's convention
// (device units, origin bottom-left, y up) with a current font, pen, brush
// and text colour. A window's EXPOSE draws on one, a printer page is one,
// and the recording canvas keeps the calls as a display list (the headless
// face of windows and printers, and what tests compare).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/types.h"
#include "platform/gui/values.h"

namespace gui {

struct DisplayItem {
    enum class Kind { Text, Line, Rectangle, Ellipse, Pie, Bitmap, Image, Polygon };
    Kind kind = Kind::Text;
    Point a;         // text: lower-left corner; line: start; shapes: origin
    Point b;         // line: end
    Size size;       // shapes and bitmaps; text: measured extent
    Point arc_start; // pies
    Point arc_end;
    std::vector<Point> points;  // polygons: the corners
    std::string text;  // text; image: the picture file's name
    FontSpec font;
    ColorRef text_color = 0;
    ColorRef pen_color = 0;
    int pen_style = 0;
    int pen_width = 1;
    ColorRef brush_color = 0xFFFFFF;
    bool brush_hollow = true;
    ResourceId bitmap;

    // One line for test output: "TEXT 10,20 'Total'" and the like.
    std::string describe() const;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual Size size() const = 0;
    // Width and height of one line of text in the current font.
    virtual Size text_extent(std::string_view s) const = 0;

    // A font equal to the one in use leaves it as it is: a canvas may keep
    // what it found for its font until font_serial_ moves on.
    void set_font(const FontSpec& f) {
        if (f == font_) return;
        font_ = f;
        ++font_serial_;
    }
    void set_pen(ColorRef color, int style = 0, int width = 1) {
        pen_color_ = color;
        pen_style_ = style;
        pen_width_ = width;
    }
    void set_brush(ColorRef color, bool hollow = false) {
        brush_color_ = color;
        brush_hollow_ = hollow;
    }
    void set_text_color(ColorRef c) { text_color_ = c; }
    const FontSpec& font() const { return font_; }

    virtual void text(Point at, std::string_view s) = 0;
    virtual void line(Point from, Point to) = 0;
    virtual void rectangle(Point origin, Size s) = 0;
    virtual void ellipse(Point origin, Size s) = 0;
    virtual void pie(Point origin, Size s, Point arc_start, Point arc_end) = 0;
    // A closed polygon through the corners, outlined with the pen and
    // filled with the brush (by the nonzero winding rule).
    virtual void polygon(const std::vector<Point>& corners) = 0;
    virtual void bitmap(Point origin, Size s, const ResourceId& picture) = 0;
    // A picture file (a Windows-style or Linux name) stretched over the
    // rectangle.
    virtual void image(Point origin, Size s, std::string_view file) = 0;

protected:
    DisplayItem item(DisplayItem::Kind k) const;

    FontSpec font_;
    // Moves on whenever the font changes.
    uint64_t font_serial_ = 0;
    ColorRef text_color_ = 0;
    ColorRef pen_color_ = 0;
    int pen_style_ = 0;
    int pen_width_ = 1;
    ColorRef brush_color_ = 0xFFFFFF;
    bool brush_hollow_ = false;
};

// A canvas that keeps what is drawn. Text is measured with the backend's
// metrics.
class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(Size size) : size_(size) {}

    Size size() const override { return size_; }
    Size text_extent(std::string_view s) const override;
    void text(Point at, std::string_view s) override;
    void line(Point from, Point to) override;
    void rectangle(Point origin, Size s) override;
    void ellipse(Point origin, Size s) override;
    void pie(Point origin, Size s, Point arc_start, Point arc_end) override;
    void polygon(const std::vector<Point>& corners) override;
    void bitmap(Point origin, Size s, const ResourceId& picture) override;
    void image(Point origin, Size s, std::string_view file) override;

    const std::vector<DisplayItem>& items() const { return items_; }
    std::vector<DisplayItem> take() { return std::move(items_); }
    void clear() { items_.clear(); }
    // Every text drawn, in order.
    std::vector<std::string> texts() const;

private:
    Size size_;
    std::vector<DisplayItem> items_;
};

// Draws on another canvas moved by an offset (a surface scrolled, a page
// placed on a window), with this canvas's font, pen, brush and text
// colour; its own size is the size given.
class OffsetCanvas : public Canvas {
public:
    OffsetCanvas(Canvas& to, Point offset, Size size) : to_(to), offset_(offset), size_(size) {}
    Size size() const override { return size_; }
    Size text_extent(std::string_view s) const override;
    void text(Point at, std::string_view s) override;
    void line(Point from, Point to) override;
    void rectangle(Point origin, Size s) override;
    void ellipse(Point origin, Size s) override;
    void pie(Point origin, Size s, Point arc_start, Point arc_end) override;
    void polygon(const std::vector<Point>& corners) override;
    void bitmap(Point origin, Size s, const ResourceId& picture) override;
    void image(Point origin, Size s, std::string_view file) override;

private:
    Point moved(Point p) const { return {p.x + offset_.x, p.y + offset_.y}; }
    Canvas& state();
    Canvas& to_;
    Point offset_;
    Size size_;
};

// A printed page: its size in device units and what was drawn on it.
struct Page {
    Size size;
    std::vector<DisplayItem> items;
    std::vector<std::string> texts() const;
};

}  // namespace gui
