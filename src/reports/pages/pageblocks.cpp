#include "reports/pages/pageblocks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "core/globalconst.names.h"
#include "platform/dbf/classes.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/printer.h"
#include "platform/gui/printer.names.h"
#include "platform/gui/values.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "reports/names.value.h"
#include "reports/names.var.h"
#include "reports/pages/pageblocks.names.h"
#include "reports/pages/pagefile.h"
#include "reports/pages/pageset.names.h"
#include "reports/plotter.h"
#include "reports/reportcol.names.h"
#include "reports/reportfonts.h"
#include "reports/tbwinreport.h"
#include "reports/tbwinreport.names.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/words.h"

using rt::Value;

namespace pageblocks_cpp {

double num(const Value& o, rt::Symbol name) {
    const Value v = rt::access(o, name);
    return v.is_number() ? v.number_value() : 0.0;
}
double num(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }

int whole(double d) { return static_cast<int>(std::lround(d)); }

// The device as a printer whose class keeps the printer's own measure, to
// be asked directly; null for any other device (the screen's preview).
gui::PRINTER* own_measure(const Value& device) {
    static const rt::SameEntries own(gui::PRINTER::static_class(), {}, {names::gui::PRINTER::Msg::SIZETEXT()});
    if (!device.is_object()) return nullptr;
    rt::Object& d = *device.object_value();
    if (!own.hold(d)) return nullptr;
    // The report's own printer needs no cast through the class tree.
    return typeid(d) == typeid(TBPRINTER) ? static_cast<TBPRINTER*>(&d) : dynamic_cast<gui::PRINTER*>(&d);
}

// What SIZETEXT gives for the text on the device; measurer is the device's
// own_measure().
gui::Size size_text(gui::PRINTER* measurer, const Value& device, std::string_view text) {
    if (measurer) return measurer->text_size(text);
    return gui::to_size(rt::send(device, names::gui::PRINTER::Msg::SIZETEXT(), {Value(text)}), "SIZETEXT");
}
gui::Size size_text(const Value& device, std::string_view text) { return size_text(own_measure(device), device, text); }
int text_width(const Value& device, std::string_view text) { return size_text(device, text).width; }
int text_width(gui::PRINTER* measurer, const Value& device, std::string_view text) {
    return size_text(measurer, device, text).width;
}

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

Value make_pen(bool dotted, int width) {
    return Value(rt::create(::names::platform_gui::cls::PEN(), {Value(), Value(dotted ? 2 : 0), Value(width)}));
}

void draw_line(const Value& device, double x1, double y1, double x2, double y2, const Value& pen) {
    const Value line(
        rt::create(::names::platform_gui::cls::LINEOBJECT(),
                   {gui::make_point({whole(x1), whole(y1)}), gui::make_point({whole(x2), whole(y2)}), pen}));
    rt::send(device, ::names::TBREPORTBITMAP::Msg::DRAW(), {line});
}

// The symbol a value names (a symbol or a text), the null symbol otherwise.
rt::Symbol symbol_of(const Value& v) {
    if (v.is_symbol()) return v.symbol_value();
    if (v.is_string() && !v.string_value().empty()) return rt::Symbol(rt::alltrim(v.string_value()));
    return rt::Symbol();
}

// The report's font of that name and face made the device's font; the
// device's font after the call. The bar-code font's text is drawn as the
// bars of its glyphs.
// A report whose class keeps the report's own selection (own) is asked
// directly, any other by name.
Value select_font(const Value& report, const Value& device, const Value& name, const std::string& face,
                  TBWINREPORT* own = nullptr) {
    Value font = own ? own->SETCURRENTFONT({device, name, Value(face)})
                     : rt::send(report, names::TBWINREPORT::Msg::SETCURRENTFONT(), {device, name, Value(face)});
    if (!reports::is_barcode_font(symbol_of(name))) return font;
    gui::FontSpec bars = gui::to_fontspec(font);
    bars.ean13_bars = true;
    font = gui::make_font(bars);
    rt::assign(device, gui::msg::FONT(), font);
    return font;
}

// The report when its class selects fonts through the report's own
// SETCURRENTFONT, null otherwise (its selection is then asked by name).
// The report object as a TBWINREPORT (null for any other object); the
// cast is remembered for the object and class at hand.
TBWINREPORT* report_of(rt::Object& r) {
    thread_local const rt::Object* cast_from = nullptr;
    thread_local const rt::Class* cast_class = nullptr;
    thread_local TBWINREPORT* cast = nullptr;
    if (&r != cast_from || &r.rt_class() != cast_class) {
        cast_from = &r;
        cast_class = &r.rt_class();
        cast = typeid(r) == typeid(TBWINREPORT) ? static_cast<TBWINREPORT*>(&r) : dynamic_cast<TBWINREPORT*>(&r);
    }
    return cast;
}

TBWINREPORT* own_font_selection(const Value& report) {
    static const rt::SameEntries own_fonts(TBWINREPORT::static_class(), {},
                                           {names::TBWINREPORT::Msg::SETCURRENTFONT()});
    if (!report.is_object() || !own_fonts.hold(*report.object_value())) return nullptr;
    return report_of(*report.object_value());
}

// The report when its class reads its margin and its fonts (LEFTMARGIN,
// AFONTARR, NCURRENTFONT) as the report's own fields, null otherwise.
const TBWINREPORT* own_font_fields(const Value& report) {
    static const rt::SameEntries own(TBWINREPORT::static_class(),
                                     {names::TBWINREPORT::Msg::LEFTMARGIN(), names::TBWINREPORT::Msg::AFONTARR(),
                                      names::TBWINREPORT::Msg::NCURRENTFONT()});
    if (!report.is_object() || !own.hold(*report.object_value())) return nullptr;
    return report_of(*report.object_value());
}

// The font condensed (its stretch lowered) until the text is no wider than
// w on the device; t its width then. The device keeps its font.
Value condensed(const Value& device, const Value& font, const std::string& text, int w, int& t) {
    gui::FontSpec spec = gui::to_fontspec(font);
    const int own = spec.stretch > 0 ? spec.stretch : 100;
    int stretch = t > 0 ? std::max(1, own * w / t) : own;
    Value narrow;
    for (;;) {
        spec.stretch = stretch;
        narrow = gui::make_font(spec);
        rt::assign(device, gui::msg::FONT(), narrow);
        t = text_width(device, text);
        if (t <= w || stretch <= 1) break;
        --stretch;
    }
    rt::assign(device, gui::msg::FONT(), font);
    return narrow;
}

// The text block a line holds (of the block's own class or one derived
// from it), null for anything else.
TBREPORTTEXTBLOCK* text_block_of(const Value& v) {
    if (!v.is_object()) return nullptr;
    rt::Object* o = v.object_value();
    if (&o->rt_class() == &TBREPORTTEXTBLOCK::static_class()) return static_cast<TBREPORTTEXTBLOCK*>(o);
    return dynamic_cast<TBREPORTTEXTBLOCK*>(o);
}

bool in_bar_font(const Value& font) { return font.is_object() && gui::to_fontspec(font).ean13_bars; }

bool underlined(const Value& font) { return font.is_object() && gui::to_fontspec(font).underline; }

// The page set's report.
Value report_of(const Value& pageset) {
    return pageset.is_object() ? rt::access(pageset, ::names::TBREPORTTEXTBLOCK::Msg::OREPORT()) : Value();
}

// Writes an element's line through the page set (the file is its report's).
Value write_through(const Value& pageset, const std::string& line) {
    rt::send(pageset, names::TBREPORTPAGESET::Msg::_FWRITEVARS(), {Value(line)});
    return Value(true);
}

char type_letter(const Value& v) {
    switch (v.kind()) {
        case rt::Kind::String: return 'C';
        case rt::Kind::Long:
        case rt::Kind::Float: return 'N';
        case rt::Kind::Date: return 'D';
        case rt::Kind::Logical: return 'L';
        case rt::Kind::Nil: return 'U';
        case rt::Kind::Symbol: return '#';
        default: return rt::kind_letter(v.kind());
    }
}

// A number of plain digits with a point at most (a minus before them at
// most, at most 15 digits): its digits as a whole number, and how many
// follow the point. That number over the power of ten is the double
// nearest to the decimal, as every correctly rounded reading gives it.
bool plain_decimal(std::string_view t, int64_t& digits, int& decimals) {
    if (t.empty()) return false;
    size_t i = t[0] == '-' ? 1 : 0;
    int64_t n = 0;
    int count = 0, after = -1;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            if (++count > 15) return false;
            n = n * 10 + (c - '0');
            if (after >= 0) ++after;
        } else if (c == '.' && after < 0) {
            after = 0;
        } else {
            return false;
        }
    }
    if (count == 0) return false;
    digits = t[0] == '-' ? -n : n;
    decimals = after < 0 ? 0 : after;
    return true;
}

double decimal_value(int64_t digits, int decimals, bool negative) {
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // A minus before zero gives the negative zero, as the readings do.
    const double d = static_cast<double>(digits < 0 ? -digits : digits) / kTens[decimals];
    return negative ? -d : d;
}

// The value rebuilt from a block's text by its type letter.
Value value_from(char letter, std::string_view text) {
    switch (letter) {
        case 'C': return Value(text);
        case 'N': {
            // An amount as the report printed it: blanks around its digits.
            const size_t first = text.find_first_not_of(' ');
            const std::string_view bare = first == std::string_view::npos
                                              ? std::string_view()
                                              : text.substr(first, text.find_last_not_of(' ') + 1 - first);
            int64_t digits = 0;
            int places = 0;
            if (plain_decimal(bare, digits, places)) {
                const double d = decimal_value(digits, places, bare[0] == '-');
                if (places == 0 && std::fabs(d) < 2147483647.0) return Value(static_cast<int32_t>(d));
                return Value::number(d, places);
            }
            // Amounts are printed with thousands separators ("1,250.00").
            std::string t;
            t.reserve(text.size());
            for (char c : text)
                if (c != ',' && c != ' ') t += c;
            const size_t dot = t.find('.');
            const int decimals = dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
            const double d = std::strtod(t.c_str(), nullptr);
            if (decimals == 0 && std::fabs(d) < 2147483647.0) return Value(static_cast<int32_t>(d));
            return Value::number(d, decimals);
        }
        case 'D':
            return Value::date(rt::ctod(rt::alltrim(text)));
        case 'L': {
            const std::string trimmed = rt::alltrim(text);
            return Value(!trimmed.empty() && std::string_view("TY").find(trimmed) != std::string_view::npos);
        }
        case 'U': return Value();
        case '#':
            return Value(rt::Symbol(rt::alltrim(text)));
        default: return Value(text);
    }
}

