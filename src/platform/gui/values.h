// The library's value classes: points, dimensions, boxes, colours, brushes,
// pens, fonts, pointers, icons, bitmaps, hyperlabels and resource ids. They
// are plain objects of the runtime (created and read by symbol) with C++
// helpers that convert to and from the small structs of types.h.
#pragma once

#include <string>

#include "platform/gui/types.h"
#include "platform/gui/values.names.h"
#include "platform/runtime/object.h"

namespace gui {

// ---- POINT, DIMENSION, BOUNDINGBOX -------------------------------------

class POINT : public rt::Object {
    RT_CLASS(POINT)
    RT_METHOD(INIT)
    RT_IVAR(X, Y)
public:
    int32_t X = 0;
    int32_t Y = 0;
    rt::Value INIT(rt::Args a);
    Point point() const { return {X, Y}; }
};

class DIMENSION : public rt::Object {
    RT_CLASS(DIMENSION)
    RT_METHOD(INIT)
    RT_IVAR(WIDTH, HEIGHT)
public:
    int32_t WIDTH = 0;
    int32_t HEIGHT = 0;
    rt::Value INIT(rt::Args a);
    Size size() const { return {WIDTH, HEIGHT}; }
};

// A box in the library's convention: ORIGIN bottom-left, EXTENT the corner
// opposite (origin + size), TOP = origin y + height.
class BOUNDINGBOX : public rt::Object {
    RT_CLASS(BOUNDINGBOX)
    RT_METHOD(INIT)
public:
    Point origin;
    Size extent;
    rt::Value INIT(rt::Args a);
};

rt::Value make_point(Point p);
rt::Value make_dimension(Size s);
rt::Value make_box(Point origin, Size size);
// A POINT object or an array {x, y}; an argument error otherwise.
Point to_point(const rt::Value& v, const char* what = "POINT");
// A DIMENSION object or an array {width, height}.
Size to_size(const rt::Value& v, const char* what = "DIMENSION");

// ---- Colours, brushes, pens ----------------------------------------------

// The library's colour constants by number.
enum ColorConstant : int {
    kColorBlack = 0,
    kColorBlue = 1,
    kColorCyan = 2,
    kColorGreen = 3,
    kColorMagenta = 4,
    kColorRed = 5,
    kColorYellow = 6,
    kColorWhite = 7,
};

// 0x00BBGGRR like the platform's COLORREF.
using ColorRef = uint32_t;
constexpr ColorRef rgb(int r, int g, int b) {
    return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
ColorRef color_constant(int n);

class COLOR : public rt::Object {
    RT_CLASS(COLOR)
    RT_METHOD(INIT)
    RT_ACCESS(RED, GREEN, BLUE)
public:
    ColorRef ref = 0;
    // COLOR(constant) or COLOR(red, green, blue).
    rt::Value INIT(rt::Args a);
    int RED() const { return ref & 0xFF; }
    int GREEN() const { return (ref >> 8) & 0xFF; }
    int BLUE() const { return (ref >> 16) & 0xFF; }
};

rt::Value make_color(ColorRef c);
// A COLOR object, a colour constant number, or nil (the default: black).
ColorRef to_colorref(const rt::Value& v, ColorRef dflt = 0);

// Stock brushes by number.
enum StockBrush : int {
    kBrushBlack = 0,
    kBrushDark = 1,
    kBrushMedium = 2,
    kBrushLight = 3,
    kBrushWhite = 4,
    kBrushClear = 5,
};

class BRUSH : public rt::Object {
    RT_CLASS(BRUSH)
    RT_METHOD(INIT)
public:
    ColorRef color = 0;
    int hatch = 0;       // 0 solid, 1.. hatch patterns
    bool hollow = false; // the clear brush draws nothing
    // BRUSH(colour object or stock number [, hatch]).
    rt::Value INIT(rt::Args a);
};

class PEN : public rt::Object {
    RT_CLASS(PEN)
    RT_METHOD(INIT)
public:
    ColorRef color = 0;
    int line_style = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 5 none
    int width = 1;
    // PEN(colour [, line style [, width]]).
    rt::Value INIT(rt::Args a);
};

// ---- Fonts ---------------------------------------------------------------

// A font as the model and the backends see it.
struct FontSpec {
    std::string face = "MS Shell Dlg";
    int point_size = 8;
    int family = 0;  // 0 any, 1 decorative, 2 modern, 3 roman, 4 script, 5 swiss
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool fixed_pitch = false;
    int charset = 0;  // 0 ANSI, 255 OEM
    int angle = 0;    // escapement in tenths of a degree
    // The width of the glyphs in percent of the face's own: below 100 the
    // text is drawn condensed (a printed cell's text fitted to its room).
    int stretch = 100;
    // The program's own EAN-13 bar-code font (barfont.h): the text is
    // measured and drawn as the bars of its glyphs, not in the face.
    bool ean13_bars = false;
    // A font sized in device units (FONT made with a DIMENSION): the cell
    // height and the average character width; 0: from point_size (a width
    // of 0 keeps the face's own proportions).
    int height = 0;
    int width = 0;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

class FONT : public rt::Object {
    RT_CLASS(FONT)
    RT_METHOD(INIT, CREATEFORCED)
public:
    FontSpec spec;
    // FONT(family, point size or DIMENSION{character width, height} in
    // device units, face name).
    rt::Value INIT(rt::Args a);
    // Forgets any toolkit font made from the settings (the backend makes it
    // again on next use). Kept for the program's calls; the model holds no
    // toolkit handle.
    rt::Value CREATEFORCED(rt::Args) { return rt::Value(true); }
};

rt::Value make_font(const FontSpec& f);
// A width measured in the face's own glyphs, at the font's stretch (in
// percent of the face's own width).
int stretched_width(const FontSpec& f, int width);
int stretched_width(int stretch, int width);
// A FONT object or nil (the default template font); the FONT's own, valid
// while the object lives.
const FontSpec& to_fontspec(const rt::Value& v);

// ---- Pointers, icons, bitmaps ----------------------------------------------

// A resource named by number or by name (names compare without case).
struct ResourceId {
    int number = 0;
    std::string name;
    bool empty() const { return number == 0 && name.empty(); }
    std::string text() const;  // "#5001" or the name
};
ResourceId to_resource_id(const rt::Value& v);

class RESOURCEID : public rt::Object {
    RT_CLASS(RESOURCEID)
    RT_METHOD(INIT)
    RT_IVAR(ID)
public:
    rt::Value ID;
    rt::Value INIT(rt::Args a);
};

enum PointerKind : int {
    kPointerArrow = 0,
    kPointerCross = 1,
    kPointerIBeam = 2,
    kPointerIcon = 3,
    kPointerSize = 4,
    kPointerHourglass = 5,  // busy
    kPointerNormal = 6,     // the arrow
};

class POINTER : public rt::Object {
    RT_CLASS(POINTER)
    RT_METHOD(INIT)
    RT_IVAR(KIND)
public:
    int32_t KIND = kPointerNormal;
    rt::Value INIT(rt::Args a);
};

// ICON and BITMAP name a picture resource; the picture itself is the
// backend's (generated when the resource store only describes it).
class ICON : public rt::Object {
    RT_CLASS(ICON)
    RT_METHOD(INIT)
public:
    ResourceId resource;
    rt::Value INIT(rt::Args a);
};

class BITMAP : public rt::Object {
    RT_CLASS(BITMAP)
    RT_METHOD(INIT)
public:
    ResourceId resource;
    rt::Value INIT(rt::Args a);
    // The picture's size from the resource store; 0 x 0 when not described.
    Size size() const;
};

// ---- Hyperlabels -----------------------------------------------------------

class HYPERLABEL : public rt::Object {
    RT_CLASS(HYPERLABEL)
    RT_METHOD(INIT)
    RT_IVAR(NAMESYM, CAPTION, DESCRIPTION, HELPCONTEXT)
public:
    rt::Symbol NAMESYM;
    std::string CAPTION;
    std::string DESCRIPTION;
    rt::Value HELPCONTEXT;
    // HYPERLABEL(name symbol, caption, description, help context).
    rt::Value INIT(rt::Args a);
};

rt::Value make_hyperlabel(rt::Symbol name, std::string caption = {}, std::string description = {});

// What a hyperlabel says: this layer's HYPERLABEL, or any object of a class
// of that name (the data-server library keeps one whose NAME is a symbol);
// ok is false for anything else.
struct LabelParts {
    bool ok = false;
    rt::Symbol name;
    std::string caption;
    std::string description;
};
LabelParts label_parts(const rt::Value& hyperlabel);

// Registers every class of the GUI layer with the runtime (safe to call
// more than once): windows, controls, menus, events, values, dialogs,
// printing and the grid.
void register_classes();

}  // namespace gui
