/*
 * Keeps pens, brushes, fonts and drawing contexts in process-wide tables keyed by handle, and
 * turns each drawing call into calls on the context's canvas. A context comes from begin_paint or
 * get_dc, takes its objects through select_object, and ends with end_paint or release_dc. Pen,
 * brush, text colour and background mode are just recorded on the context and reach the canvas
 * when something is drawn; a selected font is passed on at once. Callers count y downwards, and
 * on_canvas turns that into the canvas's upward count. A drawing call on an unknown context
 * answers 0 or false and draws nothing.
 */
#include "platform/gui/gdi.h"

#include <map>
#include <string>

#include "platform/gui/canvas.h"
#include "platform/gui/control.h"

namespace gui::gdi {
namespace {

enum class Kind { Pen, Brush, Font };

// One struct serves all three kinds: kind says which of the other fields count, and select_object
// uses it to pick the slot.
struct Object {
    Kind kind = Kind::Pen;
    ColorRef color = 0;
    int style = PS_SOLID;  // pens
    int width = 1;
    bool hollow = false;  // the null brush
    FontSpec font{};
    // Set by the Tables constructor alone; delete_object leaves such an entry in the table.
    bool stock = false;
};

struct Context {
    Canvas* canvas = nullptr;
    CUSTOMCONTROL* control = nullptr;  // borrowed from it
    // new_context fills in the pen and brush. The font stays 0 until one is selected, so the first
    // font selection answers 0.
    Handle pen = 0, brush = 0, font = 0;
    ColorRef text_color = 0;
    ColorRef back_color = rgb(255, 255, 255);
    int bk_mode = OPAQUE;
    int fill_mode = ALTERNATE;
    // Kept in the caller's coordinates, y downwards; line_to converts it when it draws.
    Point at;
};

// Stock objects take the handles 0x100 + their index; made objects and
// contexts count on from their own bases. Drawing happens on the window
// thread only.
constexpr Handle kStockBase = 0x100, kMadeBase = 0x1000, kContextBase = 0x40000000;

struct Tables {
    std::map<Handle, Object> objects;
    std::map<Handle, Context> contexts;
    // The counters only go up, so a handle whose object or context is gone is not found, rather
    // than naming a newer one.
    Handle next_object = kMadeBase, next_context = kContextBase;

    Tables() {
        // The index becomes part of the handle: GRAY_BRUSH, 2, is stored under 0x102. Indexes that
        // get no entry here make stock_object answer 0.
        auto stock = [&](int which, Object o) {
            o.stock = true;
            objects[kStockBase + which] = o;
        };
        stock(WHITE_BRUSH, {.kind = Kind::Brush, .color = rgb(255, 255, 255)});
        stock(LTGRAY_BRUSH, {.kind = Kind::Brush, .color = rgb(192, 192, 192)});
        stock(GRAY_BRUSH, {.kind = Kind::Brush, .color = rgb(128, 128, 128)});
        stock(DKGRAY_BRUSH, {.kind = Kind::Brush, .color = rgb(64, 64, 64)});
        stock(BLACK_BRUSH, {.kind = Kind::Brush, .color = rgb(0, 0, 0)});
        Object null_brush{.kind = Kind::Brush};
        null_brush.hollow = true;
        stock(NULL_BRUSH, null_brush);
        stock(WHITE_PEN, {.kind = Kind::Pen, .color = rgb(255, 255, 255)});
        stock(BLACK_PEN, {.kind = Kind::Pen, .color = rgb(0, 0, 0)});
        stock(NULL_PEN, {.kind = Kind::Pen, .color = 0, .style = PS_NULL});
        Object ansi{.kind = Kind::Font};
        ansi.font.face = "MS Sans Serif";
        ansi.font.point_size = 8;
        stock(ANSI_VAR_FONT, ansi);
    }
};

// Kept to the process's end: a control let go during the exit still gives
// its pens back.
Tables& tables() {
    static Tables* t = new Tables;
    return *t;
}

// The pointer leads into a std::map, so it survives other contexts coming and going but dies when
// this entry is erased.
Context* context(Handle dc) {
    auto& c = tables().contexts;
    auto it = c.find(dc);
    return it == c.end() ? nullptr : &it->second;
}

const Object* object(Handle h) {
    auto& o = tables().objects;
    auto it = o.find(h);
    return it == o.end() ? nullptr : &it->second;
}

Handle new_context(Context c) {
    Tables& t = tables();
    c.pen = kStockBase + BLACK_PEN;
    c.brush = kStockBase + WHITE_BRUSH;
    const Handle h = t.next_context++;
    t.contexts[h] = c;
    return h;
}

// The canvas counts y upwards from its bottom edge.
Point on_canvas(const Context& c, int x, int y) { return {x, c.canvas->size().height - y}; }

// Set again before each outline, because fill_rect, frame_rect and opaque text leave their own pen
// on the canvas. When the selected pen has been deleted, the canvas keeps the pen it had.
void use_pen(Context& c) {
    const Object* p = object(c.pen);
    if (!p) return;
    c.canvas->set_pen(p->color, p->style, p->width);
}

// A deleted brush counts as hollow, so a shape still gets its outline but no filling.
void use_brush(Context& c, Handle h) {
    const Object* b = object(h);
    if (!b || b->hollow)
        c.canvas->set_brush(0, true);
    else
        c.canvas->set_brush(b->color);
}

// Fills lines greedily. With characters 6 pixels wide and a width of 30, "AB CD" measures 30 and
// stays together; adding " EF" gives 48, so "EF" starts the next line.
std::vector<std::string> lines_of(Canvas& canvas, std::string_view text, int width, bool wrap) {
    std::vector<std::string> out;
    std::string line;
    if (!wrap) {
        out.emplace_back(text);
        return out;
    }
    // Words are kept with the blanks before them, so a text that fits keeps
    // its leading blanks (a day " 5" stays two wide).
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i;
        while (end < text.size() && text[end] == ' ') ++end;
        while (end < text.size() && text[end] != ' ') ++end;
        std::string word(text.substr(i, end - i));
        // The test for an empty line lets a word wider than the rectangle stand on a line of its
        // own instead of pushing an empty line before it.
        if (!line.empty() && canvas.text_extent(line + word).width > width) {
            out.push_back(line);
            // The blanks before a word are dropped where the line breaks; a piece made of blanks
            // alone leaves the new line empty.
            size_t lead = word.find_first_not_of(' ');
            line = lead == std::string::npos ? std::string() : word.substr(lead);
        } else {
            line += word;
        }
        i = end;
    }
    // Reached for an empty text too, which therefore counts as one line and has a line's height in
    // draw_text.
    out.push_back(line);
    return out;
}

}  // namespace