// The parts of a text block as a row's cell gives them: every part of its
// kind, a width and an alignment, a font named.
bool whole_cell(const Value& text, const Value& width, const Value& align, const Value& font, const Value& bar) {
    const auto counted = [](const Value& v) { return v.is_number() && v.number_value() != 0; };
    return text.is_string() && counted(width) && counted(align) && font.is_symbol() && !font.symbol_value().is_null() &&
           (bar.is_nil() || bar.is_string());
}
// INIT's arguments (report, text, width, alignment, font name, face,
// value, bar) so given.
bool whole_cell(rt::Args a) { return whole_cell(a[1], a[2], a[3], a[4], a[7]); }

// What a text block (or a line's plain cell, which has the same members)
// takes of such parts.
template <class B>
void take_whole_cell(const Value& report, const Value& text, const Value& width, const Value& align, const Value& font,
                     const Value& face, const Value& value, const Value& bar, B& b) {
    b.TEXTVALUE.assign(text.string_value());
    b.CHRS = width.number_value();
    b.ALIGNMENT = static_cast<int32_t>(align.number_value());
    b.FONTNAME = font;
    if (face.is_string())
        b.FONTFACE.assign(face.string_value());
    else
        b.FONTFACE = rt::string_or_text(face.is_nil() ? rt::access(report, names::TBWINREPORT::Msg::FONTFACE()) : face);
    b.VALUE = value.is_nil() ? text : value;
    if (bar.is_nil())
        b.BARCHR.clear();
    else
        b.BARCHR.assign(bar.string_value());
}

// The width INIT gives a block of text that comes without one: the
// report's print width of the text's characters.
Value print_width(const Value& report, size_t chars) {
    return rt::send(report, names::TBWINREPORT::Msg::GETPRNWIDTH(),
                    {Value(static_cast<int32_t>(chars)), rt::access(report, names::TBREPORTCOL::Msg::COLCOMPRESS()),
                     rt::access(report, names::TBREPORTCOL::Msg::COLELITE())});
}

// Whether a block or cell continues the font before it (names none).
template <class B>
bool continues(const B& b) {
    const rt::Symbol s = symbol_of(b.FONTNAME);
    return !s || s == ::names::reports::value::FONTCONTINUE();
}

// The alignment reduced to 1, 2 or 3 (4, 5, 6 give 1, 2, 3).
int32_t base_alignment(int32_t a) {
    switch (a) {
        case 4:
            return 1;
        case 5:
            return 2;
        case 6:
            return 3;
        default:
            return a;
    }
}

// The type letter of what a block's or cell's text was made from.
char letter_of(const TBREPORTTEXTBLOCK& b) { return type_letter(b.VALUE); }
char letter_of(const TBREPORTTEXTLINE::Cell& c) { return c.value_made ? type_letter(c.VALUE) : c.kind; }

// Before a cell's text is changed for drawing, the value read with it is
// made from the text as read (a block has it already).
void keep_value(TBREPORTTEXTBLOCK&) {}
void keep_value(TBREPORTTEXTLINE::Cell& c) { c.make_value(); }

// One block's or cell's fields written into an element line: its length,
// type letter, text, width, alignment, font's place and bar.
template <class B>
void write_text(const B& b, reports::PageFileWriter& w, const Value& report) {
    const char letter = letter_of(b);
    int64_t index = 0;
    if (!continues(b)) index = static_cast<int64_t>(w.font_place(report, symbol_of(b.FONTNAME), b.FONTFACE));
    const bool no_bar = b.BARCHR.empty();
    if (w.cell(b.TEXTVALUE, letter, b.CHRS, b.ALIGNMENT, index, no_bar)) {
        if (no_bar) return;
    } else {
        // The text is read back by its length; a line end inside it would
        // cut the file's line, so it is written as a blank.
        w.whole(static_cast<int64_t>(b.TEXTVALUE.size()));
        w.text(std::string_view(&letter, 1));
        std::string text = b.TEXTVALUE;
        std::replace(text.begin(), text.end(), '\r', ' ');
        std::replace(text.begin(), text.end(), '\n', ' ');
        w.text(text);
        w.real(b.CHRS);
        w.whole(b.ALIGNMENT);
        w.whole(index);
    }
    if (b.BARCHR.empty()) {
        w.text({});
        return;
    }
    // The bar's kind is all that drawing reads of it (solid for the
    // horizontal box character, dotted for any other); a comma would
    // shift every later field, so it is kept as another bar character.
    std::string bar = rt::alltrim(b.BARCHR);
    std::replace(bar.begin(), bar.end(), ',', '|');
    w.trimmed(bar);
}

// The x of a bar at character position p of a rule.
double bar_x(double p, double total, double margin, double cw) {
    if (p == 1) return margin * cw;
    if (p == total) return (total + margin) * cw - 1;
    return (p + margin) * cw - 2;
}

}  // namespace pageblocks_cpp

using namespace pageblocks_cpp;

// ---- The page file's lines ---------------------------------------------------

namespace reports {

// A value whose hundredths lie clearly off a half (the product's error is
// far below the margin at this size) rounds to the nearest whole number of
// hundredths, written into out (room for 32 characters); its end, or null
// for any other value.
static char* pagefile_hundredths_chars(double d, char* out) {
    if (!(std::fabs(d) < 1e12)) return nullptr;
    const double hundredths = d * 100.0;
    const double near = std::nearbyint(hundredths);
    if (!(std::fabs(hundredths - near) < 0.49)) return nullptr;
    const int64_t n = static_cast<int64_t>(near);
    const uint64_t whole = static_cast<uint64_t>(n < 0 ? -n : n);
    char* p = out;
    if (n < 0) *p++ = '-';
    p = std::to_chars(p, out + 28, whole / 100).ptr;
    *p++ = '.';
    *p++ = static_cast<char>('0' + whole % 100 / 10);
    *p++ = static_cast<char>('0' + whole % 10);
    return p;
}

std::string real_text(double d) {
    // Every text block writes its width: the conversion gives the digits
    // printf's "%.2f" gives (exactly rounded), without its format parsing.
    char out[32];
    if (char* end = pagefile_hundredths_chars(d, out)) return std::string(out, static_cast<size_t>(end - out));
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 2);
    std::string s(buf, r.ec == std::errc() ? r.ptr : buf);
    if (r.ec != std::errc()) {
        char wide[400];
        std::snprintf(wide, sizeof wide, "%.2f", d);
        s = wide;
    }
    if (s == "-0.00") s = "0.00";
    return s;
}

std::string page_tag(int64_t page) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%05lld", static_cast<long long>(page));
    return std::string(kPageTagPrefix) + buf;
}

void PageFileWriter::head(std::string_view code, int64_t count) {
    line_ += code;
    line_ += std::to_string(count);
    line_ += ',';
}
void PageFileWriter::text(std::string_view s) {
    line_ += s;
    line_ += ',';
}
void PageFileWriter::trimmed(std::string_view s) {
    // A name of the line's middle cannot carry the separator or a line end.
    std::string t = rt::alltrim(s);
    std::replace(t.begin(), t.end(), '\r', ' ');
    std::replace(t.begin(), t.end(), '\n', ' ');
    text(t);
}
void PageFileWriter::whole(int64_t n) {
    char buf[24];
    char* end = std::to_chars(buf, buf + sizeof buf - 1, n).ptr;
    *end++ = ',';
    line_.append(buf, static_cast<size_t>(end - buf));
}
void PageFileWriter::real(double d) {
    // A width of whole hundredths (every cell's) is written at once.
    char out[33];
    if (char* end = pagefile_hundredths_chars(d, out)) {
        *end++ = ',';
        line_.append(out, static_cast<size_t>(end - out));
        return;
    }
    text(real_text(d));
}
bool PageFileWriter::cell(std::string_view text, char letter, double width, int64_t align, int64_t index,
                          bool empty_bar) {
    if (text.find('\r') != std::string_view::npos || text.find('\n') != std::string_view::npos) return false;
    // The length and type letter, the text, then the width (32 characters
    // at most), the alignment and the font's place (24 each) and the empty
    // bar's comma, written straight into the line's room.
    constexpr size_t kBefore = 24 + 4, kAfter = 4 + 32 + 2 * 24 + 2;
    const size_t at = line_.size();
    if (line_.capacity() < at + kBefore + text.size() + kAfter)
        line_.reserve(std::max(2 * line_.capacity(), at + kBefore + text.size() + kAfter));
    char after[kAfter];
    char* p = after;
    *p++ = ',';
    p = pagefile_hundredths_chars(width, p);
    if (!p) return false;
    *p++ = ',';
    p = std::to_chars(p, p + 24, align).ptr;
    *p++ = ',';
    p = std::to_chars(p, p + 24, index).ptr;
    *p++ = ',';
    if (empty_bar) *p++ = ',';
    char before[kBefore];
    char* b = std::to_chars(before, before + 24, static_cast<int64_t>(text.size())).ptr;
    *b++ = ',';
    *b++ = letter;
    *b++ = ',';
    const size_t head = static_cast<size_t>(b - before), tail = static_cast<size_t>(p - after);
    line_.resize(at + head + text.size() + tail);
    char* out = line_.data() + at;
    std::memcpy(out, before, head);
    if (!text.empty()) std::memcpy(out + head, text.data(), text.size());
    std::memcpy(out + head + text.size(), after, tail);
    return true;
}

