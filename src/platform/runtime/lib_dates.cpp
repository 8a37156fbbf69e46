// Date and time functions, and the date switches (format, century, epoch,
// date country) read and set by name.
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/libargs.h"
#include "platform/runtime/library.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/symbol.h"

namespace rt {

namespace {

using namespace rt::lib;

Value fn_dtos(Args a) {
    char buf[kDtosMax];
    return Value(std::string_view(buf, dtos(need_date("DTOS", a, 0), buf)));
}
Value fn_dtoc(Args a) { return Value(dtoc(need_date("DTOC", a, 0))); }
Value fn_stod(Args a) { return Value::date(stod(need_string("STOD", a, 0))); }
Value fn_ctod(Args a) { return Value::date(ctod(need_string("CTOD", a, 0))); }
Value fn_date(Args) { return Value::date(today()); }
Value fn_time(Args) { return Value(time_of_day()); }
Value fn_seconds(Args) { return Value::number(seconds_since_midnight(), 2); }

// The empty date has year, month and day 0.
Value fn_year(Args a) { return Value(day_to_ymd(need_date("YEAR", a, 0)).year); }
Value fn_month(Args a) { return Value(day_to_ymd(need_date("MONTH", a, 0)).month); }
Value fn_day(Args a) { return Value(day_to_ymd(need_date("DAY", a, 0)).day); }
Value fn_dow(Args a) { return Value(day_of_week(need_date("DOW", a, 0))); }
Value fn_cmonth(Args a) { return Value(month_name(day_to_ymd(need_date("CMONTH", a, 0)).month)); }
Value fn_cdow(Args a) { return Value(day_name(day_of_week(need_date("CDOW", a, 0)))); }

// A date format holds DD, MM and YY or YYYY once each, with separators.
bool valid_date_format(std::string_view f) {
    int d = 0, m = 0, y = 0;
    for (size_t i = 0; i < f.size();) {
        char c = f[i] >= 'a' && f[i] <= 'z' ? static_cast<char>(f[i] - 32) : f[i];
        size_t n = 1;
        while (i + n < f.size() && (f[i + n] == c || f[i + n] == c + 32)) ++n;
        if (c == 'D') d += n == 2 ? 1 : 9;
        else if (c == 'M') m += n == 2 ? 1 : 9;
        else if (c == 'Y') y += n == 2 || n == 4 ? 1 : 9;
        i += n;
    }
    return d == 1 && m == 1 && y == 1 && f.size() <= 20;
}

Value fn_setdateformat(Args a) {
    Value old(settings().date_format);
    if (a.has(0)) {
        std::string_view f = need_string("SETDATEFORMAT", a, 0);
        if (!valid_date_format(f))
            arg_error("SETDATEFORMAT", a, 1, "must hold DD, MM and YY or YYYY once each (\"" + std::string(f) + "\")");
        settings_to_change().date_format = upper_ascii(f);
    }
    return old;
}

Value fn_getdateformat(Args) { return Value(settings().date_format); }

Value fn_setcentury(Args a) {
    bool old = settings().century();
    if (a.has(0)) settings_to_change().set_century(opt_logical("SETCENTURY", a, 0, old));
    return Value(old);
}

Value fn_setepoch(Args a) {
    int old = settings().epoch;
    if (a.has(0)) {
        int64_t y = need_int("SETEPOCH", a, 0);
        if (y < 100 || y > 9900) arg_error("SETEPOCH", a, 1, "must be a year from 100 to 9900 (" + std::to_string(y) + ")");
        settings_to_change().epoch = static_cast<int>(y);
    }
    return Value(old);
}

// Date countries and their orders: 1 American, 2 ANSI, 3 British, 4 French,
// 5 German, 6 Italian, 7 Japanese, 8 USA. The century switch is kept.
Value fn_setdatecountry(Args a) {
    static const char* const formats[] = {"MM/DD/YY", "YY.MM.DD", "DD/MM/YY", "DD/MM/YY",
                                          "DD.MM.YY", "DD-MM-YY", "YY/MM/DD", "MM-DD-YY"};
    int old = settings().date_country;
    if (a.has(0)) {
        int64_t c = need_int("SETDATECOUNTRY", a, 0);
        if (c < 1 || c > 8) arg_error("SETDATECOUNTRY", a, 1, "must be from 1 to 8 (" + std::to_string(c) + ")");
        Settings& s = settings_to_change();
        bool century = s.century();
        s.date_country = static_cast<int>(c);
        s.date_format = formats[c - 1];
        s.set_century(century);
    }
    return Value(old);
}

}  // namespace

namespace lib {

void register_dates() {
    register_function("DTOS", fn_dtos, 1, 1);
    register_function("DTOC", fn_dtoc, 1, 1);
    register_function("STOD", fn_stod, 1, 1);
    register_function("CTOD", fn_ctod, 1, 1);
    register_function("DATE", fn_date, 0, 0);
    register_function("TODAY", fn_date, 0, 0);
    register_function("TIME", fn_time, 0, 0);
    register_function("SECONDS", fn_seconds, 0, 0);
    register_function("YEAR", fn_year, 1, 1);
    register_function("MONTH", fn_month, 1, 1);
    register_function("DAY", fn_day, 1, 1);
    register_function("DOW", fn_dow, 1, 1);
    register_function("CMONTH", fn_cmonth, 1, 1);
    register_function("CDOW", fn_cdow, 1, 1);
    register_function("SETDATEFORMAT", fn_setdateformat, 0, 1);
    register_function("GETDATEFORMAT", fn_getdateformat, 0, 0);
    register_function("SETCENTURY", fn_setcentury, 0, 1);
    register_function("SETEPOCH", fn_setepoch, 0, 1);
    register_function("SETDATECOUNTRY", fn_setdatecountry, 0, 1);
}

}  // namespace lib

}  // namespace rt
