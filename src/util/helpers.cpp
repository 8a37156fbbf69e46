/*
 * Gives windows, reports and print formats small, mostly independent functions on dates, texts and
 * numbers, and starts a text viewer. The date functions work on day numbers, where 0 stands for an
 * empty date, and share one rule for the year in which a financial year begins. SESSION and
 * GETMONTHARRAY fall back to the working date, and GETMONTHARRAY also reads the global settings.
 * The other functions work from their arguments, apart from NOTEPADDISPLAY, which completes a file
 * name and starts a program.
 */
#include "util/helpers.h"

#include <cmath>
#include <cstdio>

#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/text.h"
#include "util/args.h"
#include "util/context.h"
#include "util/files.h"
#include "util/names.field.h"
#include "util/names.msg.h"
#include "util/names.setting.h"
#include "util/names.tag.h"
#include "util/names.upper.h"
#include "util/rtcall.h"

namespace {

// A setting that is missing or not a date gives 0, the same as an empty date, so callers need one
// test.
int32_t date_setting(const rt::Symbol& name) {
    rt::Value v = util::setting_of(GOGLOBALCONST, name, rt::Value());
    return v.is_date() ? v.date_value() : 0;
}

// The year in which the financial year of the date begins (April to March).
int fy_start_year(int32_t day) {
    rt::Ymd d = rt::day_to_ymd(day);
    return d.month < 4 ? d.year - 1 : d.year;
}

std::string month_label(int month, int year) {
    std::string m = rt::upper_ascii(std::string(rt::month_name(month)).substr(0, 3));
    char buf[16];
    std::snprintf(buf, sizeof buf, " %04d", year % 10000);
    return m + buf;
}

}  // namespace

std::string SESSION(const rt::Value& date) {
    int32_t d = date.is_nil() ? 0 : date.as_date("SESSION");
    if (d == 0) d = util::current_date();
    int y = fy_start_year(d);
    char buf[16];
    // Each year is reduced to two digits on its own, so 1999 gives "99-00". Adding 100 before the
    // second remainder keeps the number from being negative.
    std::snprintf(buf, sizeof buf, "%02d-%02d", ((y % 100) + 100) % 100, (((y + 1) % 100) + 100) % 100);
    return buf;
}

std::string GETMONTHARRAY(rt::Value& month_table) {
    int32_t start = date_setting(names::util::setting::SDATE());
    const int y = fy_start_year(start != 0 ? start : util::current_date());
    rt::Array rows;
    for (int i = 0; i < 12; ++i) {
        // Runs from April to March: i = 0 gives 4, i = 8 gives 12 and i = 9 wraps to 1, from where
        // the year is y + 1.
        const int month = (i + 3) % 12 + 1;
        const int year = month >= 4 ? y : y + 1;
        int last = month == 2 ? ((y + 1) % 4 == 0 ? 29 : 28) : rt::days_in_month(year, month);
        rows.add(rt::Array{rt::Value(month_label(month, year)), rt::Value::date(rt::ymd_to_day(year, month, last))});
    }
    month_table = rt::Value(rows);

    int32_t lock = date_setting(names::util::setting::LOCKDATE());
    // Adding one day to the lock date crosses into the next month only from a month's end: 31
    // December 2014 offers "JAN 2015", but 15 June offers "JUN 2014" again.
    int32_t offer = lock != 0 ? lock + 1 : util::current_date();
    rt::Ymd d = rt::day_to_ymd(offer);
    return month_label(d.month, d.year);
}

rt::Value LASTDAYOFMONTH(const rt::Value& date) {
    int32_t day = date.is_nil() ? 0 : date.as_date("LASTDAYOFMONTH");
    if (day == 0) return rt::Value::empty_date();
    rt::Ymd d = rt::day_to_ymd(day);
    int month = d.month == 12 ? 1 : d.month + 1;
    int year = d.month == 12 ? d.year + 1 : d.year;
    // The day before the first of the next month, so neither month lengths nor leap years need
    // handling here.
    return rt::Value::date(rt::ymd_to_day(year, month, 1) - 1);
}

