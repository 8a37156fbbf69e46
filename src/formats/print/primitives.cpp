// ROUT, RROUT and the bars of a format row (__PRINTRLINE).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "formats/print/names.value.h"
#include "formats/print/output.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/fmtreport.h"
#include "reports/names.value.h"
#include "reports/names.var.h"
#include "reports/tbwinreport.names.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/ui.h"

using rt::Args;
using rt::Value;

namespace primitives_cpp {

// How many output characters a font puts in one normal-pitch column.
enum class Pitch { Normal, Small, VerySmall, Elite, Large, Medium, Unknown };

struct FontPitch {
    rt::NameConstant font;
    Pitch pitch;
};

namespace rv = names::reports::value;
namespace pv = names::formats_print::value;

const FontPitch kPitches[] = {
    {&rv::FONTNORMAL, Pitch::Normal},       {&rv::FONTNORMALUL, Pitch::Normal},       {&pv::FONTEMPH, Pitch::Normal},
    {&pv::FONTEMPH_DS, Pitch::Normal},      {&rv::FONTSMALL, Pitch::Small},           {&rv::FONTSMALLUL, Pitch::Small},
    {&rv::FONTVERYSMALL, Pitch::VerySmall}, {&rv::FONTVERYSMALLUL, Pitch::VerySmall}, {&pv::FONTELSMALL, Pitch::Elite},
    {&pv::FONTELSMALLUL, Pitch::Elite},     {&rv::FONTLARGE, Pitch::Large},           {&rv::FONTLARGEUL, Pitch::Large},
    {&rv::FONTVERYLARGE, Pitch::Large},     {&rv::FONTVERYLARGEUL, Pitch::Large},     {&rv::FONTMEDIUM, Pitch::Medium},
    {&rv::FONTMEDIUMUL, Pitch::Medium},
};

Pitch pitch_of(const Value& font) {
    if (!font.is_symbol()) return Pitch::Unknown;
    // The fonts' symbols, made once: every printed piece asks.
    static const auto symbols = [] {
        std::vector<std::pair<rt::Symbol, Pitch>> v;
        for (const FontPitch& p : kPitches) v.emplace_back(p.font(), p.pitch);
        return v;
    }();
    for (const auto& [name, pitch] : symbols)
        if (font.symbol_value() == name) return pitch;
    return Pitch::Unknown;
}

// Output characters to normal-pitch columns, and back. A font the table
// does not know counts one character a column both ways, so that its text
// is neither lost nor stretched.
double columns_of(Pitch p, double chars) {
    switch (p) {
        case Pitch::Small:
            return chars / 1.7;
        case Pitch::VerySmall:
            return chars / 1.7 / 1.2;
        case Pitch::Elite:
            return chars / 1.2;
        case Pitch::Large:
            return chars * 2;
        case Pitch::Medium:
            return chars * 2 / 1.7;
        case Pitch::Normal:
        case Pitch::Unknown:
            break;
    }
    return chars;
}

double chars_of(Pitch p, double columns) {
    switch (p) {
        case Pitch::Small:
            return columns * 1.7;
        case Pitch::VerySmall:
            return columns * 1.7 * 1.2;
        case Pitch::Elite:
            return columns * 1.2;
        case Pitch::Large:
            return columns / 2;
        case Pitch::Medium:
            return columns / 2 * 1.7;
        case Pitch::Normal:
        case Pitch::Unknown:
            break;
    }
    return columns;
}

bool dos_length() {
    const Value* v = rt::dyn::find(::names::reports::var::USEDOSLENGTH());
    return v && rt::is_true(*v);
}

// 1 left, 2 right, 3 centre; a text names the alignment by a word in it.
Value alignment_of(const Value& a) {
    if (a.is_nil()) return Value(1);
    if (!a.is_string()) return a;
    const std::string word = rt::upper(a.string_value());
    if (word.find("CENTER") != std::string::npos) return Value(3);
    if (word.find("RIGHT") != std::string::npos) return Value(2);
    return Value(1);
}

// Read only: the pieces printed in the normal font share it.
const Value& normal_attribute() {
    static const Value normal(rt::Array{Value(""), Value(""), Value(::names::reports::value::FONTNORMAL())});
    return normal;
}

// The attribute argument resolved on the report: an array, or what could
// not be made one.
Value attribute_of(TBWINFMTREPORT& r, Value attr) {
    if (attr.is_string()) {
        const std::string name = rt::alltrim(attr.string_value());
        attr = name.empty() ? Value() : Value(rt::Symbol(name));
    }
    if (attr.is_nil()) return normal_attribute();
    if (!attr.is_symbol()) return attr;
    if (rt::is_access(r, attr.symbol_value())) return rt::access(r, attr.symbol_value());
    return Value(rt::Array{Value(""), Value(""), attr});
}

}  // namespace primitives_cpp

