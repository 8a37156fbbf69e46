/*
 * Turns values into text through picture templates or fixed widths, and reads numbers back from
 * text. A picture is split into function flags and a template, and transform_parsed then picks the
 * formatter by the value's kind. transform reads its picture on each call, while CompiledPicture
 * keeps the parsed parts and joins the same path, so both give the same text. Numbers are written
 * into a copy of the template, which keeps positions in template and result equal until a suffix
 * is added or the text is left-justified. The default number width and the year length under @E
 * come from settings(), so results can change with them.
 */
#include "platform/runtime/transform.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/libargs.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text.h"
#include "platform/runtime/value.h"

namespace rt {

using lib::api_error;

namespace {

// Both ranges are inclusive. str and strzero check them before they call format_number.
void check_width(const char* fn, int width, int decimals) {
    if (width < 1 || width > lib::kMaxNumberWidth)
        api_error(fn, "the width must be from 1 to 255 (" + std::to_string(width) + ")");
    if (decimals < 0 || decimals > lib::kMaxNumberDecimals)
        api_error(fn, "the decimals must be from 0 to 30 (" + std::to_string(decimals) + ")");
}

double number_of(const char* fn, const Value& n) {
    if (!n.is_number()) {
        Error e = Error::arg(fn, {n});
        e.argnum = 1;
        e.argtype = n.kind();
        e.argtypereq = Kind::Float;
        e.description = std::string("Argument error: ") + fn + ": argument 1 must be a number, " +
                        kind_name(n.kind()) + " given";
        throw e;
    }
    return n.number_value();
}

// ---- Pictures ---------------------------------------------------------------

struct Picture : CompiledPicture::Functions {
    // A view into the picture text given to parse_picture, not a copy: that text must outlive the
    // Picture.
    std::string_view tmpl;
};

using NumberShape = CompiledPicture::NumberShape;

// Changes ASCII letters only and does not depend on the locale; bytes above 127 pass unchanged.
char up(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Without a leading "@" the whole text is the template, blanks included. "@E 999.99" gives the
// function E and the template "999.99"; "@!" has no blank, so it is all functions and the template
// is empty.
Picture parse_picture(std::string_view p) {
    Picture pic;
    if (p.empty() || p[0] != '@') {
        pic.tmpl = p;
        return pic;
    }
    size_t blank = p.find(' ');
    // The count is blank - 1 because the "@" at position 0 is left out; blank is at least 1 here,
    // so it cannot wrap.
    std::string_view f = p.substr(1, blank == std::string_view::npos ? std::string_view::npos : blank - 1);
    pic.tmpl = blank == std::string_view::npos ? std::string_view() : p.substr(blank + 1);
    for (size_t i = 0; i < f.size(); ++i) {
        switch (up(f[i])) {
            case 'B': pic.left = true; break;
            case 'C': pic.credit = true; break;
            case 'X': pic.debit = true; break;
            case '(': pic.paren = true; break;
            case ')': pic.paren_tight = true; break;
            case 'E': pic.british = true; break;
            case 'L': pic.zero_fill = true; break;
            case 'R': pic.insert = true; break;
            case 'Z': pic.zero_blank = true; break;
            case '!': pic.upper = true; break;
            case 'S':  // scroll width of an input field: skip its digits
                while (i + 1 < f.size() && f[i + 1] >= '0' && f[i + 1] <= '9') ++i;
                break;
            default: break;  // @A, @D, @K and unknown letters change nothing here
        }
    }
    return pic;
}

bool is_digit_position(char c) { return c == '9' || c == '#' || c == '$' || c == '*'; }

// Where a number template's point is and how many digit positions stand
// before and after it.
NumberShape shape_of(std::string_view t) {
    NumberShape n;
    // Only the first point divides the number. "999,999.99" gives dot and int_end 7, six integer
    // positions and two decimals. Without a point int_end is the template's size, so every digit
    // position counts as integer.
    n.dot = t.find('.');
    n.int_end = n.dot == std::string_view::npos ? t.size() : n.dot;
    for (size_t i = 0; i < t.size(); ++i)
        if (is_digit_position(t[i])) ++(i < n.int_end ? n.int_positions : n.decimals);
    return n;
}

void check_positions(const NumberShape& shape) {
    // The first limit covers integer and decimal positions together, the second the decimals
    // alone. number_text calls this before number_chars writes to its fixed buffer.
    if (shape.int_positions + shape.decimals > lib::kMaxNumberWidth || shape.decimals > lib::kMaxNumberDecimals)
        api_error("TRANSFORM", "the picture has too many digit positions");
}

// Fills the template's digit positions (of that shape) with the number.
std::string number_text(double x, const Picture& pic, std::string_view t, const NumberShape& shape) {
    const size_t dot = shape.dot;
    const size_t int_end = shape.int_end;
    const int int_positions = shape.int_positions, decimals = shape.decimals;
    check_positions(shape);

    // Starting from a copy keeps the template's literal characters; the steps below overwrite
    // single positions without moving any.
    std::string out(t);
    // Too wide: every digit position and every thousands comma shows a star.
    auto overflow = [&] {
        // This can run after the integer part has been written. Every digit position and integer
        // comma is overwritten, so nothing of the half-written number remains.
        for (size_t i = 0; i < t.size(); ++i)
            if (is_digit_position(t[i]) || (t[i] == ',' && i < int_end)) out[i] = '*';
        if (dot != std::string_view::npos) out[dot] = '.';
        return out;
    };
    // Infinities and NaN have no digits to place, so they show as stars.
    if (!std::isfinite(x)) return overflow();

    // The digits of the rounded value.
    char buf[kNumberCharsMax];
    std::string_view digits(buf, number_chars(std::fabs(x), decimals, buf));
    // The sign is judged on the rounded digits: -0.004 with two decimals gives "0.00" and counts
    // as not negative.
    bool negative = x < 0 && digits.find_first_of("123456789") != std::string_view::npos;
    // @C is not in this list, so a negative number under @C alone keeps its minus.
    bool sign_by_function = pic.debit || pic.paren || pic.paren_tight;
    bool minus = negative && !sign_by_function;
    size_t point = digits.find('.');
    std::string_view int_digits = digits.substr(0, point);
    std::string_view frac_digits = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    // A lone zero before the point shows only where there is room for it.
    int sign_room = (minus ? 1 : 0) + (negative && sign_by_function && !pic.debit ? 1 : 0);
    // With "9.99", 0.5 gives "0.50", but -0.5 needs the single integer position for its sign and
    // gives "-.50".
    if (int_digits == "0" && 1 + sign_room > int_positions) int_digits = {};
    if (static_cast<int>(int_digits.size()) > int_positions) return overflow();

    // Integer part, right to left. Of the leading positions not taken by
    // digits, the sign and the parenthesis take the rightmost or the
    // leftmost (never both: a sign by function is no minus).
    constexpr size_t kNone = std::string::npos;
    // The loop below runs from right to left, so the first free position reported is the rightmost
    // and the last one reported is the leftmost.
    size_t fill_right = kNone, fill_left = kNone;
    auto filled = [&](size_t i) {
        if (fill_right == kNone) fill_right = i;
        fill_left = i;
    };
    size_t k = 0;  // digits placed
    char last_fill = ' ';
    // Counts down from int_end - 1 to 0; the test comes before the decrement takes effect, so the
    // unsigned index is safe at zero and an empty integer part is skipped. For -1234 through
    // "999,999" it leaves positions 0 and 1 free, and the minus then goes to 1: " -1,234".
    for (size_t i = int_end; i-- > 0;) {
        char c = t[i];
        if (is_digit_position(c)) {
            if (k < int_digits.size()) {
                out[i] = int_digits[int_digits.size() - 1 - k];
                ++k;
            } else {
                // A "$" or "*" in the template wins over the zeros of @L.
                last_fill = c == '$' || c == '*' ? c : pic.zero_fill ? '0' : ' ';
                out[i] = last_fill;
                filled(i);
            }
        } else if (c == ',') {
            bool digit_left = k < int_digits.size();
            // Under @L the positions to the left will hold zeros, so the comma shows if there is
            // at least one: 12 through "999,999" gives "000,012".
            if (!digit_left && pic.zero_fill)
                for (size_t j = 0; j < i; ++j) digit_left |= is_digit_position(t[j]);
            if (digit_left) {
                out[i] = ',';
            } else {
                // Blank like the fill beside it.
                char f = ' ';
                // The nearest digit position to the left decides the fill, so 12 through "***,***"
                // gives "*****12" with no gap at the comma.
                for (size_t j = i; j-- > 0;)
                    if (is_digit_position(t[j])) {
                        f = t[j] == '$' || t[j] == '*' ? t[j] : ' ';
                        break;
                    }
                out[i] = f;
                // A blanked comma is free for the sign as well: -123 through "999,999" puts the
                // minus where the comma stood, "   -123".
                filled(i);
            }
        }
    }
    if (minus) {
        // The digits fit but leave no place for the sign. Showing them would hide that the number
        // is negative, so -123 through "999" gives "***".
        if (fill_right == kNone) return overflow();
        // The sign stands just left of the digits, or first when zeros fill.
        out[pic.zero_fill ? fill_left : fill_right] = '-';
    } else if (negative && (pic.paren || pic.paren_tight)) {
        if (fill_right == kNone) return overflow();
        // For -12 through "9999", @( gives "( 12)" and @) gives " (12)". When both are set, @(
        // decides.
        out[pic.paren ? fill_left : fill_right] = '(';
    }

    // Decimal part, left to right.
    if (dot != std::string_view::npos) {
        size_t f = 0;
        for (size_t i = dot + 1; i < t.size(); ++i)
            if (is_digit_position(t[i])) out[i] = f < frac_digits.size() ? frac_digits[f++] : '0';
    }

    // This comes after all placing, because the steps above look for "," and "." in their template
    // roles. Testing the template as well as the result leaves blanked commas alone: "1,234.50"
    // becomes "1.234,50".
    if (pic.british) {
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] == ',' && out[i] == ',') out[i] = '.';
            else if (i == dot) out[i] = ',';
        }
    }
    // Appended, not placed, so the result is one character longer than the template.
    if (negative && (pic.paren || pic.paren_tight)) out += ')';
    return out;
}

