#include "util/fieldfit.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/runtime/date.h"
#include "platform/runtime/text.h"

namespace util {

bool plain_number(std::string_view text, double& out) {
    size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    std::string_view t = text.substr(b, e - b);
    bool negative = false;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    bool point = false, digit = false;
    for (char c : t) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (!digit) return false;
    // from_chars takes neither a leading point nor a trailing one alone.
    std::string digits(t);
    if (digits.front() == '.') digits.insert(digits.begin(), '0');
    if (digits.back() == '.') digits.pop_back();
    double d = 0.0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), d);
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || !std::isfinite(d)) return false;
    out = negative ? -d : d;
    return true;
}

bool number_fits(double x, int len, int dec) {
    if (!std::isfinite(x) || len <= 0 || dec < 0 || dec > 30) return false;
    char buf[rt::kNumberCharsMax];
    return rt::number_chars(x, dec, buf) <= static_cast<size_t>(len);
}

std::string widest_number(int len, int dec) {
    if (len <= 0) return "0";
    if (dec <= 0) return std::string(static_cast<size_t>(len), '9');
    const int whole = len - dec - 1;
    if (whole <= 0) return "." + std::string(static_cast<size_t>(std::min(dec, len - 1)), '9');
    return std::string(static_cast<size_t>(whole), '9') + "." + std::string(static_cast<size_t>(dec), '9');
}

bool date_text_day(std::string_view text, int32_t& day) {
    if (text.size() != 8) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    day = rt::stod(text);
    // A day that does not exist reads as the empty date; one that does
    // writes back as the same digits.
    return day != 0 && rt::dtos(day) == text;
}

std::string delimited_field(std::string_view text, std::string_view separators) {
    std::string out(text);
    // The bytes that turn blank, marked once for the text.
    bool blanked[256] = {};
    blanked[static_cast<unsigned char>('\r')] = blanked[static_cast<unsigned char>('\n')] = true;
    for (char c : separators) blanked[static_cast<unsigned char>(c)] = true;
    for (char& c : out)
        if (blanked[static_cast<unsigned char>(c)]) c = ' ';
    return out;
}

}  // namespace util
