// The drawing calls of the window system that a control drawing itself
// makes: device contexts with their selected pen, brush and font, text
// colour, background mode, fill mode and current position, over a canvas;
// pens, brushes and the stock objects as handles. Coordinates are a
// device's: pixels from the top left, y downwards, rectangles {left, top,
// right, bottom} with right and bottom outside, as Windows paints.
//
// A context is had while a control paints (begin_paint over the canvas of
// its EXPOSE), or borrowed for a quick redraw outside a paint (get_dc of a
// CUSTOMCONTROL, which draws on what the control shows: control.h).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gui/types.h"
#include "platform/gui/values.h"

namespace gui {

class Canvas;
class CUSTOMCONTROL;

namespace gdi {

using Handle = int32_t;  // 0: none

// Stock objects (GetStockObject).
constexpr int WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4, NULL_BRUSH = 5;
constexpr int WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8, ANSI_VAR_FONT = 12;
// Pen styles, background modes, polygon fill modes.
constexpr int PS_SOLID = 0, PS_NULL = 5;
constexpr int TRANSPARENT = 1, OPAQUE = 2;
constexpr int ALTERNATE = 1, WINDING = 2;
// DrawText's format flags.
constexpr unsigned DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10,
                   DT_SINGLELINE = 0x20;

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

Handle stock_object(int which);
Handle create_pen(int style, int width, ColorRef color);
Handle create_solid_brush(ColorRef color);
// FALSE for a handle that is no object; stock objects stay.
bool delete_object(Handle object);
// Whether the handle names a live pen, brush or font.
bool is_object(Handle object);
// A pen's or brush's colour (0 for none).
ColorRef object_color(Handle object);

// A context over a canvas for one paint; end_paint gives it up.
Handle begin_paint(Canvas& canvas);
void end_paint(Handle dc);
// A context borrowed from a control that draws itself; release_dc shows
// what was drawn and gives it up (1; 0 when it was not the control's).
Handle get_dc(CUSTOMCONTROL& control);
int release_dc(CUSTOMCONTROL& control, Handle dc);
bool is_dc(Handle dc);

// The object selected before (0 when the context or object is not one).
Handle select_object(Handle dc, Handle object);
ColorRef set_text_color(Handle dc, ColorRef color);
int set_bk_mode(Handle dc, int mode);
int set_poly_fill_mode(Handle dc, int mode);
// The calls answer FALSE (0) on a handle that is no context.
bool move_to(Handle dc, int x, int y);
bool line_to(Handle dc, int x, int y);
// An outline with the pen, filled with the brush.
bool rectangle(Handle dc, int left, int top, int right, int bottom);
// A frame one pixel wide in the brush's colour / the rectangle filled.
int frame_rect(Handle dc, const Rect& r, Handle brush);
int fill_rect(Handle dc, const Rect& r, Handle brush);
bool polygon(Handle dc, const std::vector<Point>& corners);
// The text in the rectangle in the context's font and text colour: on one
// line (DT_SINGLELINE, DT_VCENTER centring it upright) or broken at blanks
// to the width (DT_WORDBREAK), each line centred (DT_CENTER) or to the
// right (DT_RIGHT); the height of the text drawn.
int draw_text(Handle dc, std::string_view text, const Rect& r, unsigned format);

}  // namespace gdi
}  // namespace gui
