#include "platform/gui/values.h"

#include <algorithm>
#include <cstddef>
#include <typeinfo>

#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/resource.h"
#include "platform/gui/values.names.h"

namespace gui {

namespace {

int int_arg(const rt::Value& v, const char* what) {
    if (v.is_nil()) return 0;
    return static_cast<int>(v.as_long(what));
}

template <class T>
T* object_of(const rt::Value& v) {
    return v.is_object() ? dynamic_cast<T*>(v.object_value()) : nullptr;
}

}  // namespace

// ---- POINT, DIMENSION, BOUNDINGBOX -------------------------------------

rt::Value POINT::INIT(rt::Args a) {
    X = int_arg(a[0], "POINT");
    Y = int_arg(a[1], "POINT");
    return rt::Value();
}

rt::Value DIMENSION::INIT(rt::Args a) {
    WIDTH = int_arg(a[0], "DIMENSION");
    HEIGHT = int_arg(a[1], "DIMENSION");
    return rt::Value();
}

rt::Value BOUNDINGBOX::INIT(rt::Args a) {
    if (a.has(0)) origin = to_point(a[0], "BOUNDINGBOX");
    if (a.has(1)) {
        // BOUNDINGBOX(origin, dimension) or BOUNDINGBOX(origin, extent point)
        if (object_of<POINT>(a[1])) {
            Point e = to_point(a[1]);
            extent = {e.x - origin.x, e.y - origin.y};
        } else {
            extent = to_size(a[1], "BOUNDINGBOX");
        }
    }
    return rt::Value();
}

const rt::Class& POINT::static_class() {
    static const rt::Class& c = rt::ClassDef<POINT>("POINT")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& DIMENSION::static_class() {
    static const rt::Class& c = rt::ClassDef<DIMENSION>("DIMENSION")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& BOUNDINGBOX::static_class() {
    using B = BOUNDINGBOX;
    static const rt::Class& c =
        rt::ClassDef<B>("BOUNDINGBOX")
            .creatable()
            .declared()
            .access("ORIGIN", std::function<rt::Value(B&)>([](B& b) { return make_point(b.origin); }))
            .access("SIZE", std::function<rt::Value(B&)>([](B& b) { return make_dimension(b.extent); }))
            .access("EXTENT", std::function<rt::Value(B&)>([](B& b) {
                return make_point({b.origin.x + b.extent.width, b.origin.y + b.extent.height});
            }))
            .access("LEFT", std::function<rt::Value(B&)>([](B& b) { return rt::Value(b.origin.x); }))
            .access("BOTTOM", std::function<rt::Value(B&)>([](B& b) { return rt::Value(b.origin.y); }))
            .access("RIGHT", std::function<rt::Value(B&)>([](B& b) { return rt::Value(b.origin.x + b.extent.width); }))
            .access("TOP", std::function<rt::Value(B&)>([](B& b) { return rt::Value(b.origin.y + b.extent.height); }))
            .access("WIDTH", std::function<rt::Value(B&)>([](B& b) { return rt::Value(b.extent.width); }))
            .access("HEIGHT", std::function<rt::Value(B&)>([](B& b) { return rt::Value(b.extent.height); }))
            .build();
    return c;
}

rt::Value make_point(Point p) {
    POINT::static_class();
    rt::Ref<POINT> o(new POINT);
    o->X = p.x;
    o->Y = p.y;
    return rt::Value(o);
}

rt::Value make_dimension(Size s) {
    DIMENSION::static_class();
    rt::Ref<DIMENSION> o(new DIMENSION);
    o->WIDTH = s.width;
    o->HEIGHT = s.height;
    return rt::Value(o);
}

rt::Value make_box(Point origin, Size size) {
    BOUNDINGBOX::static_class();
    rt::Ref<BOUNDINGBOX> o(new BOUNDINGBOX);
    o->origin = origin;
    o->extent = size;
    return rt::Value(o);
}

Point to_point(const rt::Value& v, const char* what) {
    if (POINT* p = object_of<POINT>(v)) return p->point();
    if (v.is_array()) {
        rt::Array a = v.array_value();
        return {int_arg(a.get(1), what), int_arg(a.get(2), what)};
    }
    throw rt::Error::arg(what, {v}, "Argument error: POINT expected");
}

Size to_size(const rt::Value& v, const char* what) {
    if (DIMENSION* d = object_of<DIMENSION>(v)) return d->size();
    if (v.is_array()) {
        rt::Array a = v.array_value();
        return {int_arg(a.get(1), what), int_arg(a.get(2), what)};
    }
    throw rt::Error::arg(what, {v}, "Argument error: DIMENSION expected");
}

// ---- Colours, brushes, pens ----------------------------------------------

ColorRef color_constant(int n) {
    switch (n) {
        case kColorBlack: return rgb(0, 0, 0);
        case kColorBlue: return rgb(0, 0, 255);
        case kColorCyan: return rgb(0, 255, 255);
        case kColorGreen: return rgb(0, 255, 0);
        case kColorMagenta: return rgb(255, 0, 255);
        case kColorRed: return rgb(255, 0, 0);
        case kColorYellow: return rgb(255, 255, 0);
        case kColorWhite: return rgb(255, 255, 255);
        default: return rgb(0, 0, 0);
    }
}

rt::Value COLOR::INIT(rt::Args a) {
    if (a.size() >= 3 && a.has(1)) {
        ref = rgb(int_arg(a[0], "COLOR"), int_arg(a[1], "COLOR"), int_arg(a[2], "COLOR"));
    } else if (COLOR* c = object_of<COLOR>(a[0])) {
        ref = c->ref;
    } else {
        ref = color_constant(int_arg(a[0], "COLOR"));
    }
    return rt::Value();
}

const rt::Class& COLOR::static_class() {
    static const rt::Class& c =
        rt::ClassDef<COLOR>("COLOR")
            .creatable()
            .declared()
            .access("COLORREF", std::function<rt::Value(COLOR&)>([](COLOR& o) { return rt::Value(int64_t(o.ref)); }))
            .build();
    return c;
}

rt::Value make_color(ColorRef c) {
    COLOR::static_class();
    rt::Ref<COLOR> o(new COLOR);
    o->ref = c;
    return rt::Value(o);
}

ColorRef to_colorref(const rt::Value& v, ColorRef dflt) {
    if (COLOR* c = object_of<COLOR>(v)) return c->ref;
    if (BRUSH* b = object_of<BRUSH>(v)) return b->color;
    if (v.is_number()) return color_constant(static_cast<int>(v.as_long()));
    return dflt;
}

rt::Value BRUSH::INIT(rt::Args a) {
    if (COLOR* c = object_of<COLOR>(a[0])) {
        color = c->ref;
    } else if (a[0].is_number()) {
        switch (a[0].as_long()) {
            case kBrushBlack: color = rgb(0, 0, 0); break;
            case kBrushDark: color = rgb(64, 64, 64); break;
            case kBrushMedium: color = rgb(128, 128, 128); break;
            case kBrushLight: color = rgb(192, 192, 192); break;
            case kBrushWhite: color = rgb(255, 255, 255); break;
            case kBrushClear: hollow = true; break;
            default: break;
        }
    }
    if (a.has(1)) hatch = int_arg(a[1], "BRUSH");
    return rt::Value();
}

const rt::Class& BRUSH::static_class() {
    static const rt::Class& c =
        rt::ClassDef<BRUSH>("BRUSH")
            .creatable()
            .declared()
            .access("COLOR", std::function<rt::Value(BRUSH&)>([](BRUSH& b) { return make_color(b.color); }))
            .build();
    return c;
}

rt::Value PEN::INIT(rt::Args a) {
    color = to_colorref(a[0]);
    if (a.has(1)) line_style = int_arg(a[1], "PEN");
    if (a.has(2)) width = int_arg(a[2], "PEN");
    return rt::Value();
}

const rt::Class& PEN::static_class() {
    static const rt::Class& c =
        rt::ClassDef<PEN>("PEN")
            .creatable()
            .declared()
            .access("COLOR", std::function<rt::Value(PEN&)>([](PEN& p) { return make_color(p.color); }))
            .access("WIDTH", std::function<rt::Value(PEN&)>([](PEN& p) { return rt::Value(p.width); }))
            .access("LINESTYLE", std::function<rt::Value(PEN&)>([](PEN& p) { return rt::Value(p.line_style); }))
            .build();
    return c;
}

// ---- Fonts ---------------------------------------------------------------

rt::Value FONT::INIT(rt::Args a) {
    if (a.has(0)) spec.family = int_arg(a[0], "FONT");
    if (DIMENSION* d = object_of<DIMENSION>(a[1])) {
        spec.width = std::max(0, d->WIDTH);
        spec.height = std::max(0, d->HEIGHT);
    } else if (a.has(1)) {
        spec.point_size = int_arg(a[1], "FONT");
    }
    if (a.has(2)) spec.face = std::string(a[2].as_string("FONT"));
    if (spec.face == "Courier New" || spec.face == "Courier") spec.fixed_pitch = true;
    return rt::Value();
}

const rt::Class& FONT::static_class() {
    using F = FONT;
    static const rt::Class& c = []() -> const rt::Class& {
        auto flag = [](bool FontSpec::*m) {
            return std::pair{std::function<rt::Value(F&)>([m](F& f) { return rt::Value(f.spec.*m); }),
                             std::function<rt::Value(F&, const rt::Value&)>([m](F& f, const rt::Value& v) {
                                 f.spec.*m = v.is_nil() ? false : v.as_logical("FONT");
                                 return v;
                             })};
        };
        auto number = [](int FontSpec::*m) {
            return std::pair{std::function<rt::Value(F&)>([m](F& f) { return rt::Value(f.spec.*m); }),
                             std::function<rt::Value(F&, const rt::Value&)>([m](F& f, const rt::Value& v) {
                                 f.spec.*m = static_cast<int>(v.as_long("FONT"));
                                 return v;
                             })};
        };
        auto bold = flag(&FontSpec::bold);
        auto italic = flag(&FontSpec::italic);
        auto underline = flag(&FontSpec::underline);
        auto strike = flag(&FontSpec::strikeout);
        auto fixed = flag(&FontSpec::fixed_pitch);
        auto size = number(&FontSpec::point_size);
        auto charset = number(&FontSpec::charset);
        auto angle = number(&FontSpec::angle);
        auto family = number(&FontSpec::family);
        return rt::ClassDef<F>("FONT")
            .creatable()
            .declared()
            .access("BOLD", bold.first)
            .assign("BOLD", bold.second)
            .access("ITALIC", italic.first)
            .assign("ITALIC", italic.second)
            .access("UNDERLINE", underline.first)
            .assign("UNDERLINE", underline.second)
            .access("STRIKEOUT", strike.first)
            .assign("STRIKEOUT", strike.second)
            .access("PITCHFIXED", fixed.first)
            .assign("PITCHFIXED", fixed.second)
            .assign("NORMAL", std::function<rt::Value(F&, const rt::Value&)>([](F& f, const rt::Value& v) {
                if (!v.is_nil() && v.as_logical("FONT")) f.spec.bold = false;
                return v;
            }))
            .access("NAME", std::function<rt::Value(F&)>([](F& f) { return rt::Value(f.spec.face); }))
            .assign("NAME", std::function<rt::Value(F&, const rt::Value&)>([](F& f, const rt::Value& v) {
                f.spec.face = std::string(v.as_string("FONT"));
                return v;
            }))
            .access("SIZE", size.first)
            .assign("SIZE", size.second)
            .access("FAMILY", family.first)
            .assign("FAMILY", family.second)
            .access("CHARSET", charset.first)
            .assign("CHARSET", charset.second)
            .access("ANGLE", angle.first)
            .assign("ANGLE", angle.second)
            .build();
    }();
    return c;
}

rt::Value make_font(const FontSpec& f) {
    FONT::static_class();
    rt::Ref<FONT> o(new FONT);
    o->spec = f;
    return rt::Value(o);
}

int stretched_width(int stretch, int width) {
    if (stretch <= 0 || stretch == 100) return width;
    return static_cast<int>((static_cast<long long>(width) * stretch + 50) / 100);
}
int stretched_width(const FontSpec& f, int width) { return stretched_width(f.stretch, width); }

namespace {

// The FONT an object is, or null. Fonts are asked for their settings for every
// cell a page measures and draws, and a cast down a class tree of several
// levels costs far more than the rest of the look-up: what the cast gave
// for a class (the FONT's place inside the object, or none) is kept for the
// last few classes asked on each thread. Every object of one class gives the
// same answer.
FONT* font_of(const rt::Value& v) {
    if (!v.is_object()) return nullptr;
    rt::Object* o = v.object_value();
    struct Known {
        const std::type_info* type = nullptr;
        std::ptrdiff_t place = 0;
        bool font = false;
    };
    constexpr size_t kKnown = 4;
    thread_local Known known[kKnown];
    thread_local size_t next = 0;
    const std::type_info* type = &typeid(*o);
    char* const base = reinterpret_cast<char*>(o);
    for (const Known& k : known)
        if (k.type == type) return k.font ? reinterpret_cast<FONT*>(base + k.place) : nullptr;
    FONT* f = dynamic_cast<FONT*>(o);
    known[next] = {type, f ? reinterpret_cast<char*>(f) - base : 0, f != nullptr};
    next = (next + 1) % kKnown;
    return f;
}

}  // namespace

const FontSpec& to_fontspec(const rt::Value& v) {
    static const FontSpec kTemplate;
    if (FONT* f = font_of(v)) return f->spec;
    return kTemplate;
}

// ---- Resources, pointers, icons, bitmaps -----------------------------------

std::string ResourceId::text() const { return name.empty() ? "#" + std::to_string(number) : name; }

ResourceId to_resource_id(const rt::Value& v) {
    ResourceId r;
    if (RESOURCEID* o = object_of<RESOURCEID>(v)) return to_resource_id(o->ID);
    if (v.is_number()) r.number = static_cast<int>(v.as_long());
    else if (v.is_string()) {
        std::string_view s = v.string_value();
        if (s.size() > 1 && s[0] == '#') {
            int n = 0;
            bool digits = true;
            for (char ch : s.substr(1)) {
                if (ch < '0' || ch > '9') digits = false;
                else n = n * 10 + (ch - '0');
            }
            if (digits) {
                r.number = n;
                return r;
            }
        }
        r.name = std::string(s);
    } else if (v.is_symbol()) {
        r.name = v.symbol_value().name();
    }
    return r;
}

rt::Value RESOURCEID::INIT(rt::Args a) {
    ID = a[0];
    return rt::Value();
}

const rt::Class& RESOURCEID::static_class() {
    static const rt::Class& c = rt::ClassDef<RESOURCEID>("RESOURCEID")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

rt::Value POINTER::INIT(rt::Args a) {
    if (a.has(0)) KIND = int_arg(a[0], "POINTER");
    return rt::Value();
}

const rt::Class& POINTER::static_class() {
    static const rt::Class& c = rt::ClassDef<POINTER>("POINTER")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

rt::Value ICON::INIT(rt::Args a) {
    resource = to_resource_id(a[0]);
    // A class named after its picture (an heir without arguments) loads the
    // resource of its own name.
    if (resource.empty() && rt_class().name() != gui::msg::ICON()) resource.name = rt_class().name().name();
    return rt::Value();
}

const rt::Class& ICON::static_class() {
    static const rt::Class& c =
        rt::ClassDef<ICON>("ICON")
            .creatable()
            .declared()
            .access("RESOURCE", std::function<rt::Value(ICON&)>([](ICON& i) { return rt::Value(i.resource.text()); }))
            .build();
    return c;
}

rt::Value BITMAP::INIT(rt::Args a) {
    resource = to_resource_id(a[0]);
    if (resource.empty() && rt_class().name() != names::platform_gui::cls::BITMAP())
        resource.name = rt_class().name().name();
    return rt::Value();
}

Size BITMAP::size() const {
    const PictureResource* p = resources().picture(resource);
    return p ? p->size : Size{};
}

const rt::Class& BITMAP::static_class() {
    static const rt::Class& c =
        rt::ClassDef<BITMAP>("BITMAP")
            .creatable()
            .declared()
            .access("SIZE", std::function<rt::Value(BITMAP&)>([](BITMAP& b) { return make_dimension(b.size()); }))
            .access("RESOURCE", std::function<rt::Value(BITMAP&)>([](BITMAP& b) { return rt::Value(b.resource.text()); }))
            .build();
    return c;
}

// ---- Hyperlabels -----------------------------------------------------------

rt::Value HYPERLABEL::INIT(rt::Args a) {
    if (a[0].is_symbol() || a[0].is_string()) NAMESYM = a[0].as_symbol("HYPERLABEL");
    if (a[1].is_string()) CAPTION = std::string(a[1].string_value());
    if (a[2].is_string()) DESCRIPTION = std::string(a[2].string_value());
    HELPCONTEXT = a[3];
    return rt::Value();
}

const rt::Class& HYPERLABEL::static_class() {
    using H = HYPERLABEL;
    static const rt::Class& c =
        rt::ClassDef<H>("HYPERLABEL")
            .creatable()
            .declared()
            .access("NAME", std::function<rt::Value(H&)>([](H& h) { return rt::Value(h.NAMESYM.is_null() ? std::string() : h.NAMESYM.name()); }))
            .build();
    return c;
}

LabelParts label_parts(const rt::Value& hl) {
    LabelParts out;
    if (!hl.is_object()) return out;
    if (HYPERLABEL* h = dynamic_cast<HYPERLABEL*>(hl.object_value())) {
        out.ok = true;
        out.name = h->NAMESYM;
        out.caption = h->CAPTION;
        out.description = h->DESCRIPTION;
        return out;
    }
    rt::Object& o = *hl.object_value();
    if (!o.rt_class().is(names::platform_gui::cls::HYPERLABEL())) return out;
    out.ok = true;
    auto read = [&](rt::Symbol m) { return rt::is_access(o, m) ? rt::access(o, m) : rt::Value(); };
    rt::Value n = read(names::gui::HYPERLABEL::Msg::NAMESYM());
    if (n.is_nil()) n = read(names::gui::HYPERLABEL::Msg::NAME());
    if (n.is_symbol())
        out.name = n.symbol_value();
    else if (n.is_string() && !n.string_value().empty())
        out.name = rt::Symbol(n.string_value());
    rt::Value c = read(gui::msg::CAPTION()), d = read(names::gui::HYPERLABEL::Msg::DESCRIPTION());
    if (c.is_string()) out.caption = std::string(c.string_value());
    if (d.is_string()) out.description = std::string(d.string_value());
    return out;
}

rt::Value make_hyperlabel(rt::Symbol name, std::string caption, std::string description) {
    HYPERLABEL::static_class();
    rt::Ref<HYPERLABEL> h(new HYPERLABEL);
    h->NAMESYM = name;
    h->CAPTION = std::move(caption);
    h->DESCRIPTION = std::move(description);
    return rt::Value(h);
}

}  // namespace gui