size_t PageFileWriter::font_place(const Value& report, rt::Symbol name, const std::string& face) {
    const bool same_report =
        fonts_of_.is_object() && report.is_object() && fonts_of_.object_value() == report.object_value();
    if (!same_report) {
        fonts_of_ = report;
        fonts_ = rt::access(report, names::TBWINREPORT::Msg::AFONTARR());
        font_known_ = false;
    }
    if (font_known_ && name == font_name_ && face == font_face_) return font_place_;
    font_place_ = reports::font_entry(fonts_.is_array() ? fonts_.array_value() : rt::Array(), name, face);
    font_name_ = name;
    font_face_ = face;
    font_known_ = true;
    return font_place_;
}
void PageFileWriter::logical(bool b) { text(b ? "T" : "F"); }
void PageFileWriter::symbol(const Value& s) {
    const rt::Symbol sym = symbol_of(s);
    text(sym ? rt::upper(sym.name()) : std::string());
}

std::string_view PageFileFields::field() {
    // An empty field or one of a single character (a block's type letter,
    // its bar) is seen without a search.
    const size_t comma = !rest_.empty() && rest_[0] == ','     ? 0
                         : rest_.size() > 1 && rest_[1] == ',' ? 1
                                                               : rest_.find(',');
    if (comma == std::string_view::npos) {
        damaged_ = true;
        rest_ = {};
        return {};
    }
    std::string_view f = rest_.substr(0, comma);
    rest_.remove_prefix(comma + 1);
    return f;
}

std::string_view PageFileFields::last_field() {
    const size_t comma = rest_.rfind(',');
    if (comma == std::string_view::npos) {
        damaged_ = true;
        rest_ = {};
        return {};
    }
    std::string_view f = rest_.substr(0, comma);
    rest_ = {};
    return f;
}

std::string_view PageFileFields::counted(size_t n) {
    if (rest_.size() < n + 1 || rest_[n] != ',') {
        damaged_ = true;
        rest_ = {};
        return {};
    }
    std::string_view f = rest_.substr(0, n);
    rest_.remove_prefix(n + 1);
    return f;
}

namespace {

// A field of plain digits (a minus before them at most), as the writer
// writes its numbers; anything else is read the general way.
bool pageblocks_plain_number(std::string_view t, bool point) {
    if (t.empty() || t.size() > 18) return false;
    size_t i = t[0] == '-' ? 1 : 0;
    if (i == t.size()) return false;
    bool digit = false, seen_point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (point && c == '.' && !seen_point) {
            seen_point = true;
        } else {
            return false;
        }
    }
    return digit;
}

}  // namespace

int64_t PageFileFields::whole() {
    // As the writer writes it: digits (a minus before them at most) right up
    // to the comma.
    {
        const bool negative = !rest_.empty() && rest_[0] == '-';
        size_t i = negative ? 1 : 0;
        const size_t first = i;
        uint64_t n = 0;
        for (; i < rest_.size() && i - first < 18 && rest_[i] >= '0' && rest_[i] <= '9'; ++i)
            n = n * 10 + static_cast<uint64_t>(rest_[i] - '0');
        if (i > first && i < rest_.size() && rest_[i] == ',') {
            rest_.remove_prefix(i + 1);
            return negative ? -static_cast<int64_t>(n) : static_cast<int64_t>(n);
        }
    }
    const std::string_view field_text = field();
    if (!damaged_) {
        const std::string_view t = rt::trim_view(field_text);
        long long n = 0;
        if (pageblocks_plain_number(t, false) && std::from_chars(t.data(), t.data() + t.size(), n).ec == std::errc())
            return n;
    }
    const std::string t = rt::alltrim(field_text);
    char* end = nullptr;
    const long long n = std::strtoll(t.c_str(), &end, 10);
    if (t.empty() || *end != '\0') damaged_ = true;
    return damaged_ ? 0 : n;
}

double PageFileFields::real() {
    // As the writer writes it: digits, and a point and digits after them,
    // fifteen digits at most, right up to the comma. The digits as a whole
    // number and the power of ten are exact doubles, so their quotient is
    // the decimal's nearest double, as the conversions below give it.
    {
        const bool negative = !rest_.empty() && rest_[0] == '-';
        size_t i = negative ? 1 : 0;
        uint64_t digits = 0;
        int count = 0, decimals = 0;
        const auto take = [&] {
            for (; i < rest_.size() && count <= 15 && rest_[i] >= '0' && rest_[i] <= '9'; ++i, ++count)
                digits = digits * 10 + static_cast<uint64_t>(rest_[i] - '0');
        };
        take();
        bool plain = count > 0;
        if (plain && i < rest_.size() && rest_[i] == '.') {
            ++i;
            const int before = count;
            take();
            decimals = count - before;
            plain = decimals > 0;
        }
        if (plain && count <= 15 && i < rest_.size() && rest_[i] == ',') {
            rest_.remove_prefix(i + 1);
            return decimal_value(static_cast<int64_t>(digits), decimals, negative);
        }
    }
    const std::string_view field_text = field();
    if (!damaged_) {
        // Decimal digits are rounded alike by both conversions.
        const std::string_view t = rt::trim_view(field_text);
        double d = 0;
        if (pageblocks_plain_number(t, true) && t.back() != '.' && t[t.size() > 1 && t[0] == '-' ? 1 : 0] != '.') {
            const auto r = std::from_chars(t.data(), t.data() + t.size(), d, std::chars_format::fixed);
            if (r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(d)) return d;
        }
    }
    const std::string t = rt::alltrim(field_text);
    char* end = nullptr;
    const double d = std::strtod(t.c_str(), &end);
    if (t.empty() || *end != '\0' || !std::isfinite(d)) damaged_ = true;
    return damaged_ ? 0.0 : d;
}

bool PageFileFields::logical() {
    const std::string t = rt::alltrim(field());
    if (t != "T" && t != "F") damaged_ = true;
    return t == "T";
}

Value PageFileFields::symbol() {
    const std::string t = rt::alltrim(field());
    return t.empty() ? Value() : Value(rt::Symbol(t));
}

std::string PageFileFields::trimmed() { return rt::alltrim(field()); }

// ---- SHOWERROR ---------------------------------------------------------------

Value SHOWERROR(rt::Args a) {
    // Level 1 is then the routine that called it.
    rt::CallFrame frame("SHOWERROR");
    std::string text = a[0].is_nil() ? std::string() : rt::string_or_text(a[0]);
    text += "\r\n";
    if (rt::proc_line(1) > 0) {
        text += "CallStack: \r\n";
        for (int level = 1; level <= 7 && rt::proc_line(level) > 0; ++level)
            text += rt::proc_name(level) + " (Line: " + std::to_string(rt::proc_line(level)) + ")\r\n";
    }
    util::ui().error_box(GOMAINWINDOW, text);
    if (a[1].is_nil() || rt::is_true(a[1])) rt::break_with(Value());
    return Value(true);
}

void register_page_functions() { rt::register_function("SHOWERROR", SHOWERROR, 0, 2); }

}  // namespace reports

using reports::PageFileFields;
using reports::PageFileWriter;

// ---- TBREPORTTEXTBLOCK --------------------------------------------------------

Value TBREPORTTEXTBLOCK::INIT(rt::Args a) {
    OREPORT = a[0];
    // A block of a row's cell comes with every part of its kind: it takes
    // them as they are.
    if (whole_cell(a)) {
        take_whole_cell(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], *this);
        return Value(this);
    }
    Value text = a[1], width = a[2], align = a[3], font = a[4], value = a[6], bar = a[7];
    Value face = a[5].is_nil() ? rt::access(OREPORT, names::TBWINREPORT::Msg::FONTFACE()) : a[5];
    if (text.is_nil()) {
        text = Value(" ");
        width = Value(0);
    } else if ((width.is_nil() || (width.is_number() && width.number_value() == 0)) && text.is_string()) {
        width = print_width(OREPORT, text.string_value().size());
    }
    if (align.is_nil() || (align.is_number() && align.number_value() == 0)) align = Value(1);
    if (!symbol_of(font)) font = Value(::names::reports::value::FONTCONTINUE());
    if (value.is_nil()) value = text;
    if (bar.is_nil()) bar = Value("");
    if (text.is_string() && width.is_number() && align.is_number() && bar.is_string()) {
        TEXTVALUE = std::string(text.string_value());
        CHRS = width.number_value();
        ALIGNMENT = static_cast<int32_t>(align.number_value());
        FONTNAME = Value(symbol_of(font));
        FONTFACE = rt::string_or_text(face);
        VALUE = value;
        BARCHR = std::string(bar.string_value());
        return Value(this);
    }
    auto shown = [](const Value& v) { return rt::alltrim(v.to_text()); };
    reports::SHOWERROR({Value("Invalid argument type.\r\n1." + shown(text) + "\r\n" + "2." + shown(width) + "\r\n" +
                              "3." + shown(align) + "\r\n" + "4." + shown(font))});
    return Value(this);
}

int32_t TBREPORTTEXTBLOCK::BALIGN() const { return base_alignment(ALIGNMENT); }

bool TBREPORTTEXTBLOCK::continues_font() const { return continues(*this); }

void TBREPORTTEXTBLOCK::write(PageFileWriter& w) const { write_text(*this, w, OREPORT); }

rt::Ref<TBREPORTTEXTBLOCK> TBREPORTTEXTBLOCK::read(const Value& report, PageFileFields& f) {
    return read(report, rt::access(report, names::TBWINREPORT::Msg::FONTFACE()),
                rt::access(report, names::TBWINREPORT::Msg::AFONTARR()), f);
}