std::string REPL(const rt::Value& text, const rt::Value& count) {
    std::string_view t = util::text_arg(text, "REPL");
    int32_t n = count.is_nil() ? 0 : count.as_long("REPL");
    std::string out;
    // Must come before the reserve, where a negative count cast to size_t would become a huge
    // size.
    if (n <= 0 || t.empty()) return out;
    out.reserve(t.size() * static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) out += t;
    return out;
}

std::string NPADC(const rt::Value& value, const rt::Value& width, const rt::Value& fill) {
    const int32_t w = width.is_nil() ? 0 : width.as_long("NPADC");
    if (w <= 0) return std::string();
    std::string_view f = util::text_arg(fill, "NPADC");
    const char fill_char = f.empty() ? ' ' : f[0];
    // The cut comes before the trim: "AB  CDEF" in width 4 becomes "AB  ", then "AB", and is
    // centred as "-AB-" with "-" as the fill.
    std::string cut = util::rtc::padr(value, static_cast<size_t>(w));
    return rt::padc(rt::trim_view(cut), w, fill_char);
}

int32_t DW2I(const rt::Value& n) {
    double d = std::trunc(n.as_number("DW2I"));
    // fmod keeps the sign of its first argument, so a negative remainder is moved up into 0..65535
    // before the casts. 70000 gives 4464; -1 becomes 65535 and, read as 16 signed bits, -1 again.
    double low = std::fmod(d, 65536.0);
    if (low < 0) low += 65536.0;
    return static_cast<int16_t>(static_cast<uint16_t>(low));
}

std::string ONLYALPHA(const rt::Value& text, const rt::Value& drop_ms) {
    std::string s(util::text_arg(text, "ONLYALPHA"));
    const size_t len = s.size();
    if (util::flag_arg(drop_ms, true, "ONLYALPHA")) {
        size_t at = rt::upper_ascii(s).find("M/S");
        // Three blanks keep the length and are skipped below as non-letters; without this the M
        // and the S would stay in the result.
        if (at != std::string::npos) s.replace(at, 3, "   ");
    }
    std::string out;
    out.reserve(len);
    for (char c : s)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += c;
    out.resize(len, ' ');
    return out;
}

std::string ENCRYPT(const rt::Value& text, const rt::Value&) {
    std::string s(util::text_arg(text, "ENCRYPT"));
    // A text of blanks alone (an unset password) stays as it is.
    if (s.find_first_not_of(' ') == std::string::npos) return s;
    for (char& c : s) c = static_cast<char>(static_cast<unsigned char>(c) ^ 0x80);
    return s;
}

rt::Value ADVDIV(const rt::Value& dividend, const rt::Value& divisor) {
    // The divisor is tested first, so with a zero divisor the dividend is not looked at.
    if (divisor.as_number("ADVDIV") == 0) return rt::Value(0);
    return rt::div(dividend, divisor);
}

std::string TRANS(const rt::Value& v, const rt::Value& picture) { return util::rtc::transform(v, picture); }

std::string NOTEPADDISPLAY(const rt::Value& file) {
    std::vector<std::string> args;
    std::string path;
    if (!file.is_nil()) {
        path = DEFAULTDIR(file, rt::Value(), rt::Value(".PRN"));
        std::string linux_path = os::resolve(path);
        // The viewer gets the resolved Linux path, or the completed name if there is none; the
        // caller is answered the completed name in either case.
        args.push_back(linux_path.empty() ? path : linux_path);
    }
    // "NotePad.Exe" where there is one, else the desktop's own text editor;
    // none found is not reported.
    for (const char* name : {"NotePad.Exe", "gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed",
                             "featherpad", "leafpad", "xedit"}) {
        os::Result<os::Process> p = os::start(name, args);
        if (!p.ok()) continue;
        // Lets the viewer run on by itself; the loop then ends, so at most one program is started.
        p.value.detach();
        break;
    }
    return path;
}
