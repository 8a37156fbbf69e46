/*
 * Turns signed amounts and dates into texts for printing, and takes numbers apart for the same
 * purpose. For an amount in words, AMTW formats it to two decimals and cuts it at the point,
 * rupee_words splits the rupees into places, and ntow spells each number below a hundred. The
 * debit/credit functions take the digits from absolute() and the mark or brackets from the sign of
 * the original amount. Nothing is stored between calls, but DTOC2 depends on the runtime's date
 * format and TRANSFORMN on the current epsilon.
 */
#include "util/words.h"

#include <cmath>
#include <cstdio>

#include "platform/runtime/date.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/names.fn.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "util/args.h"
#include "util/context.h"
#include "util/rtcall.h"

namespace {

// Indexed by n - 1, for 1 to 19.
const char* const kUnits[] = {"One",     "Two",     "Three",     "Four",     "Five",    "Six",     "Seven",
                              "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",  "Thirteen", "Fourteen",
                              "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
// Indexed by n / 10 - 1. ntow takes 10 from kUnits, so "Ten" here only keeps the index aligned: 20
// gives index 1.
const char* const kTens[] = {"Ten", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

// Needs n from 0 to 99, since larger values would index past the tables. 45 gives kTens[3] and
// kUnits[4], " Forty Five". The leading blank lets callers join parts without separators, and the
// empty text for 0 lets rupee_words drop a place.
std::string ntow(int n) {
    if (n == 0) return std::string();
    if (n < 20) return std::string(" ") + kUnits[n - 1];
    std::string s = std::string(" ") + kTens[n / 10 - 1];
    if (n % 10 != 0) s += std::string(" ") + kUnits[n % 10 - 1];
    return s;
}

// A character that is not a digit counts as 0. Callers pass at most two significant digits, so the
// int cannot overflow.
int digits_value(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    return v;
}

// The words of a whole number of rupees written as decimal digits, in the
// Indian places. A crore count above 99 is itself spelled in these places.
std::string rupee_words(std::string digits) {
    // Nine digits guarantee two for the crores and seven for the lower places, so the fixed
    // offsets below stay inside the string: "1234" becomes "000001234".
    if (digits.size() < 9) digits.insert(0, 9 - digits.size(), '0');
    const size_t n = digits.size();
    std::string crores = digits.substr(0, n - 7);
    std::string words;
    auto part = [&words](const std::string& w, const char* unit) {
        if (!w.empty()) words += w + unit;
    };
    // More than two significant crore digits exceed ntow's range and are spelled by a recursive
    // call: 12345678901 has the crores "1234", giving " One Thousand Two Hundred Thirty Four
    // Crore". Each call receives at least seven digits fewer, so the recursion ends.
    size_t first = crores.find_first_not_of('0');
    if (first != std::string::npos && crores.size() - first > 2) part(rupee_words(crores.substr(first)), " Crore");
    else part(ntow(digits_value(crores)), " Crore");
    part(ntow(digits_value(digits.substr(n - 7, 2))), " Lakh");
    part(ntow(digits_value(digits.substr(n - 5, 2))), " Thousand");
    // The hundreds place takes one digit; the other places take two.
    part(ntow(digits_value(digits.substr(n - 3, 1))), " Hundred");
    part(ntow(digits_value(digits.substr(n - 2, 2))), "");
    return words;
}

rt::Value absolute(const rt::Value& n) {
    return n.as_number() < 0 ? rt::neg(n) : n;
}

int32_t date_arg(const rt::Value& d, const char* fn) { return d.is_nil() ? 0 : d.as_date(fn); }

// The search resumes after the inserted text, so a replacement is not scanned again and the loop
// ends even if it contains the searched text.
void replace_all(std::string& s, std::string_view what, std::string_view with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

}  // namespace

std::string AMTW(const rt::Value& amount, const rt::Value& rupees) {
    const bool with_rupees = util::flag_arg(rupees, false, "AMTW");
    double x = amount.is_string() ? rt::val(rt::trim_view(amount.string_value())).as_number("AMTW")
                                  : amount.as_number("AMTW");
    // Negative when the amount shows at least one paisa below zero.
    const bool negative = rt::round_half_away(x, 2) < 0;
    // The sign is removed here because rupee_words expects digits only. 1234.5 becomes "1234.50",
    // which splits into "1234" and "50".
    std::string text = rt::format_number(std::fabs(x), 0, 2);
    size_t point = text.find('.');
    if (point == std::string::npos) return std::string();  // not a finite amount
    std::string words = rupee_words(text.substr(0, point));
    std::string result = negative ? "(-)" : "";
    result += words;
    // Without whole rupees the word is left out: 0.05 gives " and Paise Five" even when Rupees is
    // asked for.
    if (!words.empty() && with_rupees) result += " Rupees";
    int paise = digits_value(text.substr(point + 1, 2));
    if (paise != 0) result += " and Paise" + ntow(paise);
    return result;
}

std::string NTOW(const rt::Value& n) {
    // Truncation comes before the range check, so 99.9 passes as 99 and -0.5 as 0. NIL counts as
    // 0.
    double d = std::trunc(n.is_nil() ? 0.0 : n.as_number("NTOW"));
    if (d < 0 || d > 99) {
        rt::Error e = rt::Error::arg("NTOW", {n}, "Argument error: a whole number from 0 to 99 expected");
        throw e;
    }
    return ntow(static_cast<int>(d));
}

rt::Value ADVMOD(const rt::Value& a, const rt::Value& b) {
    if (b.as_number("ADVMOD") == 0) return a;
    rt::Value r = rt::mod(a, b);
    // Opposite signs of remainder and divisor are corrected by adding the divisor once: a
    // remainder of -1 with divisor 3 becomes 2. A zero remainder stays as it is.
    if (r.as_number() * b.number_value() < 0) return rt::add(r, b);
    return r;
}

rt::Value NMOD(const rt::Value& a, const rt::Value& b) { return ADVMOD(a, b); }

std::string DTWORDS(const rt::Value& date) {
    int32_t d = date_arg(date, "DTWORDS");
    if (d == 0) return std::string(11, ' ');
    rt::Ymd ymd = rt::day_to_ymd(d);
    char buf[32];
    // The month is cut to three letters and the year kept within four digits, so the text has 11
    // characters, as many as the blanks of an empty date.
    std::snprintf(buf, sizeof buf, "%.3s %2d,%04d", rt::month_name(ymd.month), ymd.day, ymd.year % 10000);
    return buf;
}

std::string DTOC2(const rt::Value& date) {
    int32_t d = date_arg(date, "DTOC2");
    if (d == 0) return "  /  /  ";
    rt::Ymd ymd = rt::day_to_ymd(d);
    char dd[8], mm[8], yy[8];
    std::snprintf(dd, sizeof dd, "%02d", ymd.day % 100);
    std::snprintf(mm, sizeof mm, "%02d", ymd.month % 100);
    std::snprintf(yy, sizeof yy, "%02d", ymd.year % 100);
    std::string s = rt::upper_ascii(rt::settings().date_format);
    replace_all(s, "DD", dd);
    replace_all(s, "MM", mm);
    // YYYY must be replaced before YY, or a four-digit year mark would turn into the two digits
    // twice, such as "2424".
    replace_all(s, "YYYY", yy);
    replace_all(s, "YY", yy);
    return s;
}

std::string ACCRDRPROMPT(const rt::Value& amount) { return amount.as_number("ACCRDRPROMPT") < 0 ? "Dr" : "Cr"; }

std::string ACTTRANS(const rt::Value& amount, const rt::Value& picture) {
    return util::rtc::transform(absolute(amount), picture) + " " + ACCRDRPROMPT(amount);
}

std::string CACTTRAN(const rt::Value& amount, const rt::Value& picture) {
    std::string pic(util::text_arg(picture, "CACTTRAN"));
    const size_t width = pic.size();
    rt::Value abs_amount = absolute(amount);
    std::string c(rt::trim_view(rt::transform(abs_amount, pic)));
    // When digits and mark exceed the picture, its last three characters give way to one more
    // digit place. For -12345.67 with "99999.99", 8 + 2 exceeds 8, so "999999" is used and the
    // result is " 12346Dr". Finding ".99" also ensures that there are three characters to cut.
    if (c.size() + 2 > width && pic.find(".99") != std::string::npos) {
        std::string wider = pic.substr(0, pic.size() - 3) + "9";
        c = std::string(rt::trim_view(rt::transform(abs_amount, wider)));
    }
    return rt::padl(c + ACCRDRPROMPT(amount), static_cast<int64_t>(width));
}

std::string AMTSTR(const rt::Value& amount, const rt::Value& bracket, const rt::Value& width,
                   const rt::Value& style_low, const rt::Value& style_high) {
    const bool above_zero = amount.as_number("AMTSTR") > 0;
    // TRANSFORMZ returns blanks for zero, which trim to an empty text; the check below then adds
    // no brackets.
    std::string c(rt::trim_view(TRANSFORMZ(absolute(amount), rt::Value("##########.##"))));
    bool brackets;
    if (bracket.is_nil()) {
        const rt::Value& style = above_zero ? style_high : style_low;
        brackets = style.is_string() && rt::equal(style, rt::Value("B"));
    } else {
        brackets = above_zero ? bracket.as_logical("AMTSTR") : !bracket.as_logical("AMTSTR");
    }
    if (brackets && !c.empty()) c = "(" + c + ")";
    if (width.is_nil()) return c;
    // A negative width counts as 0.
    return rt::padl(c, std::max(0, width.as_long("AMTSTR")));
}

std::string TRAN(const rt::Value& v, const rt::Value& picture) { return util::rtc::transform(v, picture); }

std::string TRANSFORMZ(const rt::Value& n, const rt::Value& picture) {
    // The blanks match the whole picture, including a function prefix: "@Z 999" gives six. Only an
    // exact zero qualifies, while TRANSFORMN uses a tolerance.
    if (n.is_number() && n.number_value() == 0)
        return std::string(util::text_arg(picture, "TRANSFORMZ").size(), ' ');
    return util::rtc::transform(n, picture);
}

std::string TRANSFORMN(const rt::Value& n, const rt::Value& picture) {
    std::string_view pic = util::text_arg(picture, "TRANSFORMN");
    std::string upper = rt::upper_ascii(pic);
    if (n.is_number() && std::fabs(n.number_value()) < util::epsilon() && upper.find("@Z") != std::string::npos) {
        // The prefix, with its blank if present, takes no room in the result: "@Z 9999.99" leaves
        // 7 blanks. The search uses the upper-case copy so that "@z" works too.
        size_t cut = upper.find("@Z ") != std::string::npos ? 3 : 2;
        return std::string(pic.size() > cut ? pic.size() - cut : 0, ' ');
    }
    return util::rtc::transform(n, picture);
}

std::string NTOCDEC(const rt::Value& n) {
    std::string s(rt::trim_view(rt::format_number(n.as_number("NTOCDEC"), 12, 2)));
    // At most two zeros are removed, which are the decimals, so whole digits survive: "100.00"
    // becomes "100." and then "100", while "12.50" stops at "12.5".
    if (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

rt::Value DECPART(const rt::Value& n) {
    double x = n.as_number("DECPART");
    // Truncation toward zero leaves the fraction with the number's own sign.
    return rt::Value::number(rt::round_half_away(x - std::trunc(x), 2), 2);
}

rt::Value RVAL(const rt::Value& text) {
    std::string_view s = rt::trim_view(util::text_arg(text, "RVAL"));
    size_t i = s.size();
    // Scans back over digits and points. A minus directly before them is taken in and ends the
    // scan, so "INV/X-45" gives "-45". If the text does not end in a number, an empty tail goes to
    // val.
    while (i > 0) {
        char c = s[i - 1];
        if ((c >= '0' && c <= '9') || c == '.') {
            --i;
        } else {
            if (c == '-') --i;
            break;
        }
    }
    return rt::val(s.substr(i));
}

std::string NPROPER(const rt::Value& text) { return rt::string_or_empty(util::rtc::call(names::platform_runtime::fn::PROPER(), {text})); }

// Together with ABSIFPOSITIVE this splits a balance into two columns, at most one of them
// non-zero: -12.5 gives 12.5 here and 0 there.
rt::Value ABSIFNEGATIVE(const rt::Value& n) {
    return n.as_number("ABSIFNEGATIVE") < 0 ? rt::neg(n) : rt::Value(0);
}

rt::Value ABSIFPOSITIVE(const rt::Value& n) { return n.as_number("ABSIFPOSITIVE") > 0 ? n : rt::Value(0); }

int32_t NOOFDAYS(const rt::Value& month, const rt::Value& year) {
    // NIL and numbers outside 1 to 12 fall to the default of 30 days. The year is read only for
    // February.
    switch (month.is_nil() ? 0 : month.as_long("NOOFDAYS")) {
        case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
        case 2: {
            double y = year.is_string() ? rt::val(year.string_value()).as_number("NOOFDAYS")
                                        : year.as_number("NOOFDAYS");
            return std::fmod(std::trunc(y), 4.0) == 0 ? 29 : 28;
        }
        default: return 30;
    }
}

bool ISDIGITALL(const rt::Value& text) {
    // Only trailing blanks are ignored, so a leading blank or a minus sign fails. An empty or
    // blank text passes because the loop finds nothing to reject.
    for (char c : rt::rtrim_view(util::text_arg(text, "ISDIGITALL")))
        if (!((c >= '0' && c <= '9') || c == '.')) return false;
    return true;
}
