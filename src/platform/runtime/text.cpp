#include "platform/runtime/text.h"

#include <cmath>
#include <cstdio>

#include "platform/runtime/settings.h"
#include "platform/runtime/value.h"

namespace rt {

std::string_view rtrim_view(std::string_view s) noexcept {
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

std::string_view ltrim_view(std::string_view s) noexcept {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

std::string_view trim_view(std::string_view s) noexcept { return ltrim_view(rtrim_view(s)); }

double round_half_away(double x, int d) noexcept {
    if (!std::isfinite(x) || x == 0.0) return x;
    if (d > 15) d = 15;
    if (d < -15) d = -15;
    double p = std::pow(10.0, std::abs(d));
    double y = d >= 0 ? std::fabs(x) * p : std::fabs(x) / p;
    if (y >= 4.5e15) return x;  // no fraction left to round
    // Nudge by a few units of the last place so that halves stored a little
    // below .5 in binary round as their decimal text does.
    double r = std::floor(y + 0.5 + y * 3e-15 + 1e-15);
    r = d >= 0 ? r / p : r * p;
    r = std::copysign(r, x);
    return r == 0.0 ? 0.0 : r;
}

std::string format_number(double x, int width, int dec) {
    if (dec < 0) dec = 0;
    if (dec > 30) dec = 30;
    if (!std::isfinite(x)) return width > 0 ? std::string(static_cast<size_t>(width), '*') : std::string("*");
    double r = round_half_away(x, dec);
    if (r == 0.0) r = 0.0;  // no negative zero
    char buf[400];
    int n;
    if (std::fabs(r) < 1e300) n = std::snprintf(buf, sizeof buf, "%.*f", dec, r);
    else n = -1;
    if (n < 0) return width > 0 ? std::string(static_cast<size_t>(width), '*') : std::string("*");
    std::string s(buf, static_cast<size_t>(n));
    if (width <= 0) return s;
    if (static_cast<int>(s.size()) > width) return std::string(static_cast<size_t>(width), '*');
    return std::string(static_cast<size_t>(width) - s.size(), ' ') + s;
}

std::string default_number_text(const Value& v) {
    int dec = v.decimals();
    int width = v.width();
    if (width == 0) {
        width = settings().digits;
        if (dec > 0) width += dec + 1;
    }
    return format_number(v.number_value(), width, dec);
}

}  // namespace rt

// ---- The general value-to-text form -------------------------------------------

#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"

namespace rt {

// Numbers give their default number text, dates their text in the current
// format, logicals ".T." / ".F.", NIL "NIL", symbols their name, arrays
// "{[n]}", objects "{(CLASSNAME)}", code blocks their text.
std::string Value::to_text() const {
    switch (kind()) {
        case Kind::Nil: return "NIL";
        case Kind::Long:
        case Kind::Float: return default_number_text(*this);
        case Kind::Date: return dtoc(u_.l);
        case Kind::String: return std::string(string_value());
        case Kind::Logical: return u_.b ? ".T." : ".F.";
        case Kind::Symbol: return symbol_value().name();
        case Kind::Array: return "{[" + std::to_string(u_.a->items.size()) + "]}";
        case Kind::Object: return "{(" + u_.o->class_name().name() + ")}";
        case Kind::Block: return u_.cb->text().empty() ? std::string("{|| ... }") : u_.cb->text();
        case Kind::Pointer: {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%p", u_.p);
            return buf;
        }
    }
    return {};
}

}  // namespace rt