namespace pageblocks_cpp {

// One block's fields as an element line holds them.
struct TextFields {
    char letter = 'C';
    std::string_view text;
    double width = 0;
    int32_t align = 0;
    Value font;  // the font's name, FONTCONTINUE for none
    Value face;
    std::string bar;
    // The font list's place the font and face were found for, once
    // found: the blocks of a line read one after the other mostly share it.
    bool placed = false;
    int64_t place = 0;
};

// The digits from p up to a comma before end (at most max of them, at
// least one) as a number, p moved past the comma; null for anything else.
[[gnu::always_inline]] inline const char* digits_to_comma(const char* p, const char* end, size_t max, uint64_t& n) {
    const char* const first = p;
    n = 0;
    const char* const last = end - first > static_cast<std::ptrdiff_t>(max) ? first + max : end;
    while (p < last && static_cast<unsigned char>(*p - '0') <= 9) n = n * 10 + static_cast<uint64_t>(*p++ - '0');
    if (p == first || p == end || *p != ',') return nullptr;
    return p + 1;
}

// A block's fields in the form the writer gives them (its length, type
// letter, text, width of digits with a point and digits, alignment and the
// font's place in digits, a bar of one character or none), read in one
// pass; false, with nothing taken, for any other form. They read as the
// field by field reading reads them.
bool read_plain_text(PageFileFields& f, TextFields& t, int64_t& index) {
    const std::string_view rest = f.rest();
    const char* p = rest.data();
    const char* const end = p + rest.size();
    uint64_t n = 0;
    if (!(p = digits_to_comma(p, end, 18, n))) return false;
    if (end - p < 2 || p[1] != ',' || p[0] == ',') return false;
    const char letter = p[0];
    p += 2;
    if (static_cast<uint64_t>(end - p) < n + 1 || p[n] != ',') return false;
    const char* const text = p;
    p += n + 1;
    // The width: at most fifteen digits in all, as the number reading takes.
    const char* const width = p;
    uint64_t digits = 0;
    while (p < end && static_cast<unsigned char>(*p - '0') <= 9)
        digits = digits * 10 + static_cast<uint64_t>(*p++ - '0');
    const char* const point = p;
    if (point == width || p == end) return false;
    int decimals = 0;
    if (*p == '.') {
        ++p;
        while (p < end && static_cast<unsigned char>(*p - '0') <= 9)
            digits = digits * 10 + static_cast<uint64_t>(*p++ - '0');
        decimals = static_cast<int>(p - point - 1);
        if (decimals == 0) return false;
    }
    if ((point - width) + decimals > 15 || p == end || *p != ',') return false;
    ++p;
    uint64_t align = 0, place = 0;
    if (!(p = digits_to_comma(p, end, 18, align)) || !(p = digits_to_comma(p, end, 18, place))) return false;
    // The bar: none, or one character other than a blank.
    const char* bar = p;
    if (p < end && *p == ',') {
        ++p;
    } else if (end - p >= 2 && p[1] == ',' && static_cast<unsigned char>(p[0]) > ' ') {
        p += 2;
    } else {
        return false;
    }
    t.letter = letter;
    t.text = std::string_view(text, n);
    t.width = decimal_value(static_cast<int64_t>(digits), decimals, false);
    t.align = static_cast<int32_t>(align);
    if (p - bar == 1)
        t.bar.clear();
    else
        t.bar.assign(bar, 1);
    index = static_cast<int64_t>(place);
    f = PageFileFields(std::string_view(p, static_cast<size_t>(end - p)));
    return true;
}

// Reads one block's fields from the front of the line; false when the line
// is damaged there.
bool read_text(PageFileFields& f, const Value& report_face, const Value& fonts, TextFields& t) {
    int64_t index = 0;
    if (!read_plain_text(f, t, index)) {
        const int64_t length = f.whole();
        const std::string_view letter = f.field();
        if (letter.size() != 1 || length < 0) f.damage();
        if (f.damaged()) return false;
        t.letter = letter[0];
        t.text = f.counted(static_cast<size_t>(length));
        t.width = f.real();
        t.align = static_cast<int32_t>(f.whole());
        index = f.whole();
        t.bar = f.trimmed();
        if (f.damaged()) return false;
    }
    if (t.placed && index == t.place) return true;
    t.placed = true;
    t.place = index;
    t.font = Value(::names::reports::value::FONTCONTINUE());
    t.face = report_face;
    if (index > 0 && fonts.is_array() && static_cast<size_t>(index) <= fonts.array_value().size()) {
        const Value e = fonts.array_value().get(static_cast<size_t>(index));
        if (e.is_array()) {
            t.font = e.array_value().get(2);
            t.face = e.array_value().get(5);
        }
    }
    return true;
}

// What INIT makes of a block read back with a width, the values being of
// their kinds here (a block or a line's cell).
template <class B>
void take_read(const Value& report, TextFields& t, B& b) {
    b.TEXTVALUE.assign(t.text);
    b.CHRS = t.width;
    b.ALIGNMENT = t.align == 0 ? 1 : t.align;
    const rt::Symbol name = symbol_of(t.font);
    b.FONTNAME = Value(name ? name : ::names::reports::value::FONTCONTINUE());
    if (t.face.is_string())
        b.FONTFACE.assign(t.face.string_value());
    else
        b.FONTFACE =
            rt::string_or_text(t.face.is_nil() ? rt::access(report, names::TBWINREPORT::Msg::FONTFACE()) : t.face);
    b.BARCHR = std::move(t.bar);
}

// A block of the fields read.
rt::Ref<TBREPORTTEXTBLOCK> block_of(const Value& report, TextFields& t) {
    rt::Ref<TBREPORTTEXTBLOCK> b(new TBREPORTTEXTBLOCK);
    const Value value = value_from(t.letter, t.text);
    if (t.width == 0) {
        // A block without a width takes the report's for its text.
        b->INIT({report, Value(t.text), Value(t.width), Value(t.align), t.font, t.face, value, Value(t.bar)});
    } else {
        b->OREPORT = report;
        take_read(report, t, *b);
    }
    b->VALUE = value;  // a nil value stays nil
    return b;
}

}  // namespace pageblocks_cpp

rt::Ref<TBREPORTTEXTBLOCK> TBREPORTTEXTBLOCK::read(const Value& report, const Value& report_face, const Value& fonts,
                                                   PageFileFields& f) {
    TextFields t;
    if (!read_text(f, report_face, fonts, t)) return {};
    return block_of(report, t);
}

Value TBREPORTTEXTBLOCK::_FWRITELINE(rt::Args a) {
    PageFileWriter w(report_of(a[0]));
    write(w);
    return write_through(a[0], w.line());
}

Value TBREPORTTEXTBLOCK::_FCREATENEW(rt::Args a) {
    const std::string line = rt::string_or_empty(a[2]);
    PageFileFields f(line);
    rt::Ref<TBREPORTTEXTBLOCK> b = read(report_of(a[0]), f);
    rt::store(a, 2, Value(f.rest()));
    return b ? Value(b) : Value();
}

// ---- TBREPORTTEXTLINE ---------------------------------------------------------

Value TBREPORTTEXTLINE::INIT(rt::Args a) {
    OREPORT = a[0];
    REINIT({});
    return Value(this);
}

Value TBREPORTTEXTLINE::REINIT(rt::Args) {
    // A list of blocks nothing else holds is emptied where it stands.
    if (blocks_.rep()->ref_count() == 1)
        blocks_.clear();
    else
        blocks_ = rt::Array();
    cells_.clear();
    objects_ = false;
    TOTALBLOCKS = 0;
    return Value(true);
}

bool TBREPORTTEXTLINE::Cell::continues_font() const { return continues(*this); }

int32_t TBREPORTTEXTLINE::Cell::BALIGN() const { return base_alignment(ALIGNMENT); }

void TBREPORTTEXTLINE::Cell::make_value() {
    if (value_made) return;
    VALUE = value_from(kind, TEXTVALUE);
    value_made = true;
}

rt::Array& TBREPORTTEXTLINE::blocks() {
    if (!objects_) {
        // The cells become blocks of the line's report, with what they hold.
        objects_ = true;
        const bool walked = walking_ > 0;  // the cells are in use: copied, not moved
        for (Cell& c : cells_) {
            rt::Ref<TBREPORTTEXTBLOCK> b(new TBREPORTTEXTBLOCK);
            c.make_value();
            b->OREPORT = OREPORT;
            b->CHRS = c.CHRS;
            b->ALIGNMENT = c.ALIGNMENT;
            if (walked) {
                b->TEXTVALUE = c.TEXTVALUE;
                b->FONTNAME = c.FONTNAME;
                b->FONTFACE = c.FONTFACE;
                b->VALUE = c.VALUE;
                b->BARCHR = c.BARCHR;
            } else {
                b->TEXTVALUE = std::move(c.TEXTVALUE);
                b->FONTNAME = std::move(c.FONTNAME);
                b->FONTFACE = std::move(c.FONTFACE);
                b->VALUE = std::move(c.VALUE);
                b->BARCHR = std::move(c.BARCHR);
            }
            blocks_.add(Value(b));
        }
        if (!walked) cells_.clear();
    }
    return blocks_;
}

Value TBREPORTTEXTLINE::get_ABLOCKS() { return Value(blocks()); }

Value TBREPORTTEXTLINE::set_ABLOCKS(const Value& v) {
    blocks();
    blocks_ = rt::from_value<rt::Array>(v);
    return v;
}

bool TBREPORTTEXTLINE::add_cell(const Value& report, rt::Args item) {
    if (objects_) return false;
    const Value& text = item[0];
    const Value& bar = item[5];
    Value width = item[1], align = item[2], font = item[3];
    if (!whole_cell(text, width, align, font, bar)) {
        // A text that comes without a width, an alignment or a font takes
        // what INIT gives it: the report's print width of its characters,
        // the left, the font before it. Other parts go to INIT itself.
        if (!text.is_string() || !(bar.is_nil() || bar.is_string())) return false;
        if (font.is_nil())
            font = Value(::names::reports::value::FONTCONTINUE());
        else if (!font.is_symbol() || font.symbol_value().is_null())
            return false;
        if (align.is_nil() || (align.is_number() && align.number_value() == 0)) align = Value(1);
        if (!align.is_number() || !(width.is_nil() || width.is_number())) return false;
        if (width.is_nil() || width.number_value() == 0) width = print_width(report, text.string_value().size());
        if (!width.is_number()) return false;
    }
    // A row's cells at once (a dozen or so), more as they come.
    if (cells_.capacity() == 0) cells_.reserve(16);
    take_whole_cell(report, text, width, align, font, item[6], item[4], bar, cells_.emplace_back());
    ++TOTALBLOCKS;
    return true;
}

TBREPORTTEXTLINE::Cell* TBREPORTTEXTLINE::new_cell() {
    if (objects_) return nullptr;
    if (cells_.capacity() == 0) cells_.reserve(16);
    ++TOTALBLOCKS;
    return &cells_.emplace_back();
}

