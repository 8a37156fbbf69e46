/*
 * Turns values into the text an edit shows and typed text back into values, steered by one
 * EditFormat. That format is worked out first from the field spec, an overriding picture or the
 * current value, and the other functions read it without changing it. Templates and number rooms
 * are derived from the same format, so typing can be checked character by character before the
 * whole text is parsed. Each function splits the picture afresh where it needs it, so nothing is
 * cached between calls.
 */
#include "platform/gui/editformat.h"

#include <cctype>

#include "platform/gui/names.msg.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"

namespace gui {

namespace {

// A spec without this access yields an empty value instead of an error. The caller tests the type
// of what it gets, so a missing property just leaves the default in the format.
rt::Value read(rt::Object& o, const rt::Symbol& name) {
    if (!rt::is_access(o, name)) return rt::Value();
    return rt::access(o, name);
}

// The function letters of a picture ("@R! 99:99" gives "R!") and its template.
void split_picture(const std::string& pic, std::string& functions, std::string& tmpl) {
    // Both outputs are cleared first, because a picture may fill just one of them: "@!" has
    // functions and no template, "99:99" a template and no functions.
    functions.clear();
    tmpl.clear();
    if (pic.empty() || pic[0] != '@') {
        tmpl = pic;
        return;
    }
    size_t sp = pic.find(' ');
    functions = pic.substr(1, sp == std::string::npos ? std::string::npos : sp - 1);
    if (sp != std::string::npos) tmpl = pic.substr(sp + 1);
    // Capitals let later searches look for 'R' alone and still find "@r". The template keeps its
    // case, since its literals are shown as written.
    for (char& c : functions) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Decides what is a slot and what is a literal for both edit_template and parse_from_edit. A
// letter added here also needs a case in edit_template's switch; otherwise it becomes a literal
// there while parsing still keeps its character as part of the value.
bool template_char(char c) {
    switch (c) {
        case 'A': case 'N': case 'X': case '9': case '#': case 'L': case 'Y': case '!':
        case 'a': case 'n': case 'x': case 'l': case 'y': return true;
        default: return false;
    }
}

}  // namespace

// Later sources win over earlier ones: the spec's picture gives way to a picture argument that is
// not empty. The current value is consulted only when no type came from the spec, and its decimals
// are taken only then.
EditFormat edit_format_of(const rt::Value& fieldspec, const std::string& picture, const rt::Value& current) {
    EditFormat f;
    if (fieldspec.is_object()) {
        rt::Object& fs = *fieldspec.object_value();
        rt::Value t = read(fs, names::platform_gui::msg::VALTYPE());
        if (t.is_string() && !t.string_value().empty())
            f.type = static_cast<char>(std::toupper(static_cast<unsigned char>(t.string_value()[0])));
        rt::Value len = read(fs, names::platform_gui::msg::LENGTH());
        if (len.is_number()) f.length = static_cast<int>(len.as_long());
        rt::Value dec = read(fs, names::platform_gui::msg::DECIMALS());
        if (dec.is_number()) f.decimals = static_cast<int>(dec.as_long());
        rt::Value pic = read(fs, names::platform_gui::msg::PICTURE());
        if (pic.is_string()) f.picture = std::string(pic.string_value());
    }
    if (!picture.empty()) f.picture = picture;
    // Folding these letters into 'N', and 'M' into 'C', spares the switches below separate cases
    // for them. A letter not folded here or handled there is treated as text.
    if (f.type == 'F' || f.type == 'I' || f.type == 'Y' || f.type == 'B') f.type = 'N';
    if (f.type == 'M') f.type = 'C';
    if (!f.type) {
        if (current.is_number()) {
            f.type = 'N';
            f.decimals = current.decimals();
        } else if (current.is_date()) {
            f.type = 'D';
        } else if (current.is_logical()) {
            f.type = 'L';
        } else {
            f.type = 'C';
        }
    }
    return f;
}

// The picture is tried first, then the value's own type decides rather than f.type. Nil gives an
// empty text before any picture is applied.
std::string format_for_edit(const rt::Value& v, const EditFormat& f) {
    if (v.is_nil()) return {};
    if (!f.picture.empty()) {
        try {
            return rt::transform(v, f.picture);
        } catch (const rt::Error&) {
            // A picture that does not fit the value: fall back to the type.
        }
    }
    if (v.is_number()) {
        // A length fixes the width and decimals of the text; without one the number is written
        // plainly and trimmed.
        if (f.length > 0) return rt::str(v, f.length, f.decimals);
        return std::string(rt::trim_view(rt::str(v)));
    }
    if (v.is_date()) return rt::dtoc(v.date_value());
    if (v.is_logical()) return v.logical_value() ? "T" : "F";
    if (v.is_string()) return std::string(v.string_value());
    return v.to_text();
}

// Works on f.type and not on the text's looks, so the same characters give a number, a date or a
// string depending on the format.
rt::Value parse_from_edit(std::string_view text, const EditFormat& f) {
    std::string functions, tmpl;
    split_picture(f.picture, functions, tmpl);
    std::string t(text);
    switch (f.type) {
        case 'N': {
            std::string digits;
            // Grouping commas and a percent sign come from the picture, not the number:
            // "1,234.50%" is read as "1234.50".
            for (char c : t)
                if (c != ',' && c != '%') digits += c;
            rt::Value n = rt::val(rt::trim_view(digits));
            double x = n.is_number() ? n.number_value() : 0.0;
            // With decimals in the format even a whole number is rebuilt to carry them: "12" with
            // two decimals becomes 12 with two decimals. A whole number without decimals is
            // returned as it was read.
            if (f.decimals > 0 || n.is_float()) return rt::Value::number(x, f.decimals, f.length);
            if (n.is_long()) return n;
            return rt::Value::number(x, 0, f.length);
        }
        case 'D': return rt::Value::date(rt::ctod(rt::trim_view(t)));
        case 'L': {
            std::string_view s = rt::trim_view(t);
            // A leading dot is skipped when more follows, so ".T." is judged by its 'T'. Blank
            // text counts as 'F', and letters other than T and Y give false.
            char c = s.empty() ? 'F' : static_cast<char>(std::toupper(static_cast<unsigned char>(s[0] == '.' && s.size() > 1 ? s[1] : s[0])));
            return rt::Value(c == 'T' || c == 'Y');
        }
        default: {
            // The sizes must match for positions to line up: "09:45" against "99:99" yields
            // "0945". A text of another length is kept whole.
            if (functions.find('R') != std::string::npos && !tmpl.empty() && t.size() == tmpl.size()) {
                // Literals that the picture inserted are not part of the value.
                std::string raw;
                for (size_t i = 0; i < t.size(); ++i)
                    if (template_char(tmpl[i])) raw += t[i];
                return rt::Value(raw);
            }
            return rt::Value(t);
        }
    }
}

// Literals stay in place and slots become spaces, so "@R 99:99" gives two blanks, a colon and two
// blanks.
std::string EditTemplate::blank() const {
    std::string s(kinds.size(), ' ');
    for (size_t i = 0; i < kinds.size(); ++i)
        if (!kinds[i]) s[i] = literals[i];
    return s;
}

// An empty result means the edit has no fixed shape. The two helpers append to kinds and literals
// together, which keeps both strings the same length and indexable by one position.
EditTemplate edit_template(const EditFormat& f) {
    EditTemplate t;
    std::string functions, tmpl;
    split_picture(f.picture, functions, tmpl);
    auto add_slot = [&](char kind) {
        t.kinds += kind;
        t.literals += ' ';
    };
    // The zero byte marks a literal, which is what slot() tests for. It is a real character in the
    // std::string and counts towards its size.
    auto add_literal = [&](char c) {
        t.kinds += '\0';
        t.literals += c;
    };
    // Dates take their shape from the settings and ignore the picture's template. "DD/MM/YYYY"
    // gives ten positions, with literals at indexes 2 and 5.
    if (f.type == 'D') {
        // The date format of the switches: DD, MM, YY or YYYY and separators.
        for (char c : rt::settings().date_format) {
            char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (u == 'D' || u == 'M' || u == 'Y')
                add_slot('9');
            else
                add_literal(c);
        }
        return t;
    }
    if (f.type != 'C' || tmpl.empty()) return {};
    bool r_function = functions.find('R') != std::string::npos;
    bool only_slots = true;
    for (char c : tmpl) only_slots = only_slots && template_char(c);
    // Without the R function a text holding a literal is typed freely, because parse_from_edit
    // would not take the literal out again.
    if (!r_function && !only_slots) return {};
    t.upper = functions.find('!') != std::string::npos;
    for (char c : tmpl) {
        switch (c) {
            case '9':
            case '#':
                add_slot('9');
                break;
            case 'A':
            case 'a':
                add_slot('A');
                break;
            case 'N':
            case 'n':
                add_slot('N');
                break;
            case 'L':
            case 'l':
            case 'Y':
            case 'y':
                add_slot('L');
                break;
            case '!':
                add_slot('X');
                t.upper = t.upper || tmpl.find_first_not_of('!') == std::string::npos;
                break;
            case 'X':
            case 'x':
                add_slot('X');
                break;
            default:
                add_literal(c);
                break;
        }
    }
    // A picture of upper-case marks puts every slot in capitals.
    if (tmpl.find_first_not_of('!') == std::string::npos) t.upper = true;
    return t;
}

// Returns the character to store, which may differ from the one typed. Positions past the end and
// literals both fail slot() and give 0.
uint32_t slot_accepts(const EditTemplate& t, size_t pos, uint32_t ch) {
    if (!t.slot(pos) || ch < 32 || ch > 255) return 0;
    bool digit = ch >= '0' && ch <= '9';
    bool letter = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
    uint32_t up = ch >= 'a' && ch <= 'z' ? ch - 32 : ch;
    switch (t.kinds[pos]) {
        case '9':
            return digit ? ch : 0;
        case 'A':
            return letter ? (t.upper ? up : ch) : 0;
        case 'N':
            return letter || digit ? (t.upper ? up : ch) : 0;
        case 'L':
            // Logical slots store capitals whatever t.upper says, so 't' becomes 'T'.
            return up == 'T' || up == 'F' || up == 'Y' || up == 'N' ? up : 0;
        default:
            return t.upper ? up : ch;
    }
}

// "0945" has four characters against five positions, so it flows into the slots around the colon
// and gives "09:45". Surplus characters are dropped and unfilled slots stay blank.
std::string shape_text(const EditTemplate& t, std::string_view text) {
    if (t.empty() || text.size() == t.size()) return std::string(text);
    std::string out = t.blank();
    size_t k = 0;
    for (size_t i = 0; i < out.size() && k < text.size(); ++i)
        if (t.slot(i)) out[i] = text[k++];
    return out;
}

// A picture with digit marks outranks the length: "999.99" leaves room for 3 and 2.
NumberRoom number_room(const EditFormat& f) {
    NumberRoom r;
    if (f.type != 'N') return r;
    std::string functions, tmpl;
    split_picture(f.picture, functions, tmpl);
    if (tmpl.find_first_of("9#") != std::string::npos) {
        size_t dot = tmpl.find('.');
        r.integers = r.decimals = 0;
        for (size_t i = 0; i < tmpl.size(); ++i)
            if (tmpl[i] == '9' || tmpl[i] == '#') ++(dot == std::string::npos || i < dot ? r.integers : r.decimals);
        return r;
    }
    if (f.length > 0) {
        r.decimals = f.decimals;
        // The decimal point takes one place of the length: 8 with 2 decimals leaves 8 - 3 = 5
        // integers.
        r.integers = f.length - (f.decimals > 0 ? f.decimals + 1 : 0);
    }
    return r;
}

// Also judges half-typed numbers, so an empty text, a lone sign or a trailing point can pass. A
// sign after a digit or the point is refused.
bool number_fits(std::string_view text, const NumberRoom& r) {
    int ints = 0, decs = 0, dots = 0;
    bool sign = false, seen_digit = false;
    for (char c : text) {
        if (c == ' ' || c == ',') continue;
        if (c == '-' || c == '+') {
            if (sign || seen_digit || dots) return false;
            sign = c == '-';
            continue;
        }
        if (c == '.') {
            if (++dots > 1) return false;
            continue;
        }
        if (c < '0' || c > '9') return false;
        seen_digit = true;
        ++(dots ? decs : ints);
    }
    // The minus sign takes an integer position.
    if (r.integers >= 0 && ints + (sign ? 1 : 0) > std::max(r.integers, 1)) return false;
    if (r.decimals >= 0 && decs > r.decimals) return false;
    if (r.decimals == 0 && dots) return false;
    return true;
}

// Judges a character by type alone, without its position; slot_accepts is the check that knows the
// position.
uint32_t accept_char(uint32_t ch, const EditFormat& f) {
    if (ch < 32) return 0;
    std::string functions, tmpl;
    split_picture(f.picture, functions, tmpl);
    bool upper = functions.find('!') != std::string::npos;
    if (!tmpl.empty() && tmpl.find_first_not_of('!') == std::string::npos) upper = true;
    switch (f.type) {
        case 'N':
            if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '.' || ch == ',' || ch == ' ' || ch == '+') return ch;
            return 0;
        case 'D':
            if ((ch >= '0' && ch <= '9') || ch == '/' || ch == '-' || ch == '.' || ch == ' ') return ch;
            return 0;
        default:
            if (upper && ch >= 'a' && ch <= 'z') return ch - 32;
            return ch;
    }
}

}  // namespace gui