// The default text of a number as a template of digit positions, so that
// functions without a template apply to the number's usual width.
std::string default_template(const Value& v) {
    // A value with no width of its own takes the digits setting, plus the point and its decimals:
    // with 10 digits and 2 decimals the width is 13, which gives ten nines, a point and two nines.
    int dec = v.decimals();
    int width = v.width();
    if (width == 0) {
        width = settings().digits;
        if (dec > 0) width += dec + 1;
    }
    if (dec > lib::kMaxNumberDecimals) dec = lib::kMaxNumberDecimals;
    // The test dec < width keeps the count of integer positions from going below zero. Otherwise
    // the template has integer positions only.
    if (dec > 0 && dec < width) return std::string(static_cast<size_t>(width - dec - 1), '9') + "." + std::string(static_cast<size_t>(dec), '9');
    return std::string(static_cast<size_t>(width), '9');
}

// The shape, when given, is that of the picture's template.
std::string transform_number(const Value& v, const Picture& pic, bool has_functions, const NumberShape* shape) {
    double x = v.number_value();
    if (!has_functions && pic.tmpl.empty()) return default_number_text(v);
    // Owns the text that t views when the picture has no template, so it must live as long as t.
    const std::string made = pic.tmpl.empty() ? default_template(v) : std::string();
    const std::string_view t = pic.tmpl.empty() ? std::string_view(made) : pic.tmpl;
    // A shape passed in describes the picture's own template and must not be used for one made
    // from the value's width.
    const NumberShape own = shape && !pic.tmpl.empty() ? *shape : shape_of(t);
    // Zero through @Z: blanks as wide as the template (what the number's
    // text would be, with no sign or suffix to widen it).
    if (pic.zero_blank && x == 0.0) {
        // number_text, which makes this check for other values, is not reached on this path.
        check_positions(own);
        return std::string(t.size(), ' ');
    }
    std::string out = number_text(x, pic, t, own);
    // Signs follow the value as shown: one that rounds to zero has none.
    bool shown_zero = round_half_away(std::fabs(x), std::min(own.decimals, lib::kMaxNumberDecimals)) == 0.0;
    // These flags govern only the " CR" and " DB" suffixes; number_text settles minus and
    // parentheses by itself.
    bool negative = x < 0 && !shown_zero;
    bool positive = x > 0 && !shown_zero;
    if (pic.credit && positive) out += " CR";
    if (pic.debit && negative) out += " DB";
    // Runs after the suffixes so that they move with the number: 5 through "@BC 999" goes from "
    // 5 CR" to "5 CR  ". The length stays the same, and a text of blanks alone is left as it is.
    if (pic.left) {
        size_t lead = out.find_first_not_of(' ');
        if (lead != std::string::npos && lead > 0) out = out.substr(lead) + std::string(lead, ' ');
    }
    if (pic.zero_blank && x == 0.0) return std::string(out.size(), ' ');
    return out;
}