Handle stock_object(int which) { return object(kStockBase + which) ? kStockBase + which : 0; }

Handle create_pen(int style, int width, ColorRef color) {
    Tables& t = tables();
    Object o{.kind = Kind::Pen, .color = color, .style = style, .width = width};
    const Handle h = t.next_object++;
    t.objects[h] = o;
    return h;
}

Handle create_solid_brush(ColorRef color) {
    Tables& t = tables();
    const Handle h = t.next_object++;
    t.objects[h] = Object{.kind = Kind::Brush, .color = color};
    return h;
}

// Contexts are not searched: one that still has the object selected keeps the dead handle, which
// use_pen and use_brush allow for.
bool delete_object(Handle h) {
    auto& o = tables().objects;
    auto it = o.find(h);
    if (it == o.end()) return false;
    if (!it->second.stock) o.erase(it);
    return true;
}

bool is_object(Handle h) { return object(h) != nullptr; }

ColorRef object_color(Handle h) {
    const Object* o = object(h);
    return o ? o->color : 0;
}

Handle begin_paint(Canvas& canvas) {
    Context c;
    c.canvas = &canvas;
    return new_context(c);
}

void end_paint(Handle dc) { tables().contexts.erase(dc); }

Handle get_dc(CUSTOMCONTROL& control) {
    Context c;
    c.canvas = &control.surface();
    c.control = &control;
    return new_context(c);
}

int release_dc(CUSTOMCONTROL& control, Handle dc) {
    Context* c = context(dc);
    // A context from begin_paint has no control, so it is refused here like one borrowed from
    // another control.
    if (!c || c->control != &control) return 0;
    // The entry goes first, so c is dead from here on and whatever drawn() sets off finds the
    // context already given up.
    tables().contexts.erase(dc);
    control.drawn();
    return 1;
}

bool is_dc(Handle dc) { return context(dc) != nullptr; }

Handle select_object(Handle dc, Handle h) {
    Context* c = context(dc);
    const Object* o = object(h);
    if (!c || !o) return 0;
    Handle& slot = o->kind == Kind::Pen ? c->pen : o->kind == Kind::Brush ? c->brush : c->font;
    const Handle before = slot;
    slot = h;
    // draw_text measures and draws without setting a font, so the canvas must have it from here
    // on.
    if (o->kind == Kind::Font) c->canvas->set_font(o->font);
    return before;
}

ColorRef set_text_color(Handle dc, ColorRef color) {
    Context* c = context(dc);
    if (!c) return 0;
    const ColorRef before = c->text_color;
    c->text_color = color;
    return before;
}