namespace formats {

TBWINFMTREPORT& running_report() {
    if (const Value* v = rt::dyn::find(::names::reports::var::OTBR()); v && v->is_object())
        if (auto* r = dynamic_cast<TBWINFMTREPORT*>(v->object_value())) return *r;
    throw rt::Error::make(rt::EG_ARG, "OTBR", "OTBR holds no format report");
}

Value ROUT(Args a) {
    TBWINFMTREPORT& r = running_report();
    // The bars of the row before, then a new row.
    r.end_bar_row();
    rt::send(r, names::TBWINREPORT::Msg::QOUTROW(), {Value(""), Value(0)});
    const Value args[] = {a[0], a[1], a[2], a[3], a[4], a[5]};
    RROUT(Args(args, 6));
    return Value(true);
}

Value RROUT(Args a) {
    namespace p = primitives_cpp;
    TBWINFMTREPORT& r = running_report();
    const bool plain = !(a[6].is_logical() && !a[6].logical_value());
    const Value alignment = p::alignment_of(a[2]);

    Value attr = a[3];
    Value face = r.FONTFACE;
    if (attr.is_array() && attr.array_value().size() < 3) {
        const rt::Array pair = attr.array_value();
        face = pair.get(1);
        attr = pair.size() < 2 || pair.get(2).is_empty() ? Value() : pair.get(2);
    }
    attr = p::attribute_of(r, attr);
    if (!attr.is_array()) {
        util::error_box("Argument Error In QOut\r\n" + (a[0].is_nil() ? std::string() : " of " + a[0].to_text()));
        return Value(false);
    }
    const rt::Array& codes = attr.array_value();
    Value font = codes.get(3);
    if (font.is_string() && !rt::alltrim(font.string_value()).empty())
        font = Value(rt::Symbol(rt::alltrim(font.string_value())));

    std::string text;
    double chars = 0, columns = 0;
    if (a[0].is_nil()) {
        text = r.DOSBASED ? "" : " ";
    } else {
        if (a[0].is_string()) {
            text = std::string(a[0].string_value());
        } else {
            util::error_box("Argument Error in RROut in line " + rt::str(Value(r.LINECOUNT)));
            text = "Please Contect Merrowind (India) Pvt. Ltd.";
        }
        const double width = a[1].is_number() ? std::max(0.0, a[1].number_value()) : static_cast<double>(text.size());
        const p::Pitch pitch = p::pitch_of(font);
        if (p::dos_length()) {
            chars = width;
            columns = p::columns_of(pitch, width);
        } else {
            columns = width;
            chars = p::chars_of(pitch, width);
        }
        if (!r.DOSBASED) chars = std::max(chars, columns);
        const int64_t n = static_cast<int64_t>(std::floor(chars));
        const int32_t align = alignment.is_number() ? alignment.as_long() : 1;
        if (align == 2)
            text = rt::padl(text, n);
        else if (align == 3)
            text = NPADC(Value(text), Value(static_cast<int32_t>(n)));
        else
            text = rt::padr(text, n);
    }

    if (r.DEBUG) {
        util::ui().status_text(text);
        util::ui().info_box(GOMAINWINDOW, "", text);
    }

    if (!r.DOSBASED) {
        if (plain) {
            r.ABARPOINTS.add(
                Value(rt::Array{Value(chars), Value(columns), Value(rt::space(static_cast<int64_t>(chars)))}));
        } else {
            r.ABARPOINTS.add(Value(rt::Array{Value(chars), Value(columns), Value(rt::alltrim(text))}));
            text = rt::space(static_cast<int64_t>(text.size()));
        }
    }

    const std::string on = rt::string_or_empty(codes.get(1)), off = rt::string_or_empty(codes.get(2));
    const std::string lead = on == r.PDOSFONTON && off == r.PDOSFONTOFF ? std::string() : r.PDOSFONTOFF + on;
    r.PDOSFONTON = on;
    r.PDOSFONTOFF = off;
    rt::send(r, names::TBWINREPORT::Msg::QQOUTROW(),
             {Value(lead + text), Value(columns), alignment, font, a[4], a[5], face});
    return Value(true);
}

Value PRINTRLINE(Args) {
    running_report().draw_row_bars();
    return Value(true);
}

}  // namespace formats
