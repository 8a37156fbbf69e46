/*
 * Turns values into fixed-width cell text for report columns and keeps their running totals.
 * Assigning a value adds it to total level 1 if the column totals, passes it through TRANSFORM,
 * pads the result to the field spec's length and stores it as the cell text. The money columns
 * replace TRANSFORM to deal with zero, sign, unit or Dr/Cr, and lean on the base for plain
 * formatting. A column asks its report for print widths and font codes, so INIT takes the report
 * and field spec before it works out widths and captions.
 */
#include "reports/reportcol.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/block.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/library.h"
#include "platform/runtime/names.fn.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "reports/names.cls.h"
#include "reports/names.value.h"
#include "reports/reportcol.names.h"
#include "reports/tbwinreport.names.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/words.h"

using rt::Value;

namespace reportcol_cpp {

// Marks a column without a font of its own; FONTNAMEUL hands it back without the UL suffix.
const rt::Symbol kFontContinue(names::reports::value::FONTCONTINUE());

bool flag_or(const Value& v, bool dflt) { return v.is_logical() ? v.logical_value() : dflt; }

// The text of a text value through a field format whose picture is X alone
// and as long as the format's field (a text column's own), as the library's
// TRANSFORM makes it: the text cut or padded with blanks to that length.
// Left or right alignment in the format's width leaves such a text as it
// is. False, with nothing made, for any other value, picture or alignment.
bool reportcol_x_picture_text(FIELDSPEC* format, const Value& u, int32_t alignment, std::string& out) {
    // The caller passes CTEXTVALUE itself as out and falls back to TRANSFORM on false, so out is
    // written only after both tests have passed.
    if (!format || !u.is_string() || (alignment != 1 && alignment != 2)) return false;
    if (!format->x_picture() || !rt::lib::library_transform_in_use()) return false;
    const size_t length = static_cast<size_t>(format->length());
    const std::string_view text = u.string_value();
    // For length 5, "ABCDEFG" becomes "ABCDE" and "AB" becomes "AB" with three blanks after it.
    out.assign(text.substr(0, std::min(text.size(), length)));
    out.resize(length, ' ');
    return true;
}

int32_t int_or(const Value& v, int32_t dflt) { return v.is_number() ? v.as_long() : dflt; }

// The value divided by 10 to the power of the unit's digits.
double in_unit(double x, int32_t rounded_by) { return x / std::pow(10.0, -rounded_by); }

// Nil and text do not count as zero, so ZEROASDESH leaves them to the normal formatting.
bool is_zero(const Value& u) { return u.is_number() && u.number_value() == 0; }

}  // namespace reportcol_cpp


// ---- TBCAPTION -------------------------------------------------------------------

Value TBCAPTION::INIT(rt::Args a) {
    VALUE = a[0];
    DATAWIDTH = reportcol_cpp::int_or(a[1], 0);
    PRNWIDTH = a[2].is_number() ? a[2].number_value() : 0.0;
    ALIGNMENT = reportcol_cpp::int_or(a[3], 1);
    UL = false;
    return Value(this);
}

bool TBCAPTION::UPDATEWIDTH(const Value& data_width, const Value& print_width) {
    const double r = print_width.is_number() ? print_width.number_value() : 0.0;
    // Compares with the width stored by the last call. Repeating a call with the same width clears
    // UL, while ALIGNMENT keeps the 6 until REINITCAPTIONS puts the column's own back.
    if (PRNWIDTH != r) {
        ALIGNMENT = 6;
        UL = true;
    } else {
        UL = false;
    }
    DATAWIDTH = reportcol_cpp::int_or(data_width, 0);
    PRNWIDTH = r;
    return true;
}