int set_bk_mode(Handle dc, int mode) {
    Context* c = context(dc);
    if (!c) return 0;
    const int before = c->bk_mode;
    c->bk_mode = mode;
    return before;
}

int set_poly_fill_mode(Handle dc, int mode) {
    Context* c = context(dc);
    if (!c) return 0;
    const int before = c->fill_mode;
    c->fill_mode = mode;
    return before;
}

bool move_to(Handle dc, int x, int y) {
    Context* c = context(dc);
    if (!c) return false;
    c->at = {x, y};
    return true;
}

bool line_to(Handle dc, int x, int y) {
    Context* c = context(dc);
    if (!c) return false;
    use_pen(*c);
    c->canvas->line(on_canvas(*c, c->at.x, c->at.y), on_canvas(*c, x, y));
    c->at = {x, y};
    return true;
}

bool rectangle(Handle dc, int left, int top, int right, int bottom) {
    Context* c = context(dc);
    if (!c) return false;
    // The outline's size is one less than the rectangle's each way, so anything under two pixels
    // draws nothing yet succeeds. On a canvas 100 high, 10,20,30,25 becomes 19x4 at 10,76.
    if (right - left < 2 || bottom - top < 2) return true;
    use_pen(*c);
    use_brush(*c, c->brush);
    // The outline runs on the rectangle's outer pixels.
    c->canvas->rectangle(on_canvas(*c, left, bottom - 1), {right - left - 1, bottom - top - 1});
    return true;
}

int frame_rect(Handle dc, const Rect& r, Handle brush) {
    Context* c = context(dc);
    const Object* b = object(brush);
    if (!c || !b || b->kind != Kind::Brush) return 0;
    if (r.right - r.left < 2 || r.bottom - r.top < 2) return 1;
    // The brush's colour becomes the pen's and the inside stays hollow, so what lies within the
    // frame is not painted over.
    c->canvas->set_pen(b->color);
    c->canvas->set_brush(0, true);
    c->canvas->rectangle(on_canvas(*c, r.left, r.bottom - 1), {r.right - r.left - 1, r.bottom - r.top - 1});
    return 1;
}

int fill_rect(Handle dc, const Rect& r, Handle brush) {
    Context* c = context(dc);
    const Object* b = object(brush);
    if (!c || !b || b->kind != Kind::Brush) return 0;
    // An empty rectangle or the null brush counts as success with nothing drawn.
    if (r.right <= r.left || r.bottom <= r.top || b->hollow) return 1;
    c->canvas->set_pen(0, PS_NULL);
    c->canvas->set_brush(b->color);
    // Without an outline the full size is used: {10, 20, 30, 25} on a canvas 100 high gives 20x5
    // at 10,75.
    c->canvas->rectangle(on_canvas(*c, r.left, r.bottom), {r.right - r.left, r.bottom - r.top});
    return 1;
}

bool polygon(Handle dc, const std::vector<Point>& corners) {
    Context* c = context(dc);
    if (!c) return false;
    use_pen(*c);
    use_brush(*c, c->brush);
    std::vector<Point> shape;
    for (Point p : corners) shape.push_back(on_canvas(*c, p.x, p.y));
    c->canvas->polygon(shape);
    return true;
}

int draw_text(Handle dc, std::string_view text, const Rect& r, unsigned format) {
    Context* c = context(dc);
    if (!c) return 0;
    Canvas& canvas = *c->canvas;
    const int width = r.right - r.left;
    const bool single = (format & DT_SINGLELINE) != 0;
    // DT_SINGLELINE wins over DT_WORDBREAK when both are given.
    const std::vector<std::string> lines = lines_of(canvas, text, width, !single && (format & DT_WORDBREAK));
    const int line_height = canvas.text_extent("X").height;
    const int height = line_height * static_cast<int>(lines.size());
    int y = r.top;
    if (single && (format & DT_VCENTER)) y = r.top + (r.bottom - r.top - line_height) / 2;
    if (single && (format & DT_BOTTOM)) y = r.bottom - line_height;
    canvas.set_text_color(c->text_color);
    for (const std::string& line : lines) {
        const Size extent = canvas.text_extent(line);
        int x = r.left;
        if (format & DT_CENTER) x = r.left + (width - extent.width) / 2;
        if (format & DT_RIGHT) x = r.right - extent.width;
        if (c->bk_mode == OPAQUE) {
            canvas.set_pen(0, PS_NULL);
            // The background covers the extent of each line, not the whole rectangle.
            canvas.set_brush(c->back_color);
            canvas.rectangle(on_canvas(*c, x, y + extent.height), extent);
        }
        // A text stands on the lower left corner of its line.
        canvas.text(on_canvas(*c, x, y + extent.height), line);
        y += line_height;
    }
    return height;
}

}  // namespace gui::gdi