bool TBREPORTTEXTLINE::add_cell(Cell&& cell) {
    if (objects_) return false;
    if (cells_.capacity() == 0) cells_.reserve(16);
    cells_.push_back(std::move(cell));
    ++TOTALBLOCKS;
    return true;
}

template <class F>
void TBREPORTTEXTLINE::each_text(F&& f) {
    size_t from = 0;
    if (!objects_) {
        // Something that asks for the line's blocks on the way (a report's
        // own font selection, say) has them made from copies: the cells stay
        // in place until the walk ends, and the walk goes on with the blocks.
        ++walking_;
        for (; from < cells_.size() && !objects_; ++from) f(cells_[from]);
        if (--walking_ == 0 && objects_) cells_.clear();
        if (!objects_) return;
    }
    for (size_t i = from + 1; i <= blocks_.size(); ++i)
        if (TBREPORTTEXTBLOCK* b = text_block_of(blocks_.get(i))) f(*b);
}

template <class F>
void TBREPORTTEXTLINE::each_text(F&& f) const {
    if (!objects_) {
        for (const Cell& c : cells_) f(c);
        return;
    }
    for (const Value& v : blocks_)
        if (const TBREPORTTEXTBLOCK* b = text_block_of(v)) f(*b);
}

Value TBREPORTTEXTLINE::ADDBLOCK(rt::Args a) {
    add(a[0]);
    return Value(true);
}

Value TBREPORTTEXTLINE::CUTTEXTTOFITINLEN(rt::Args a) {
    std::string text = rt::string_or_empty(a[0]);
    const double w = num(a[1]);
    const Value& device = a[2];
    const int64_t align = a[3].is_number() ? static_cast<int64_t>(a[3].number_value()) : 1;
    if (text.size() < 2) return Value("");
    for (size_t i = 2; i <= text.size(); ++i) {
        if (align == 3 && text[0] == ' ' && text_width(device, std::string_view(text).substr(0, i)) > w)
            text.erase(0, 1);
        if (i <= text.size() && text_width(device, std::string_view(text).substr(0, i)) > w) text.resize(i - 1);
    }
    return Value(text);
}

Value TBREPORTTEXTLINE::ADDTEXTTOFITINLEN(rt::Args a) {
    const std::string text = rt::string_or_empty(a[0]);
    const double w = num(a[1]);
    const Value& device = a[2];
    const int64_t align = a[3].is_number() ? static_cast<int64_t>(a[3].number_value()) : 1;
    const std::string left = align == 1 ? "" : " ";
    const std::string right = align == 2 ? "" : " ";
    std::string result = text;
    std::string candidate = left + text + right;
    // Each step adds at least one blank; a blank of no width would never
    // reach the width, so the steps end with the width in characters.
    for (int guard = 0; guard < 4096 && w > text_width(device, candidate); ++guard) {
        result = candidate;
        candidate = left + candidate + right;
    }
    return Value(result);
}

double TBREPORTTEXTLINE::measure(const Value& device, std::vector<Value>* fonts) {
    // The report's own printer needs no cast through the class tree.
    gui::PRINTER* printer = nullptr;
    if (device.is_object()) {
        rt::Object& d = *device.object_value();
        printer = typeid(d) == typeid(TBPRINTER) ? static_cast<TBPRINTER*>(&d) : dynamic_cast<gui::PRINTER*>(&d);
    }
    double h = 0;
    // The printer's font is measured already, and gives one height whatever
    // the text: the cells after it in that font are not measured again.
    bool font_measured = false;
    // A cell that selects the font the cell before selected (a row's date
    // and number in the small font, say) keeps the font that selection
    // gave: the report's own selection gives the same font again and leaves
    // the report as it was. A report whose class selects its fonts its own
    // way is asked every time, by name.
    // The font name and face the last selecting cell named.
    rt::Symbol selected_name;
    const std::string* selected_face = nullptr;
    bool asked = false;  // whether the report's way of selecting is known
    TBWINREPORT* own = nullptr;
    auto own_selection = [&] {
        if (!asked) own = own_font_selection(OREPORT);
        asked = true;
        return own;
    };
    each_text([&](auto& b) {
        const bool selects = !b.continues_font();
        if (selects) {
            const rt::Symbol name = symbol_of(b.FONTNAME);
            const bool again = printer && selected_face && selected_name == name && *selected_face == b.FONTFACE &&
                               !reports::is_barcode_font(name) && own_selection();
            if (!again) {
                OFONT = select_font(OREPORT, device, b.FONTNAME, b.FONTFACE, own_selection());
                font_measured = false;
            }
            selected_name = name;
            selected_face = &b.FONTFACE;
        }
        if (fonts) fonts->push_back(selects ? OFONT : Value());
        if (font_measured) return;
        const std::string_view text = blank(b.TEXTVALUE) ? std::string_view("L") : std::string_view(b.TEXTVALUE);
        // A printer knows a text's height without measuring its width.
        if (printer) {
            h = std::max<double>(h, printer->text_height(text, &font_measured));
        } else {
            h = std::max<double>(h, size_text(device, text).height);
        }
    });
    return h;
}

double TBREPORTTEXTLINE::height(const Value& device, bool restore_font) {
    const Value saved = restore_font ? rt::access(device, gui::msg::FONT()) : Value();
    const double h = measure(device, nullptr);
    if (restore_font) rt::assign(device, gui::msg::FONT(), saved);
    return h == 0 ? num(device, names::TBWINREPORT::Msg::RLINEHEIGHT()) : h;
}

Value TBREPORTTEXTLINE::MAXHEIGHT(rt::Args a) { return Value(height(a[0], rt::is_true(a[1]))); }

double TBREPORTTEXTLINE::draw(const Value& device, const Value& report, double y) {
    // The report's printer keeps its own DRAW: each cell's text is drawn on
    // it directly. Any other device (the screen's preview, a printer class
    // with a DRAW of its own) is sent a text object for each cell.
    static const rt::SameEntries own_draw(TBPRINTER::static_class(), {}, {::names::TBREPORTTEXTLINE::Msg::DRAW()});
    TBPRINTER* printer = nullptr;
    if (device.is_object() && own_draw.hold(*device.object_value())) {
        rt::Object& d = *device.object_value();
        printer = typeid(d) == typeid(TBPRINTER) ? static_cast<TBPRINTER*>(&d) : dynamic_cast<TBPRINTER*>(&d);
    }
    // On that printer, with the line's own report keeping the report's own
    // font selection, each font the height took is taken again for the
    // cells, not selected a second time: the selection gives the same font,
    // and the report is left on the same font as by selecting it again.
    static const rt::SameEntries own_fonts(TBWINREPORT::static_class(), {},
                                           {names::TBWINREPORT::Msg::SETCURRENTFONT()});
    const bool reuse_fonts = printer && report.is_object() && OREPORT.is_object() &&
                             report.object_value() == OREPORT.object_value() && own_fonts.hold(*report.object_value());
    // The printer of the printer's own class keeps its font as a field.
    TBPRINTER* const plain = printer && &printer->rt_class() == &TBPRINTER::static_class() ? printer : nullptr;
    auto device_font = [&]() -> Value { return plain ? plain->font : rt::access(device, gui::msg::FONT()); };
    auto set_device_font = [&](const Value& f) {
        if (plain)
            plain->font = f;
        else
            rt::assign(device, gui::msg::FONT(), f);
    };
    gui::PRINTER* const measurer = own_measure(device);
    // The printer's own measure adds up a text of the face's plain glyphs
    // from the face's advances, found once a font.
    std::optional<gui::PRINTER::Widths> widths;
    if (measurer) widths.emplace(*measurer);
    auto width_of = [&](std::string_view text) {
        return widths ? widths->width(text) : text_width(measurer, device, text);
    };
    std::vector<Value> fonts;
    const double cw = plain ? plain->RCHRWIDTH : num(device, names::TBWINREPORT::Msg::RCHRWIDTH());
    double h = 0;
    if (reuse_fonts) {
        const Value saved = device_font();
        fonts.reserve(objects_ ? blocks_.size() : cells_.size());
        h = measure(device, &fonts);
        set_device_font(saved);
        if (h == 0) h = num(device, names::TBWINREPORT::Msg::RLINEHEIGHT());
    } else {
        h = height(device, true);
    }
    const int ytext = whole(y - h);
    const TBWINREPORT* const fields = own_font_fields(report);
    int x = whole((fields ? fields->LEFTMARGIN : num(report, names::TBWINREPORT::Msg::LEFTMARGIN())) * cw);
    OFONT = device_font();
    // The name of the font in effect (the report's current one for a row
    // that continues it), for the characters a cell holds.
    rt::Symbol font_name;
    if (fields) {
        const int32_t current = fields->NCURRENTFONT;
        if (current >= 1 && static_cast<size_t>(current) <= fields->AFONTARR.size()) {
            const Value& e = fields->AFONTARR.get(static_cast<size_t>(current));
            if (e.is_array()) font_name = symbol_of(e.array_value().get(2));
        }
    } else {
        const Value fonts_of_report = rt::access(report, names::TBWINREPORT::Msg::AFONTARR());
        const Value current = rt::access(report, names::TBWINREPORT::Msg::NCURRENTFONT());
        if (fonts_of_report.is_array() && current.is_number() && current.as_long() >= 1 &&
            static_cast<size_t>(current.as_long()) <= fonts_of_report.array_value().size()) {
            const Value e = fonts_of_report.array_value().get(static_cast<size_t>(current.as_long()));
            if (e.is_array()) font_name = symbol_of(e.array_value().get(2));
        }
    }
    size_t block = 0;
    each_text([&](auto& cell) {
        auto* b = &cell;
        if (!b->continues_font()) {
            if (reuse_fonts && block < fonts.size()) {
                OFONT = fonts[block];
                set_device_font(OFONT);
            } else {
                OFONT = select_font(report, device, b->FONTNAME, b->FONTFACE);
                // A report's own selection may have changed the font in place.
                if (widths) widths->forget();
            }
            font_name = symbol_of(b->FONTNAME);
        }
        ++block;
        int w = whole(b->CHRS * cw);
        if (!blank(b->TEXTVALUE)) {
            const int32_t align = b->BALIGN();
            Value font = OFONT;
            int t = width_of(b->TEXTVALUE);
            // A bar code cut short cannot be read: its cell takes the whole
            // symbol, and what follows on the row moves along.
            if (t > w && in_bar_font(OFONT)) {
                w = t;
            } else if (t > w) {
                // A text wider than its cell gives up its trailing blanks
                // (right-aligned and centred text its leading ones too),
                // then keeps the characters that the cell holds at its
                // font's pitch, as a DOS page prints them; where a
                // proportional face measures those past their columns, the
                // text is drawn condensed to the cell: no word loses letters
                // the DOS page prints.
                keep_value(*b);
                b->TEXTVALUE = align == 1 ? rt::rtrim(b->TEXTVALUE) : rt::alltrim(b->TEXTVALUE);
                const size_t holds =
                    static_cast<size_t>(std::floor(b->CHRS * reports::chars_per_column(font_name) + 1e-6));
                if (b->TEXTVALUE.size() > holds) b->TEXTVALUE = rt::rtrim(b->TEXTVALUE.substr(0, holds));
                t = width_of(b->TEXTVALUE);
                if (t > w) font = condensed(device, OFONT, b->TEXTVALUE, w, t);
            } else if (t < w && b->ALIGNMENT >= 4 && b->ALIGNMENT <= 6 && underlined(OFONT)) {
                keep_value(*b);
                b->TEXTVALUE = rt::string_or_empty(
                    ADDTEXTTOFITINLEN({Value(b->TEXTVALUE), Value(w), device, Value(align)}));
                t = width_of(b->TEXTVALUE);
            }
            const int offset = align == 1 ? 0 : align == 3 ? (w - t) / 2 : w - t;
            if (printer) {
                printer->draw_text({x + offset, ytext}, b->TEXTVALUE, font);
            } else {
                const Value text(rt::create(::names::platform_gui::cls::TEXTOBJECT(),
                                            {gui::make_point({x + offset, ytext}), Value(b->TEXTVALUE), font}));
                rt::send(device, ::names::TBREPORTBITMAP::Msg::DRAW(), {text});
            }
        }
        if (!b->BARCHR.empty() && b->CHRS > 0) {
            const bool solid = b->BARCHR == std::string(1, static_cast<char>(196));
            draw_line(device, x + w - 2, whole(y), x + w - 2, whole(y - h), make_pen(!solid, 1));
        }
        x += w;
    });
    return y - h;
}