// The set differs from that of numbers: "$" and "*" are literals here, and so are lower-case
// letters.
bool is_text_position(char c) {
    switch (c) {
        case 'A':
        case 'N':
        case 'X':
        case '9':
        case '#':
        case '!':
        case 'L':
        case 'Y':
            return true;
        default:
            return false;
    }
}

std::string transform_text(std::string_view s, const Picture& pic) {
    std::string out;
    if (pic.tmpl.empty()) {
        out.assign(s);
        if (pic.upper)
            for (char& c : out) c = up(c);
        return out;
    }
    // The result has exactly the template's length, so checking that length is enough, whatever
    // the string's.
    lib::check_length("TRANSFORM", static_cast<int64_t>(pic.tmpl.size()));
    // A template of X alone (a text column's own picture) passes the text
    // through, cut or padded with blanks to its length.
    if (!pic.upper && pic.tmpl.find_first_not_of('X') == std::string_view::npos) {
        out.assign(s.substr(0, std::min(s.size(), pic.tmpl.size())));
        out.resize(pic.tmpl.size(), ' ');
        return out;
    }
    out.reserve(pic.tmpl.size());
    // The next character of s to use. Skipped literals can push it past the end, and the size test
    // below then supplies blanks.
    size_t si = 0;
    for (char c : pic.tmpl) {
        if (is_text_position(c)) {
            char ch = si < s.size() ? s[si++] : ' ';
            if (c == '!' || pic.upper) ch = up(ch);
            out += ch;
        } else {
            out += c;
            // "ABCDEF" through "XX-XX" gives "AB-DE", the C being lost to the dash; with @R it
            // gives "AB-CD".
            if (!pic.insert) ++si;  // the literal takes the character's place
        }
    }
    return out;
}

