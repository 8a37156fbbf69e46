#include "settings/paramtext.h"

#include <cmath>
#include <limits>

#include "platform/runtime/date.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"

namespace {

bool only_white(std::string_view s) {
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

std::string shift(std::string_view text, bool encode, long n) {
    std::string out(text.size(), '\0');
    for (size_t k = 0; k < text.size(); ++k) {
        long c = static_cast<unsigned char>(text[k]);
        long i = static_cast<long>(k) + 1;
        long r = encode ? c + i - n + 128 : c - i + n - 128;
        out[k] = static_cast<char>(static_cast<unsigned char>(r & 0xFF));
    }
    return out;
}

// The shortest decimal text, starting from the value's own display
// decimals, that reads back as the same number.
std::string number_text(const rt::Value& v) {
    if (v.is_long()) return std::to_string(v.long_value());
    double x = v.float_value();
    if (!std::isfinite(x)) return {};
    for (int dec = v.decimals(); dec <= 15; ++dec) {
        std::string t(rt::trim_view(rt::format_number(x, 0, dec)));
        if (rt::val(t).number_value() == x) return t;
    }
    return std::string(rt::trim_view(rt::format_number(x, 0, 15)));
}

}  // namespace

std::string ENCRYPT2(std::string_view text, bool encode) {
    if (only_white(text)) return std::string(text);
    return shift(text, encode, static_cast<long>(rt::trim_view(text).size()));
}

std::string CONVERTINTOSTR(const rt::Value& value, std::string_view type) {
    if (type == "L") return value.is_logical() ? (value.logical_value() ? "T" : "F") : std::string();
    if (type == "N") return value.is_number() ? number_text(value) : std::string();
    if (type == "S") return value.is_string() ? std::string(rt::trim_view(value.string_value())) : std::string();
    if (type == "D") return value.is_date() ? std::string(rt::trim_view(rt::dtoc(value.date_value()))) : std::string();
    return {};
}

namespace settings {

namespace {

// The mark of a stored field in whole form: the scrambled text followed by
// this byte. The stored text of a field is its text without the blanks
// that pad it, so a scrambled text that ends in blanks would lose them (a
// text ending in the byte 160 scrambles to one ending in a blank), and a
// scrambled text of only blanks, tabs, CR and LF would read back as none.
// Such a text is stored in whole form. A plainly scrambled text never ends
// in the mark: its last byte is the text's last byte moved by 128, and a
// trimmed text does not end in a blank; so every field stored before the
// whole form existed reads back as it always did.
constexpr char kWholeMark = '\xA0';

}  // namespace

std::string scramble_param_text(std::string_view value_text) {
    std::string_view t = rt::trim_view(value_text);
    std::string plain = ENCRYPT2(t, true);
    if (stored_param_text(plain) == t) return plain;
    return shift(t, true, static_cast<long>(t.size())) + kWholeMark;
}

std::string stored_param_text(std::string_view field) {
    std::string_view t = rt::rtrim_view(field);
    if (!t.empty() && t.back() == kWholeMark) {
        t.remove_suffix(1);
        return shift(t, false, static_cast<long>(t.size()));
    }
    if (only_white(t)) return {};
    return shift(t, false, static_cast<long>(t.size()));
}

rt::Value param_value(std::string_view text, std::string_view type) {
    if (type == "L") return rt::Value(text == "T");
    if (type == "N") return rt::val(text);
    if (type == "D") return rt::Value::date(rt::ctod(text));
    return rt::Value(text);
}

double param_number(std::string_view text) { return rt::val(text).number_value(); }

int32_t param_whole(std::string_view text) {
    double x = std::trunc(param_number(text));
    if (!(x > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (!(x < std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(x);
}

}  // namespace settings