Value TBREPORTTEXTLINE::DRAW(rt::Args a) {
    const double y = draw(a[0], a[1], num(a[2]));
    rt::store(a, 2, Value(y));
    return Value(true);
}

Value TBREPORTTEXTLINE::DRAWDOSDATA(rt::Args a) {
    const Value& r = a[0];
    if (TOTALBLOCKS <= 0) return Value(true);
    // The texts are taken first: the report's own line verbs may ask for
    // the line's blocks.
    std::vector<Value> texts;
    if (objects_) {
        for (const Value& v : blocks_) {
            auto* b = text_block_of(v);
            texts.push_back(b ? Value(b->TEXTVALUE) : Value(""));
        }
    } else {
        for (const Cell& c : cells_) texts.emplace_back(c.TEXTVALUE);
    }
    if (texts.empty()) return Value(true);
    const size_t n = texts.size();
    bool commas = false;
    if (rt::is_true(rt::access(r, names::TBWINREPORT::Msg::MAILFLAG())) && GOGLOBALCONST.is_object())
        commas = rt::alltrim(rt::string_or_empty(
                     rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::MAILATTACHMENT()))) == "C";
    rt::send(r, names::TBWINREPORT::Msg::__DOSQOUT(), {texts[0]});
    for (size_t i = 2; i <= n; ++i) {
        if (commas && i != n) rt::send(r, names::TBWINREPORT::Msg::__DOSQQOUT(), {Value(",")});
        rt::send(r, names::TBWINREPORT::Msg::__DOSQQOUT(), {texts[i - 1]});
    }
    return Value(true);
}

void TBREPORTTEXTLINE::write(PageFileWriter& w) const {
    w.head("TL", TOTALBLOCKS);
    if (objects_) {
        for (const Value& v : blocks_)
            if (auto* b = text_block_of(v)) b->write(w);
        return;
    }
    for (const Cell& c : cells_) write_text(c, w, OREPORT);
}

rt::Ref<TBREPORTTEXTLINE> TBREPORTTEXTLINE::read(const Value& report, int count, PageFileFields& f) {
    rt::Ref<TBREPORTTEXTLINE> line(new TBREPORTTEXTLINE);
    line->INIT({report});
    // The report's face and fonts, the same for every block of the line.
    const Value face = rt::access(report, names::TBWINREPORT::Msg::FONTFACE());
    const Value fonts = rt::access(report, names::TBWINREPORT::Msg::AFONTARR());
    // A block's fields take a dozen characters at least: a count the line
    // cannot hold reserves no more than the line could.
    line->cells_.reserve(std::min(static_cast<size_t>(std::max(count, 0)), f.rest().size() / 12 + 1));
    TextFields t;
    for (int i = 0; i < count; ++i) {
        if (!read_text(f, face, fonts, t)) return {};
        bool cell = !line->objects_;
        if (cell && t.width == 0) {
            // A block without a width takes the report's print width of its
            // text, as INIT gives it.
            const Value width = print_width(report, t.text.size());
            if (width.is_number())
                t.width = width.number_value();
            else
                cell = false;
        }
        if (!cell) {
            // A block without a width takes the report's through INIT.
            line->add(Value(block_of(report, t)));
            continue;
        }
        Cell& c = line->cells_.emplace_back();
        take_read(report, t, c);
        c.kind = t.letter;
        c.value_made = false;
        ++line->TOTALBLOCKS;
    }
    return line;
}

Value TBREPORTTEXTLINE::_FWRITELINE(rt::Args a) {
    PageFileWriter w(report_of(a[0]));
    write(w);
    rt::send(a[0], names::TBREPORTPAGESET::Msg::_FWRITECLASSNAME(), {Value("TL"), Value(TOTALBLOCKS)});
    const std::string line = w.line().substr(w.line().find(',') + 1);
    return write_through(a[0], line);
}

Value TBREPORTTEXTLINE::_FCREATENEW(rt::Args a) {
    const std::string rest = rt::string_or_empty(a[2]);
    PageFileFields f(rest);
    rt::Ref<TBREPORTTEXTLINE> line = read(report_of(a[0]), static_cast<int>(num(a[1])), f);
    return line && !f.damaged() ? Value(line) : Value();
}

// ---- TBREPORTHZLINE ------------------------------------------------------------

Value TBREPORTHZLINE::INIT(rt::Args a) {
    TOTCHRS = num(a[0]);
    DOTTED = rt::is_true(a[1]);
    PEN = a[2].is_number() && a[2].number_value() != 0 ? static_cast<int32_t>(a[2].number_value()) : 1;
    CHRFROM = num(a[3]);
    BARPOINTARR = a[4].is_array() ? a[4].array_value() : rt::Array();
    SYMBAR = symbol_of(a[5]) ? Value(symbol_of(a[5])) : Value(names::TBWINREPORT::Msg::BAR());
    LINEFEEDFLAG = a[6].is_nil() || rt::is_true(a[6]);
    DRAWLINE = a[7].is_nil() || rt::is_true(a[7]);
    TOTALBLOCKS = 1;
    if (!BARPOINTARR.empty() && BARPOINTARR.get(1).is_array() && BARPOINTARR.get(1).array_value().size() == 2)
        for (const Value& p : BARPOINTARR)
            if (p.is_array()) p.array_value().add(SYMBAR);
    return Value(this);
}

Value TBREPORTHZLINE::REINIT(rt::Args) { return Value(); }

Value TBREPORTHZLINE::MAXHEIGHT(rt::Args a) {
    return Value(LINEFEEDFLAG ? num(a[0], names::TBWINREPORT::Msg::RLINEHEIGHT()) : 0.0);
}

double TBREPORTHZLINE::draw(const Value& device, const Value& report, double y) {
    const double cw = num(device, names::TBWINREPORT::Msg::RCHRWIDTH());
    const double m = num(report, names::TBWINREPORT::Msg::LEFTMARGIN());
    double d;
    if (LINEFEEDFLAG) {
        d = num(device, names::TBWINREPORT::Msg::RLINEHEIGHT());
    } else {
        d = num(device, ::names::reports::var::LASTLINEHEIGHT());
        y += d;
    }
    const double x1 = (CHRFROM + m) * cw;
    const double x2 = x1 + TOTCHRS * cw;
    const double ym = y + d / 2 - d;
    const Value pen = make_pen(DOTTED, PEN);
    if (DRAWLINE && LINEFEEDFLAG) draw_line(device, x1, ym, x2, ym, pen);
    double c = 0.0, bx = 0.0;
    size_t i = 0;
    for (const Value& point : BARPOINTARR) {
        ++i;
        if (!point.is_array()) continue;
        const rt::Array p = point.array_value();
        const double w = num(p.get(2));
        const rt::Symbol kind = p.size() >= 3 ? symbol_of(p.get(3)) : symbol_of(SYMBAR);
        if (kind == names::TBWINREPORT::Msg::HZBAR() && DRAWLINE && !LINEFEEDFLAG) {
            if (i == 1) bx = m * cw;
            draw_line(device, bx, ym, bar_x(c + w + 1, TOTCHRS, m, cw), ym, pen);
            continue;
        }
        c += w;
        bx = bar_x(c, TOTCHRS, m, cw);
        double top = y, bottom = ym;
        if (kind == names::TBWINREPORT::Msg::PLUSBAR() || kind == names::TBWINREPORT::Msg::BAR()) {
            bottom = y - d;
        } else if (kind == names::TBWINREPORT::Msg::TBAR()) {
            top = ym;
            bottom = y - d;
        }
        if (kind != ::names::reports::value::NOBAR()) draw_line(device, bx, top, bx, bottom, pen);
    }
    return y - d;
}