std::string transform_logical(bool b, const Picture& pic) {
    if (pic.tmpl.empty()) return b ? "T" : "F";
    std::string out;
    bool placed = false;
    for (char c : pic.tmpl) {
        if (is_text_position(c)) {
            // Only the first position shows the value and later ones are blank: true through "LL"
            // gives "T ". Whether it reads Y/N or T/F depends on that first position alone.
            out += placed ? ' ' : c == 'Y' ? (b ? 'Y' : 'N') : (b ? 'T' : 'F');
            placed = true;
        } else {
            out += c;
        }
    }
    return out;
}

std::string british_format() { return settings().century() ? "DD/MM/YYYY" : "DD/MM/YY"; }

// TRANSFORM of a value through a picture read already (the shape that of
// its template, when it has one).
std::string transform_parsed(const Value& v, const Picture& pic, bool has_functions, std::string_view picture,
                             const NumberShape* shape) {
    switch (v.kind()) {
        case Kind::Long:
        case Kind::Float:
            return transform_number(v, pic, has_functions, shape);
        case Kind::String: return transform_text(v.string_value(), pic);
        case Kind::Logical: return transform_logical(v.logical_value(), pic);
        case Kind::Date: {
            // @E overrides the current date format; otherwise dtoc uses its default.
            std::string d = pic.british ? dtoc(v.date_value(), british_format()) : dtoc(v.date_value());
            if (pic.tmpl.empty()) return d;
            Picture as_text = pic;
            // @! is cleared for dates, while @R still decides whether literals are inserted. A "!"
            // in the template still upper-cases its character.
            as_text.upper = false;
            return transform_text(d, as_text);
        }
        default: {
            // The error carries the whole picture, functions included, as the second argument.
            Error e = Error::arg("TRANSFORM", {v, Value(picture)});
            e.argnum = 1;
            e.argtype = v.kind();
            e.description = std::string("Argument error: TRANSFORM: argument 1 must be a number, string, date or logical, ") +
                            kind_name(v.kind()) + " given";
            throw e;
        }
    }
}

}  // namespace

std::string transform(const Value& v, std::string_view picture) {
    const Picture pic = parse_picture(picture);
    return transform_parsed(v, pic, !picture.empty() && picture[0] == '@', picture, nullptr);
}