const rt::Class& TBCAPTION::static_class() {
    using T = TBCAPTION;
    static const rt::Class& c = rt::ClassDef<T>("TBCAPTION")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- TBREPORTCOL -----------------------------------------------------------------

Value TBREPORTCOL::INIT(rt::Args a) {
    const Value& report = a[0];
    // Checked first because the bar character, the pitch and the print width are all read from the
    // report further down.
    if (!report.is_object() || !rt::is_instance_of(*report.object_value(), names::reports::cls::TBWINREPORT()))
        throw rt::Error::arg("TBREPORTCOL:INIT", {report}, "Argument error: TBWINREPORT expected");
    const Value& spec = a[3];
    if (!spec.is_object() || !rt::is_instance_of(*spec.object_value(), dbf::msg::FIELDSPEC()))
        throw rt::Error::arg("TBREPORTCOL:INIT", {spec}, "Argument error: FIELDSPEC expected");

    std::string name = a[1].is_symbol() ? a[1].symbol_value().name() : std::string(a[1].as_string("TBREPORTCOL:INIT"));
    // A long name is reported and cut to ten characters, not refused; INIT goes on with the
    // shortened symbol.
    if (name.size() > 10) {
        name.resize(10);
        util::error_box("SymName can not be more than 10 chr " + name,
                        rt::access(report, names::TBWINREPORT::Msg::OOWNER()));
    }
    SYMNAME = rt::Symbol(name);
    OTBREPORT = report;
    OFIELDSPEC = spec;
    ALIGNMENT = reportcol_cpp::int_or(a[5], 1);
    FONTNAME = a[6].is_symbol() ? a[6].symbol_value() : reportcol_cpp::kFontContinue;
    LDRAWBAR = reportcol_cpp::flag_or(a[13], false);
    COLBARCHR = rt::string_or_empty(rt::access(report, names::TBWINREPORT::Msg::BAR()));
    // By default one position separates columns: a blank without a bar, or the bar itself.
    // EXTRADATAWIDTH is therefore 1 either way.
    NEXTRASPACE = a[12].is_number() ? a[12].as_long() : (LDRAWBAR ? 0 : 1);
    // A negative count must be stopped here, since the cast to size_t would turn it into an
    // enormous length.
    EXTRASPACE = std::string(static_cast<size_t>(std::max(0, NEXTRASPACE)), ' ');
    // A given width covers the data alone, so the blanks and bar are added: 10 with the default
    // blank makes 11. Otherwise the report measures it, which needs OTBREPORT, OFIELDSPEC,
    // NEXTRASPACE and LDRAWBAR set by now.
    if (a[4].is_number())
        NWIDTH = a[4].number_value() + NEXTRASPACE + (LDRAWBAR ? 1 : 0);
    else
        SETPRNWIDTH();
    LPRINTABLE = reportcol_cpp::flag_or(a[8], true);
    // A request for totals is ignored unless the field spec's type is N or F, because SET_VALUE
    // adds every non-nil value to level 1.
    LPRINTTOTAL = reportcol_cpp::flag_or(a[9], false) && numeric();
    VALBLOCK = a[10].is_nil() ? Value(rt::make_block([](rt::Args b) { return b[0]; }, "{|u| u}", 1)) : a[10];
    SHOWINGRAPH = a[11].is_symbol() ? a[11].symbol_value() : names::reports::value::COL();
    NPRINTORDER = reportcol_cpp::int_or(a[14], 1);
    // One argument serves two purposes: a string is a picture, anything else but nil is a block
    // that TRANSFORM evaluates.
    if (a[7].is_string())
        CPICTURE = std::string(a[7].string_value());
    else if (!a[7].is_nil())
        CBTEXTBLOCK = a[7];
    PPRINTORDER = NPRINTORDER;
    // The five levels exist even when the column does not total, as total_at checks its level
    // against this array's size.
    TOTALARRAY = rt::Array{Value(0), Value(0), Value(0), Value(0), Value(0)};
    // Comes last because the caption lines copy the data width, NWIDTH and ALIGNMENT as they stand
    // now.
    INITCAPTION(a[2]);
    return Value(this);
}

const TBREPORTCOL::OwnEntries& TBREPORTCOL::own_entries() const {
    const rt::Class& c = rt_class();
    const uint64_t version = rt::class_tables_version();
    rt::Object* spec = OFIELDSPEC.is_object() ? OFIELDSPEC.object_value() : nullptr;
    rt::Object* seen = own_.spec.is_object() ? own_.spec.object_value() : nullptr;
    // The cached answer holds while the column's class, the version of the class tables and the
    // field spec object are all unchanged. This runs for every cell, so the lookups below are
    // worth avoiding.
    if (own_.column == &c && own_.version == version && seen == spec) return own_;
    const rt::Class& base = TBREPORTCOL::static_class();
    const rt::Symbol transform = ::names::TBREPORTCOL::Msg::TRANSFORM();
    const rt::Symbol text = gui::msg::TEXTVALUE();
    own_.column = &c;
    own_.version = version;
    own_.spec = OFIELDSPEC;
    // The base lookups are tested first so that two missing entries do not pass as equal.
    // TBREPORTAMTCOL registers a TRANSFORM of its own, so own_text is false there and SET_VALUE
    // skips its shortcut.
    own_.own_text = base.find_method(transform) && c.find_method(transform) == base.find_method(transform) &&
                    base.find_setter(text) && c.find_setter(text) == base.find_setter(text);
    // Cleared before the test because own_ is reused: a pointer to the previous field spec would
    // otherwise survive when the new one does not qualify.
    own_.own_spec = nullptr;
    if (spec) {
        const rt::Class& sc = spec->rt_class();
        const rt::Class& fs = FIELDSPEC::static_class();
        const rt::Symbol length = dbf::msg::LENGTH();
        // A field spec class that replaces TRANSFORM or LENGTH fails here; own_spec stays null and
        // callers ask by name, so the replacement is respected.
        if (sc.is(fs) && fs.find_method(transform) && sc.find_method(transform) == fs.find_method(transform) &&
            fs.find_getter(length) && sc.find_getter(length) == fs.find_getter(length))
            own_.own_spec = dynamic_cast<FIELDSPEC*>(spec);
    }
    return own_;
}

// Read afresh on each call, so a changed LENGTH is seen at once. Without a field spec object the
// width is 0.
int32_t TBREPORTCOL::data_width() const {
    if (FIELDSPEC* spec = own_entries().own_spec) return spec->length();
    return OFIELDSPEC.is_object() ? rt::access(OFIELDSPEC, dbf::msg::LENGTH()).as_long() : 0;
}

bool TBREPORTCOL::numeric() const {
    if (!OFIELDSPEC.is_object()) return false;
    const std::string type = rt::string_or_empty(rt::access(OFIELDSPEC, names::FIELDSPEC::Msg::VALTYPE()));
    return type == "N" || type == "F";
}

std::string TBREPORTCOL::BARCHR(const Value& vertical) {
    if (!LDRAWBAR) return {};
    return rt::is_true(vertical) ? COLBARCHR : std::string(1, '\xC4');
}

std::string TBREPORTCOL::EXTRADATASPACE() const { return std::string(static_cast<size_t>(EXTRADATAWIDTH()), ' '); }

rt::Symbol TBREPORTCOL::FONTNAMEUL(const Value& font) {
    rt::Symbol f = font.is_symbol() ? font.symbol_value() : rt::Symbol();
    // A missing, empty or continuing font gives way to the column's own. If that is the continuing
    // one too, it is returned as it is; otherwise a font BOLD gives BOLDUL.
    if (f.is_null() || f == reportcol_cpp::kFontContinue || f.name().empty()) f = FONTNAME;
    if (f.is_null() || f == reportcol_cpp::kFontContinue) return reportcol_cpp::kFontContinue;
    return rt::Symbol(f.name() + "UL");
}

Value TBREPORTCOL::PICTURE() { return rt::access(OFIELDSPEC, names::FIELDSPEC::Msg::PICTURE()); }

Value TBREPORTCOL::SET_PICTURE(const Value& p) { return rt::assign(OFIELDSPEC, names::FIELDSPEC::Msg::PICTURE(), p); }

// Levels count from 1, and a level that is not a number is taken as 0 and so raises the bound
// error. The result refers into TOTALARRAY, so writing through it changes the stored total.
Value& TBREPORTCOL::total_at(const Value& level) {
    const int32_t n = level.is_number() ? level.as_long() : 0;
    if (n < 1 || n > static_cast<int32_t>(TOTALARRAY.size()))
        throw rt::Error::make(rt::EG_BOUND, "TOTALARRAY", "Bound error: total level " + std::to_string(n));
    return TOTALARRAY.at(static_cast<size_t>(n));
}

bool TBREPORTCOL::REINITTOTALS(const Value& level) {
    // The bounds check in total_at comes before anything is cleared. With totals 5, 30, 100, 0, 0
    // and level 2, the result is 0, 0, 130, 0, 0.
    Value& here = total_at(level);
    const int32_t n = level.as_long();
    for (int32_t i = 1; i < n; ++i) TOTALARRAY.at(static_cast<size_t>(i)) = Value(0);
    // Level 5 has no level above it to receive its sum, so it is just cleared.
    if (n < 5) {
        Value& next = TOTALARRAY.at(static_cast<size_t>(n + 1));
        next = rt::add(next, here);
    }
    // Must follow the carry, which still reads the old total through this reference.
    here = Value(0);
    return true;
}

bool TBREPORTCOL::SETPRNWIDTH() {
    // Either pitch applies if the column or the whole report has it switched on.
    const Value compressed =
        Value(LCOMPRESS || rt::is_true(rt::access(OTBREPORT, ::names::TBREPORTCOL::Msg::COLCOMPRESS())));
    const Value elite = Value(LELITE || rt::is_true(rt::access(OTBREPORT, ::names::TBREPORTCOL::Msg::COLELITE())));
    // The width in characters, with blanks and bar: a field of 12 with the default blank asks for
    // 13, which the report converts to a print width for the pitch.
    const Value w = Value(data_width() + NEXTRASPACE + (LDRAWBAR ? 1 : 0));
    NWIDTH = rt::send(OTBREPORT, names::TBWINREPORT::Msg::GETPRNWIDTH(), {w, compressed, elite}).as_number();
    return true;
}

Value TBREPORTCOL::caption_line(const Value& line) {
    const int32_t n = line.is_number() ? line.as_long() : 0;
    if (n < 1 || n > static_cast<int32_t>(CAPTIONARRAY.size()))
        throw rt::Error::make(rt::EG_BOUND, "CAPTIONARRAY", "Bound error: caption line " + std::to_string(n));
    return CAPTIONARRAY.at(static_cast<size_t>(n));
}

// The stored text is the padded one, so reading TEXTVALUE back can give a longer text than was
// assigned.
std::string TBREPORTCOL::SET_TEXTVALUE(const Value& text) {
    CTEXTVALUE = TRANSFORMVALUE(text);
    return CTEXTVALUE;
}

Value TBREPORTCOL::TOTAL(const Value& level) { return total_at(level); }

bool TBREPORTCOL::TOTALCHANGED(const Value& level) {
    const Value v = VALUE();
    const Value t = TOTAL(level);
    // Only two numbers can be found equal; a nil value or a total of another type counts as
    // changed.
    if (v.is_number() && t.is_number()) return v.number_value() != t.number_value();
    return true;
}

bool TBREPORTCOL::TOTALISZERO(const Value& level) {
    const Value t = TOTAL(level);
    // Sums of binary fractions can leave a remainder, as 0.1 + 0.2 - 0.3 does, so zero is tested
    // with a tolerance and regardless of sign.
    return std::fabs(t.as_number()) < util::epsilon();
}

Value TBREPORTCOL::TRANSFORM(const Value& u) {
    // The block outranks the picture, and the picture outranks the field spec. The block receives
    // the value and the column, and its result need not be text, as TRANSFORMCAPTION converts it.
    if (!CBTEXTBLOCK.is_nil()) return rt::eval(CBTEXTBLOCK, {u, Value(this)});
    if (!CPICTURE.empty()) {
        // CPICTURE can be assigned from outside at any time, so the compiled form is checked
        // against its text before use.
        if (picture_.text() != CPICTURE) picture_ = rt::CompiledPicture(CPICTURE);
        return Value(picture_.apply(u));
    }
    if (FIELDSPEC* spec = own_entries().own_spec) return spec->TRANSFORM({u});
    return rt::send(OFIELDSPEC, names::platform_runtime::fn::TRANSFORM(), {u});
}

std::string TBREPORTCOL::TRANSFORMCAPTION(const Value& caption, const Value& width, const Value& alignment) {
    const int32_t w = reportcol_cpp::int_or(width, 0);
    const int32_t align = reportcol_cpp::int_or(alignment, 1);
    // Text aligned left or right is padded straight from the value, without the copy made below.
    if (caption.is_string() && (align == 1 || align == 2))
        return align == 1 ? rt::padr(caption.string_value(), w) : rt::padl(caption.string_value(), w);
    // Nil becomes an empty text and so prints as blanks over the width. Alignments other than 1
    // and 2, including the 6 set by UPDATEWIDTH, go to NPADC.
    const std::string text = caption.is_nil() ? std::string() : rt::string_or_text(caption);
    switch (align) {
        case 1:
            return rt::padr(text, w);
        case 2:
            return rt::padl(text, w);
        default:
            return NPADC(Value(text), Value(w));
    }
}

std::string TBREPORTCOL::TRANSFORMVALUE(const Value& text) {
    return TRANSFORMCAPTION(text, Value(data_width()), Value(ALIGNMENT));
}

Value TBREPORTCOL::SET_VALUE(const Value& u) {
    const OwnEntries& own = own_entries();
    const bool own_text = own.own_text;
    // Nil is not added to the totals, but it does replace the cell text and UVALUE.
    if (u.is_nil()) {
        // No value: blanks over the format's width, as the TEXTVALUE assign
        // pads an empty text left or right.
        if (own_text && own.own_spec && (ALIGNMENT == 1 || ALIGNMENT == 2) && own.own_spec->length() >= 0)
            CTEXTVALUE.assign(static_cast<size_t>(own.own_spec->length()), ' ');
        else
            SET_TEXTVALUE(Value(""));
    } else {
        // The value is added as it was given, before any scaling or sign change in TRANSFORM.
        // Higher levels are filled only by REINITTOTALS carrying upwards.
        if (LPRINTTOTAL) {
            Value& t = TOTALARRAY.at(1);
            t = rt::add(t, u);
        }
        // A text of a plain text column becomes its cell text directly:
        // the same text TRANSFORM and the TEXTVALUE assign would make.
        if (!own_text)
            SET_TEXTVALUE(TRANSFORM(u));
        else if (!CBTEXTBLOCK.is_nil() || !CPICTURE.empty() ||
                 !reportcol_cpp::reportcol_x_picture_text(own.own_spec, u, ALIGNMENT, CTEXTVALUE))
            SET_TEXTVALUE(TRANSFORM(u));
    }
    // Stored last: a text block run by TRANSFORM gets the new value as its argument, while the
    // column's VALUE still returns the previous one.
    UVALUE = u;
    return u;
}

bool TBREPORTCOL::set_pitch(bool& flag, const Value& on) {
    // Set before the list is built, because flag is LCOMPRESS or LELITE itself and the report must
    // be given the new state.
    flag = rt::is_true(on);
    std::vector<Value> codes{Value(""), Value(""), Value(LCOMPRESS), Value(LELITE)};
    {
        // Entries 0 and 1 go by reference and bring back the codes that switch the font on and
        // off. The block ends the call before they are read.
        rt::ByRefCall call(codes, {0, 1});
        rt::send(OTBREPORT, names::TBWINREPORT::Msg::UPDATECOLFONT(), call.args());
    }
    CCOLFONTON = rt::string_or_empty(codes[0]);
    CCOLFONTOFF = rt::string_or_empty(codes[1]);
    return flag;
}

bool TBREPORTCOL::SET_COLCOMPRESS(const Value& on) { return set_pitch(LCOMPRESS, on); }

bool TBREPORTCOL::SET_COLELITE(const Value& on) { return set_pitch(LELITE, on); }

int32_t TBREPORTCOL::TOTALDATASPACE() {
    const std::string text = TEXTVALUE();
    // Measures the texts themselves: a cell of 10 with one blank and no bar gives 11.
    return static_cast<int32_t>(text.size() + EXTRASPACE.size() + BARCHR(Value(true)).size());
}

// Gives the captions the column's own widths and alignment again after UPDATEWIDTH has stretched
// them; their text and UL are left alone.
bool TBREPORTCOL::REINITCAPTIONS() {
    for (const Value& line : CAPTIONARRAY) {
        auto* cap = dynamic_cast<TBCAPTION*>(line.object_value());
        if (!cap) continue;
        cap->DATAWIDTH = data_width();
        cap->PRNWIDTH = NWIDTH;
        cap->ALIGNMENT = ALIGNMENT;
    }
    return true;
}

bool TBREPORTCOL::INITCAPTION(const Value& caption) {
    rt::Array lines;
    if (caption.is_nil())
        lines = rt::Array{Value("Column")};
    else if (caption.is_string())
        lines = rt::Array{caption};
    else
        lines = caption.as_array("TBREPORTCOL:INITCAPTION");
    // Kept equal to the size of CAPTIONARRAY, as joined_captions counts up to it and caption_line
    // raises an error beyond the array.
    TOTCAP = static_cast<int32_t>(lines.size());
    CAPTIONARRAY = rt::Array();
    // Each caption takes copies of the widths and alignment, so later changes to the column reach
    // it only through REINITCAPTIONS.
    for (const Value& line : lines)
        CAPTIONARRAY.add(Value(rt::create(names::reports::cls::TBCAPTION(),
                                          {line, Value(data_width()), Value(NWIDTH), Value(ALIGNMENT)})));
    return true;
}

std::string TBREPORTCOL::joined_captions(const char* separator) {
    std::string out;
    for (int32_t i = 1; i <= TOTCAP; ++i) {
        const Value v = rt::access(caption_line(Value(i)), gui::msg::VALUE());
        // A nil line is skipped along with its separator: "Net", nil, "Amount" joined by a blank
        // gives "Net Amount".
        if (v.is_nil()) continue;
        out += rt::string_or_text(v);
        if (i != TOTCAP) out += separator;
    }
    return out;
}

std::string TBREPORTCOL::CAPTIONSL() { return joined_captions(" "); }

std::string TBREPORTCOL::CAPTIONML() { return joined_captions("\r\n"); }

const rt::Class& TBREPORTCOL::static_class() {
    using T = TBREPORTCOL;
    // The entries listed by hand are those whose C++ name differs from the name callers use: a
    // SET_ function behind each assign, and caption_line behind TBCAPTION.
    static const rt::Class& c =
        rt::ClassDef<T>("TBREPORTCOL")
            .creatable()
            .declared()
            .assign("PICTURE", &T::SET_PICTURE)
            .method("TBCAPTION", &T::caption_line)
            .assign("TEXTVALUE", &T::SET_TEXTVALUE)
            .assign("VALUE", &T::SET_VALUE)
            .assign("COLCOMPRESS", &T::SET_COLCOMPRESS)
            .assign("COLELITE", &T::SET_COLELITE)
            .build();
    return c;
}

// ---- TBREPORTAMTCOL --------------------------------------------------------------

Value TBREPORTAMTCOL::TRANSFORM(const Value& u) {
    // Tests the value before scaling, so a small amount that rounds to 0.000 in its unit is not
    // shown as dashes.
    if (ZEROASDESH && reportcol_cpp::is_zero(u)) return Value(rt::padl("--", data_width()));
    Value v = u;
    // Only a negative VALROUNDEDBY scales; the default of 2 leaves the value alone. With -5,
    // 1234567 becomes 12.34567 and then 12.346.
    if (!u.is_nil() && VALROUNDEDBY < 0)
        v = Value::number(rt::round_half_away(reportcol_cpp::in_unit(u.as_number(), VALROUNDEDBY), 3), 3);
    return TBREPORTCOL::TRANSFORM(v);
}

const rt::Class& TBREPORTAMTCOL::static_class() {
    using T = TBREPORTAMTCOL;
    static const rt::Class& c = rt::ClassDef<T>("TBREPORTAMTCOL", TBREPORTCOL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- BKAMTCOL ----------------------------------------------------------------------

Value BKAMTCOL::TRANSFORM(const Value& u) {
    const int32_t width = data_width();
    if (ZEROASDESH && reportcol_cpp::is_zero(u)) return Value(rt::padl("--", width));
    if (!u.is_number()) return TBREPORTAMTCOL::TRANSFORM(u);
    const bool below = u.number_value() < 0;
    // The flags are trimmed, so "Y " works as "Y", but lower case letters do not match and give a
    // blank cell.
    const std::string flag = rt::alltrim(below ? DRAMTFLAG : CRAMTFLAG);
    // Drops the sign and keeps the number of decimals, so the picture or field spec formats it as
    // it would the original.
    const Value amount = below ? Value::number(std::fabs(u.number_value()), u.decimals()) : u;
    if (flag == "Y") return TBREPORTAMTCOL::TRANSFORM(amount);
    if (flag != "B") return Value(std::string(width > 0 ? width : 0, ' '));
    // The inner text is trimmed so that the parentheses sit against the digits: with the default
    // flags, 50 formatted as 50.00 prints as (50.00), and -50 as plain 50.00.
    const std::string text = "(" + rt::alltrim(rt::string_or_text(TBREPORTAMTCOL::TRANSFORM(amount))) + ")";
    // The parentheses need two more positions than the amount; whatever exceeds the width is cut
    // at the right so that the following columns stay in place.
    if (static_cast<int32_t>(text.size()) > width) return Value(text.substr(0, width > 0 ? width : 0));
    return Value(rt::padl(text, width));
}

const rt::Class& BKAMTCOL::static_class() {
    using T = BKAMTCOL;
    static const rt::Class& c = rt::ClassDef<T>("BKAMTCOL", TBREPORTAMTCOL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- TBREPORTACAMTCOL ------------------------------------------------------------

Value TBREPORTACAMTCOL::SET_VALUE(const Value& u) {
    Value v = u;
    // LPRINTCRDR is set before the base runs, as the TRANSFORM it calls reads the flag. A plain
    // value switches it back on, and nil leaves it as it was. TOTAL returns a pair of this same
    // shape.
    if (u.is_array()) {
        const rt::Array pair = u.array_value();
        LPRINTCRDR = rt::is_true(pair.get(2));
        v = pair.get(1);
    } else if (!u.is_nil()) {
        LPRINTCRDR = true;
    }
    return TBREPORTCOL::SET_VALUE(v);
}

Value TBREPORTACAMTCOL::TRANSFORM(const Value& u) {
    if (ZEROASDESH && reportcol_cpp::is_zero(u)) return Value(rt::padl("--", data_width()));
    // In this branch neither the text block nor CPICTURE is consulted; CRDRPICTURE alone shapes
    // the number.
    if (LPRINTCRDR) {
        if (u.is_nil()) return Value("");
        Value v = u;
        if (VALROUNDEDBY < 0) v = Value(reportcol_cpp::in_unit(u.as_number(), VALROUNDEDBY));
        // Built from the field spec on first use and then kept, so a picture assigned beforehand
        // wins. Length 10 with 2 decimals gives 9999999.99: seven digits, the point and two
        // decimals.
        if (CRDRPICTURE.empty()) {
            const int32_t length = data_width();
            const int32_t decimals = rt::access(OFIELDSPEC, dbf::msg::DECIMALS()).as_long();
            if (decimals == 0)
                CRDRPICTURE = std::string(static_cast<size_t>(std::max(0, length)), '9');
            else
                CRDRPICTURE = std::string(static_cast<size_t>(std::max(0, length - decimals - 1)), '9') + "." +
                              std::string(static_cast<size_t>(decimals), '9');
        }
        return Value(CACTTRAN(v, Value(CRDRPICTURE)));
    }
    // Without Dr or Cr the amount prints unsigned; scaling is left to the parent's TRANSFORM.
    return TBREPORTAMTCOL::TRANSFORM(u.is_number() ? Value::number(std::fabs(u.number_value()), u.decimals()) : u);
}

Value TBREPORTACAMTCOL::TOTAL(const Value& level) {
    return Value(rt::Array{TBREPORTCOL::TOTAL(level), Value(LTOTALCRDR)});
}

bool TBREPORTACAMTCOL::TOTALCHANGED(const Value& level) {
    const Value v = VALUE();
    // Reads the base's total directly, since this class's TOTAL returns an array, which the
    // inherited test would count as changed every time.
    const Value t = TBREPORTCOL::TOTAL(level);
    if (v.is_number() && t.is_number()) return v.number_value() != t.number_value();
    return true;
}

bool TBREPORTACAMTCOL::TOTALISZERO(const Value& level) {
    // Goes past this class's TOTAL for the same reason: the test needs the number, not the pair.
    return std::fabs(TBREPORTCOL::TOTAL(level).as_number()) < util::epsilon();
}

const rt::Class& TBREPORTACAMTCOL::static_class() {
    using T = TBREPORTACAMTCOL;
    // SET_VALUE is not virtual, so VALUE's assign is registered again to make assignment by name
    // reach this class's version. A C++ call through a TBREPORTCOL pointer runs the base's.
    static const rt::Class& c = rt::ClassDef<T>("TBREPORTACAMTCOL", TBREPORTAMTCOL::static_class())
                                    .creatable()
                                    .declared()
                                    .assign("VALUE", &T::SET_VALUE)
                                    .build();
    return c;
}