Value TBREPORTHZLINE::DRAW(rt::Args a) {
    rt::store(a, 2, Value(draw(a[0], a[1], num(a[2]))));
    return Value(true);
}

Value TBREPORTHZLINE::DRAWDOSDATA(rt::Args a) {
    const Value& r = a[0];
    const Value ch = DOTTED ? Value("-") : rt::access(r, names::TBWINREPORT::Msg::HZBAR());
    rt::send(r, names::TBWINREPORT::Msg::__DOSQOUT(),
             {rt::send(r, names::TBWINREPORT::Msg::__UNDERLINE(), {Value(TOTCHRS), ch})});
    return Value(true);
}

void TBREPORTHZLINE::write(PageFileWriter& w) const {
    w.head("HL", 9);
    w.real(TOTCHRS);
    w.logical(DOTTED);
    w.whole(PEN);
    w.real(CHRFROM);
    w.symbol(SYMBAR);
    w.logical(LINEFEEDFLAG);
    w.logical(DRAWLINE);
    w.whole(static_cast<int64_t>(BARPOINTARR.size()));
    w.whole(3);
    for (const Value& point : BARPOINTARR) {
        const rt::Array p = point.is_array() ? point.array_value() : rt::Array();
        w.real(num(p.get(1)));
        w.real(num(p.get(2)));
        w.symbol(p.size() >= 3 ? p.get(3) : SYMBAR);
    }
}

rt::Ref<TBREPORTHZLINE> TBREPORTHZLINE::read(PageFileFields& f) {
    const double total = f.real();
    const bool dotted = f.logical();
    const int64_t pen = f.whole();
    const double from = f.real();
    const Value symbar = f.symbol();
    const bool feed = f.logical();
    const bool rule = f.logical();
    const int64_t count = f.whole();
    f.whole();  // values per point: always three are read
    if (count < 0 || static_cast<size_t>(count) > f.rest().size()) f.damage();
    if (f.damaged()) return {};
    rt::Array points;
    for (int64_t i = 0; i < count && !f.damaged(); ++i) {
        const double a = f.real();
        const double b = f.real();
        const Value kind = f.symbol();
        points.add(Value(rt::Array{Value(a), Value(b), kind}));
    }
    if (f.damaged()) return {};
    rt::Ref<TBREPORTHZLINE> h(new TBREPORTHZLINE);
    h->INIT({Value(total), Value(dotted), Value(static_cast<int32_t>(pen)), Value(from), Value(points), symbar,
             Value(feed), Value(rule)});
    return h;
}

Value TBREPORTHZLINE::_FWRITELINE(rt::Args a) {
    PageFileWriter w(report_of(a[0]));
    write(w);
    rt::send(a[0], names::TBREPORTPAGESET::Msg::_FWRITECLASSNAME(), {Value("HL"), Value(9)});
    return write_through(a[0], w.line().substr(w.line().find(',') + 1));
}

Value TBREPORTHZLINE::_FCREATENEW(rt::Args a) {
    const std::string rest = rt::string_or_empty(a[2]);
    PageFileFields f(rest);
    rt::Ref<TBREPORTHZLINE> h = read(f);
    return h ? Value(h) : Value();
}

// ---- TBREPORTVSPACE ------------------------------------------------------------

Value TBREPORTVSPACE::INIT(rt::Args a) {
    NLINES = static_cast<int32_t>(num(a[0]));
    BALANCELINES = num(a[1]);
    TOTALBLOCKS = 1;
    return Value(this);
}

Value TBREPORTVSPACE::REINIT(rt::Args) { return Value(); }

double TBREPORTVSPACE::height(const Value& device, double y) const {
    return y - BALANCELINES * num(device, names::TBWINREPORT::Msg::RLINEHEIGHT()) -
           num(device, ::names::reports::var::RFOOTERMARGIN());
}

Value TBREPORTVSPACE::MAXHEIGHT(rt::Args a) { return Value(height(a[0], num(a[2]))); }

Value TBREPORTVSPACE::DRAW(rt::Args a) {
    const double y = num(a[2]);
    rt::store(a, 2, Value(y - height(a[0], y)));
    return Value(true);
}

Value TBREPORTVSPACE::DRAWDOSDATA(rt::Args a) {
    for (int32_t i = 0; i < NLINES; ++i) rt::send(a[0], names::TBWINREPORT::Msg::__DOSQOUT(), {Value("")});
    return Value(true);
}

void TBREPORTVSPACE::write(PageFileWriter& w) const {
    w.head("VS", 2);
    w.whole(NLINES);
    w.real(BALANCELINES);
}

rt::Ref<TBREPORTVSPACE> TBREPORTVSPACE::read(PageFileFields& f) {
    const int64_t lines = f.whole();
    const double balance = f.real();
    if (f.damaged()) return {};
    rt::Ref<TBREPORTVSPACE> v(new TBREPORTVSPACE);
    v->INIT({Value(static_cast<int32_t>(lines)), Value(balance)});
    return v;
}

Value TBREPORTVSPACE::_FWRITELINE(rt::Args a) {
    PageFileWriter w(report_of(a[0]));
    write(w);
    rt::send(a[0], names::TBREPORTPAGESET::Msg::_FWRITECLASSNAME(), {Value("VS"), Value(2)});
    return write_through(a[0], w.line().substr(w.line().find(',') + 1));
}

Value TBREPORTVSPACE::_FCREATENEW(rt::Args a) {
    const std::string rest = rt::string_or_empty(a[2]);
    PageFileFields f(rest);
    rt::Ref<TBREPORTVSPACE> v = read(f);
    return v ? Value(v) : Value();
}

// ---- TBREPORTBITMAP -------------------------------------------------------------

namespace pageblocks_cpp {

// The lower-left corner and size of a rectangle of rows and columns.
struct Rect {
    gui::Point corner;
    gui::Size size;
};
Rect rect_of(const Value& device, const Value& report, double r1, double c1, double r2, double c2) {
    const double cw = num(device, names::TBWINREPORT::Msg::RCHRWIDTH());
    const double lh = num(device, names::TBWINREPORT::Msg::RLINEHEIGHT());
    const double top0 = num(device, ::names::reports::var::RPAGEHEIGHT()) - 1;
    const double m = num(report, names::TBWINREPORT::Msg::LEFTMARGIN());
    const double ytop = top0 - r1 * lh, ybottom = top0 - r2 * lh;
    const double xleft = (c1 + m) * cw, xright = (c2 + m) * cw;
    return {{whole(xleft), whole(ybottom)}, {whole(xright - xleft), whole(ytop - ybottom)}};
}

}  // namespace pageblocks_cpp

Value TBREPORTBITMAP::INIT(rt::Args a) {
    R1 = num(a[0]);
    C1 = num(a[1]);
    R2 = num(a[2]);
    C2 = num(a[3]);
    const std::string name = rt::alltrim(rt::string_or_empty(a[5]));
    if (name.empty()) util::ui().error_box(GOMAINWINDOW, "Please Check QoutBitMap");
    if (a[4].is_nil() && !name.empty())
        OBITMAP = Value(rt::create(::names::platform_gui::cls::BITMAP(),
                                   {Value(rt::create(::names::platform_gui::cls::RESOURCEID(), {Value(name)}))}));
    else
        OBITMAP = a[4];
    CRESID = name;
    return Value(this);
}

Value TBREPORTBITMAP::DRAW(rt::Args a) {
    const Rect r = rect_of(a[0], a[1], R1, C1, R2, C2);
    const Value pic(rt::create(::names::platform_gui::cls::BITMAPOBJECT(),
                               {gui::make_point(r.corner), gui::make_dimension(r.size), OBITMAP}));
    rt::send(a[0], ::names::TBREPORTBITMAP::Msg::DRAW(), {pic});
    return Value(true);
}

void TBREPORTBITMAP::write(PageFileWriter& w) const {
    w.head("BM", 6);
    w.real(R1);
    w.real(C1);
    w.real(R2);
    w.real(C2);
    w.text("");
    w.trimmed(CRESID);
}

rt::Ref<TBREPORTBITMAP> TBREPORTBITMAP::read(PageFileFields& f) {
    const double r1 = f.real(), c1 = f.real(), r2 = f.real(), c2 = f.real();
    f.field();
    const std::string name = rt::alltrim(f.last_field());
    if (f.damaged()) return {};
    rt::Ref<TBREPORTBITMAP> b(new TBREPORTBITMAP);
    b->INIT({Value(r1), Value(c1), Value(r2), Value(c2), Value(), Value(name)});
    return b;
}

Value TBREPORTBITMAP::_FWRITELINE(rt::Args a) {
    PageFileWriter w(report_of(a[0]));
    write(w);
    rt::send(a[0], names::TBREPORTPAGESET::Msg::_FWRITECLASSNAME(), {Value("BM"), Value(6)});
    return write_through(a[0], w.line().substr(w.line().find(',') + 1));
}

Value TBREPORTBITMAP::_FCREATENEW(rt::Args a) {
    const std::string rest = rt::string_or_empty(a[2]);
    PageFileFields f(rest);
    rt::Ref<TBREPORTBITMAP> b = read(f);
    return b ? Value(b) : Value();
}

// ---- TBREPORTIMAGE ---------------------------------------------------------------

Value TBREPORTIMAGE::INIT(rt::Args a) {
    R1 = num(a[0]);
    C1 = num(a[1]);
    R2 = num(a[2]);
    C2 = num(a[3]);
    IFILE = rt::string_or_empty(a[4]);
    return Value(this);
}

Value TBREPORTIMAGE::DRAW(rt::Args a) {
    const Rect r = rect_of(a[0], a[1], R1, C1, R2, C2);
    const Value media(rt::create(::names::platform_gui::cls::MULTIMEDIACONTAINER(),
                                 {a[0], Value(1000), gui::make_point(r.corner), gui::make_dimension(r.size)}));
    rt::assign(media, names::FILESPEC::Msg::FILENAME(), Value(IFILE));
    // The control draws on a printer's page; a window (the page preview)
    // draws the picture among the page's other drawing.
    const bool shown = rt::is_true(rt::send(media, gui::msg::SHOW()));
    if (!shown && a[0].is_object() && !rt::is_instance_of(*a[0].object_value(), ::names::platform_gui::cls::PRINTER()))
        rt::send(a[0], ::names::TBREPORTBITMAP::Msg::DRAW(), {media});
    rt::send(media, gui::msg::DESTROY());
    return Value(true);
}