CompiledPicture::CompiledPicture(std::string_view picture) : text_(picture) {
    // Parses the member and not the parameter, so that the template view points into text_ and the
    // subtraction below stays within one buffer.
    const Picture pic = parse_picture(text_);
    // Keeps only the function flags; the template view is left behind and is stored as an offset
    // and a size instead.
    functions_ = pic;
    has_functions_ = !text_.empty() && text_[0] == '@';
    // For "@E 999.99" this is 3, with a size of 6. An empty template may be a view with a null
    // pointer, which must not enter the subtraction, so the end of the text stands for it.
    tmpl_at_ = pic.tmpl.empty() ? text_.size() : static_cast<size_t>(pic.tmpl.data() - text_.data());
    tmpl_size_ = pic.tmpl.size();
    shape_ = shape_of(pic.tmpl);
}

std::string CompiledPicture::apply(const Value& v) const {
    // Rebuilds the view from the stored offset on each call and changes nothing in the object.
    Picture pic;
    static_cast<Functions&>(pic) = functions_;
    pic.tmpl = std::string_view(text_).substr(tmpl_at_, tmpl_size_);
    return transform_parsed(v, pic, has_functions_, text_, &shape_);
}

std::string str(const Value& n) {
    // Called for its argument check alone; the result is not needed.
    number_of("STR", n);
    return default_number_text(n);
}

std::string str(const Value& n, int width) { return str(n, width, 0); }

std::string str(const Value& n, int width, int decimals) {
    double x = number_of("STR", n);
    check_width("STR", width, decimals);
    return format_number(x, width, decimals);
}

std::string strzero(const Value& n, int width, int decimals) {
    double x = number_of("STRZERO", n);
    check_width("STRZERO", width, decimals);
    std::string s = format_number(x, width, decimals);
    // Stars mean the number did not fit, and they are returned without zero filling.
    if (s.find('*') != std::string::npos) return s;
    size_t lead = s.find_first_not_of(' ');
    bool minus = lead != std::string::npos && s[lead] == '-';
    // Overwrites the leading blanks and the minus, stopping at the first other character. For -12
    // in width 5, "  -12" becomes "00012", and the minus then returns in front as "-0012".
    for (size_t i = 0; i < s.size() && (s[i] == ' ' || s[i] == '-'); ++i) s[i] = '0';
    if (minus) s[0] = '-';
    return s;
}

Value val(std::string_view s) {
    size_t p = 0;
    while (p < s.size() && s[p] == ' ') ++p;
    // Marks the start including the sign, whereas int_begin lies after it, so that a sign is not
    // counted as a digit.
    size_t begin = p;
    if (p < s.size() && (s[p] == '-' || s[p] == '+')) ++p;
    size_t int_begin = p;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') ++p;
    size_t int_digits = p - int_begin;
    bool point = false;
    size_t frac_digits = 0;
    if (p < s.size() && s[p] == '.') {
        point = true;
        ++p;
        size_t f = p;
        while (p < s.size() && s[p] >= '0' && s[p] <= '9') ++p;
        frac_digits = p - f;
    }
    // Texts such as "-" or "." end here. What follows can rely on at least one digit, so num is
    // not empty when back() is called.
    if (int_digits == 0 && frac_digits == 0) return Value(0);
    // from_chars reads no leading "+" and is independent of the locale.
    std::string num(s.substr(begin, p - begin));
    if (!num.empty() && num[0] == '+') num.erase(0, 1);
    // "12." is read as "12", but point stays set, so the result is still a float, with 0 decimals.
    if (num.back() == '.') num.pop_back();
    if (num.size() > 1 && num[0] == '-' && num[1] == '.') num.insert(1, "0");
    if (num[0] == '.') num.insert(0, "0");
    double d = 0;
    auto res = std::from_chars(num.data(), num.data() + num.size(), d);
    if (res.ec == std::errc::result_out_of_range) d = num[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    if (d == 0.0) d = 0.0;  // no negative zero
    if (!point) {
        // Both ends of the 32-bit range still give a long; "2147483648" is one too large and
        // becomes a float with 0 decimals.
        if (d >= INT32_MIN && d <= INT32_MAX) return Value(static_cast<int32_t>(d));
        return Value::number(d, 0);
    }
    // Only the recorded number of decimals is capped; the value itself was read from all the
    // digits.
    return Value::number(d, static_cast<int>(std::min<size_t>(frac_digits, lib::kMaxNumberDecimals)));
}

}  // namespace rt
