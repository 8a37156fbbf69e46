#include "platform/gui/drawing.h"

#include "platform/gui/printer.h"
#include "platform/gui/registry.h"
#include "platform/gui/values.h"

namespace gui {

namespace {

void use_pen(Canvas& c, const rt::Value& pen) {
    if (PEN* p = pen.is_object() ? dynamic_cast<PEN*>(pen.object_value()) : nullptr)
        c.set_pen(p->color, p->line_style, p->width);
    else
        c.set_pen(0, 0, 1);
}

void use_brush(Canvas& c, const rt::Value& brush) {
    if (BRUSH* b = brush.is_object() ? dynamic_cast<BRUSH*>(brush.object_value()) : nullptr)
        c.set_brush(b->color, b->hollow);
    else
        c.set_brush(0xFFFFFF, true);
}

}  // namespace

const rt::Class& DRAWINGOBJECT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<DRAWINGOBJECT>("DRAWINGOBJECT")
            .access("ORIGIN", std::function<rt::Value(DRAWINGOBJECT&)>([](DRAWINGOBJECT& d) { return make_point(d.origin); }))
            .build();
    return c;
}

rt::Value LINEOBJECT::INIT(rt::Args a) {
    origin = to_point(a[0], "LINEOBJECT");
    to = to_point(a[1], "LINEOBJECT");
    pen = a[2];
    return rt::Value();
}

void LINEOBJECT::draw(Canvas& c) const {
    use_pen(c, pen);
    c.line(origin, to);
}

rt::Value TEXTOBJECT::INIT(rt::Args a) {
    origin = to_point(a[0], "TEXTOBJECT");
    text = a[1].is_string() ? std::string(a[1].string_value()) : a[1].to_text();
    font = a[2];
    color = a[3];
    return rt::Value();
}

void draw_text(Canvas& c, Point origin, std::string_view text, const rt::Value& font, const rt::Value& color) {
    if (font.is_object()) c.set_font(to_fontspec(font));
    c.set_text_color(to_colorref(color));
    c.text(origin, text);
}

void TEXTOBJECT::draw(Canvas& c) const { draw_text(c, origin, text, font, color); }

rt::Value RECTANGLEOBJECT::INIT(rt::Args a) {
    origin = to_point(a[0], "RECTANGLEOBJECT");
    size = to_size(a[1], "RECTANGLEOBJECT");
    pen = a[2];
    brush = a[3];
    return rt::Value();
}

void RECTANGLEOBJECT::draw(Canvas& c) const {
    use_pen(c, pen);
    use_brush(c, brush);
    c.rectangle(origin, size);
}

void ELLIPSEOBJECT::draw(Canvas& c) const {
    use_pen(c, pen);
    use_brush(c, brush);
    c.ellipse(origin, size);
}

rt::Value PIEOBJECT::INIT(rt::Args a) {
    origin = to_point(a[0], "PIEOBJECT");
    size = to_size(a[1], "PIEOBJECT");
    arc_start = to_point(a[2], "PIEOBJECT");
    arc_end = to_point(a[3], "PIEOBJECT");
    pen = a[4];
    brush = a[5];
    return rt::Value();
}

void PIEOBJECT::draw(Canvas& c) const {
    use_pen(c, pen);
    use_brush(c, brush);
    c.pie(origin, size, arc_start, arc_end);
}

rt::Value BITMAPOBJECT::INIT(rt::Args a) {
    origin = to_point(a[0], "BITMAPOBJECT");
    size = a.has(1) ? to_size(a[1], "BITMAPOBJECT") : Size{};
    bitmap = a[2];
    return rt::Value();
}

void BITMAPOBJECT::draw(Canvas& c) const {
    BITMAP* b = bitmap.is_object() ? dynamic_cast<BITMAP*>(bitmap.object_value()) : nullptr;
    Size s = size;
    if (b && s.width == 0 && s.height == 0) s = b->size();
    c.bitmap(origin, s, b ? b->resource : ResourceId{});
}

rt::Value MULTIMEDIACONTAINER::INIT(rt::Args a) {
    owner = a[0];
    id = a[1].is_number() ? static_cast<int>(a[1].as_long("MULTIMEDIACONTAINER")) : 0;
    if (a.has(2)) origin = to_point(a[2], "MULTIMEDIACONTAINER");
    if (a.has(3)) size = to_size(a[3], "MULTIMEDIACONTAINER");
    return rt::Value();
}

rt::Value MULTIMEDIACONTAINER::SHOW(rt::Args) {
    PRINTER* p = owner.is_object() ? dynamic_cast<PRINTER*>(owner.object_value()) : nullptr;
    if (!p || !p->page() || FILENAME.empty()) return rt::Value(false);
    p->page()->image(origin, size, FILENAME);
    return rt::Value(true);
}

const rt::Class& MULTIMEDIACONTAINER::static_class() {
    using M = MULTIMEDIACONTAINER;
    static const rt::Class& c = rt::ClassDef<M>("MULTIMEDIACONTAINER")
                                    .creatable()
                                    .declared()
                                    .method("HIDE", reg::Method<M>([](M&, rt::Args) { return rt::Value(); }))
                                    .method("DESTROY", reg::Method<M>([](M& m, rt::Args) {
                                        m.owner = rt::Value();
                                        return rt::Value();
                                    }))
                                    .build();
    return c;
}

const rt::Class& LINEOBJECT::static_class() {
    static const rt::Class& c = rt::ClassDef<LINEOBJECT>("LINEOBJECT", DRAWINGOBJECT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& TEXTOBJECT::static_class() {
    static const rt::Class& c = rt::ClassDef<TEXTOBJECT>("TEXTOBJECT", DRAWINGOBJECT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& RECTANGLEOBJECT::static_class() {
    static const rt::Class& c = rt::ClassDef<RECTANGLEOBJECT>("RECTANGLEOBJECT", DRAWINGOBJECT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& ELLIPSEOBJECT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<ELLIPSEOBJECT>("ELLIPSEOBJECT", RECTANGLEOBJECT::static_class()).creatable().build();
    return c;
}

const rt::Class& PIEOBJECT::static_class() {
    static const rt::Class& c = rt::ClassDef<PIEOBJECT>("PIEOBJECT", RECTANGLEOBJECT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& BITMAPOBJECT::static_class() {
    static const rt::Class& c = rt::ClassDef<BITMAPOBJECT>("BITMAPOBJECT", DRAWINGOBJECT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace gui