void TBREPORTIMAGE::write(PageFileWriter& w) const {
    w.head("IM", 6);
    w.real(R1);
    w.real(C1);
    w.real(R2);
    w.real(C2);
    w.trimmed(IFILE);
}

rt::Ref<TBREPORTIMAGE> TBREPORTIMAGE::read(PageFileFields& f) {
    const double r1 = f.real(), c1 = f.real(), r2 = f.real(), c2 = f.real();
    // The file name is the line's last field: a name holding a comma is
    // read whole.
    const std::string file = rt::alltrim(f.last_field());
    if (f.damaged()) return {};
    rt::Ref<TBREPORTIMAGE> im(new TBREPORTIMAGE);
    im->INIT({Value(r1), Value(c1), Value(r2), Value(c2), Value(file)});
    return im;
}

Value TBREPORTIMAGE::_FWRITELINE(rt::Args a) {
    PageFileWriter w(report_of(a[0]));
    write(w);
    rt::send(a[0], names::TBREPORTPAGESET::Msg::_FWRITECLASSNAME(), {Value("IM"), Value(6)});
    return write_through(a[0], w.line().substr(w.line().find(',') + 1));
}

Value TBREPORTIMAGE::_FCREATENEW(rt::Args a) {
    const std::string rest = rt::string_or_empty(a[2]);
    PageFileFields f(rest);
    rt::Ref<TBREPORTIMAGE> im = read(f);
    return im ? Value(im) : Value();
}

// ---- TBREPORTGRIDLINE ------------------------------------------------------------

Value TBREPORTGRIDLINE::INIT(rt::Args a) {
    DOTTED = rt::is_true(a[0]);
    PEN = a[1].is_number() && a[1].number_value() != 0 ? static_cast<int32_t>(a[1].number_value()) : 1;
    BARPOINTARR = a[2].is_array() ? a[2].array_value() : rt::Array();
    return Value(this);
}

double TBREPORTGRIDLINE::y_of(const Value& device, double row, const rt::Array& positions) const {
    const double lh = num(device, names::TBWINREPORT::Msg::RLINEHEIGHT());
    const double top0 = num(device, ::names::reports::var::RPAGEHEIGHT()) - 1;
    // The line number and the share of the next line's height, in
    // hundredths.
    const double n = std::trunc(row);
    const double f = DECPART(Value(row)).number_value();
    auto after = [&](size_t i) {
        const Value& e = positions.get(i);
        return e.is_array() ? num(e.array_value().get(2)) : 0.0;
    };
    const size_t count = positions.size();
    if (n >= 1 && n <= static_cast<double>(count)) {
        const size_t k = static_cast<size_t>(n);
        const double top = after(k);
        const double next = k + 1 <= count ? after(k + 1) : 0.0;
        return top - (top - next) / 2 - (top - next) * f;
    }
    if (n < 1 && count > 0) {
        // Row 0 is the middle of the first line, which starts at the top of
        // the page; rows above it are counted on that line's height.
        const double top = top0;
        const double next = after(1);
        return top - (top - next) / 2 - (top - next) * (row - 0);
    }
    return top0 - row * lh - lh / 2;
}

Value TBREPORTGRIDLINE::GETYPOINT(rt::Args a) {
    return Value(y_of(a[0], num(a[1]), a[2].is_array() ? a[2].array_value() : rt::Array()));
}

Value TBREPORTGRIDLINE::DRAW(rt::Args a) {
    const double cw = num(a[0], names::TBWINREPORT::Msg::RCHRWIDTH());
    const double m = num(a[1], names::TBWINREPORT::Msg::LEFTMARGIN());
    const rt::Array positions = a[3].is_array() ? a[3].array_value() : rt::Array();
    const Value pen = make_pen(DOTTED, PEN);
    for (const Value& s : BARPOINTARR) {
        if (!s.is_array()) continue;
        const rt::Array seg = s.array_value();
        draw_line(a[0], (num(seg.get(1)) + m) * cw, y_of(a[0], num(seg.get(3)), positions), (num(seg.get(2)) + m) * cw,
                  y_of(a[0], num(seg.get(4)), positions), pen);
    }
    return Value(true);
}

void TBREPORTGRIDLINE::write(PageFileWriter& w) const {
    w.head("GL", 4);
    w.logical(DOTTED);
    w.whole(PEN);
    w.whole(static_cast<int64_t>(BARPOINTARR.size()));
    w.whole(4);
    for (const Value& s : BARPOINTARR) {
        const rt::Array seg = s.is_array() ? s.array_value() : rt::Array();
        for (size_t i = 1; i <= 4; ++i) w.real(num(seg.get(i)));
    }
}

rt::Ref<TBREPORTGRIDLINE> TBREPORTGRIDLINE::read(PageFileFields& f) {
    const bool dotted = f.logical();
    const int64_t pen = f.whole();
    const int64_t count = f.whole();
    f.whole();  // values per point: always four are read
    if (count < 0 || static_cast<size_t>(count) > f.rest().size()) f.damage();
    if (f.damaged()) return {};
    rt::Array segs;
    for (int64_t i = 0; i < count && !f.damaged(); ++i) {
        rt::Array seg;
        for (int k = 0; k < 4; ++k) seg.add(Value(f.real()));
        segs.add(Value(seg));
    }
    if (f.damaged()) return {};
    rt::Ref<TBREPORTGRIDLINE> g(new TBREPORTGRIDLINE);
    g->INIT({Value(dotted), Value(static_cast<int32_t>(pen)), Value(segs)});
    return g;
}

Value TBREPORTGRIDLINE::_FWRITELINE(rt::Args a) {
    PageFileWriter w(report_of(a[0]));
    write(w);
    rt::send(a[0], names::TBREPORTPAGESET::Msg::_FWRITECLASSNAME(), {Value("GL"), Value(4)});
    return write_through(a[0], w.line().substr(w.line().find(',') + 1));
}

Value TBREPORTGRIDLINE::_FCREATENEW(rt::Args a) {
    const std::string rest = rt::string_or_empty(a[2]);
    PageFileFields f(rest);
    rt::Ref<TBREPORTGRIDLINE> g = read(f);
    return g ? Value(g) : Value();
}

// ---- TBREPORTONEPAGE -------------------------------------------------------------

Value TBREPORTONEPAGE::INIT(rt::Args a) {
    PAGENO = static_cast<int32_t>(num(a[0]));
    return Value(this);
}
Value TBREPORTONEPAGE::ADDLINE(rt::Args a) {
    ALINES.add(a[0]);
    return Value(true);
}
Value TBREPORTONEPAGE::ADDBITMAP(rt::Args a) {
    ABITMAPS.add(a[0]);
    return Value(true);
}
Value TBREPORTONEPAGE::ADDIMAGE(rt::Args a) {
    AIMAGES.add(a[0]);
    return Value(true);
}
Value TBREPORTONEPAGE::ADDGRIDLINE(rt::Args a) {
    AGRIDLINES.add(a[0]);
    return Value(true);
}

// ---- Classes ------------------------------------------------------------------------

const rt::Class& TBREPORTTEXTBLOCK::static_class() {
    using T = TBREPORTTEXTBLOCK;
    static const rt::Class& c = rt::ClassDef<T>("TBREPORTTEXTBLOCK")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

namespace pageblocks_cpp {

// The text line's definition, with an instance variable the line keeps
// its own way: read through get and written through set (whose result is
// what the assignment gives), an instance variable as a member's is, in
// its place among them.
class TextLineDef : public rt::ClassDef<TBREPORTTEXTLINE> {
public:
    using ClassDef::ClassDef;
    using ClassDef::ivar;
    TextLineDef& ivar(std::string_view name, Value (TBREPORTTEXTLINE::*get)(),
                      Value (TBREPORTTEXTLINE::*set)(const Value&)) {
        add_ivar_name(name);
        add_getter(
            name, [get](rt::Object& o) { return (static_cast<TBREPORTTEXTLINE&>(o).*get)(); }, false);
        add_setter(
            name, [set](rt::Object& o, const Value& v) { return (static_cast<TBREPORTTEXTLINE&>(o).*set)(v); }, false);
        return *this;
    }
};

}  // namespace pageblocks_cpp

const rt::Class& TBREPORTTEXTLINE::static_class() {
    using T = TBREPORTTEXTLINE;
    // ABLOCKS is read and written through the line, which makes its cells
    // objects when they are asked for.
    static const rt::Class& c = []() -> const rt::Class& {
        TextLineDef d("TBREPORTTEXTLINE");
        d.creatable();
        d.ivar("OREPORT", &T::OREPORT);
        d.ivar("ABLOCKS", &T::get_ABLOCKS, &T::set_ABLOCKS);
        d.declared();
        return d.build();
    }();
    return c;
}

const rt::Class& TBREPORTHZLINE::static_class() {
    using T = TBREPORTHZLINE;
    static const rt::Class& c = rt::ClassDef<T>("TBREPORTHZLINE")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& TBREPORTVSPACE::static_class() {
    using T = TBREPORTVSPACE;
    static const rt::Class& c = rt::ClassDef<T>("TBREPORTVSPACE")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& TBREPORTBITMAP::static_class() {
    using T = TBREPORTBITMAP;
    static const rt::Class& c = rt::ClassDef<T>("TBREPORTBITMAP")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& TBREPORTIMAGE::static_class() {
    using T = TBREPORTIMAGE;
    static const rt::Class& c = rt::ClassDef<T>("TBREPORTIMAGE")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& TBREPORTGRIDLINE::static_class() {
    using T = TBREPORTGRIDLINE;
    static const rt::Class& c = rt::ClassDef<T>("TBREPORTGRIDLINE")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& TBREPORTONEPAGE::static_class() {
    using T = TBREPORTONEPAGE;
    static const rt::Class& c = rt::ClassDef<T>("TBREPORTONEPAGE")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
