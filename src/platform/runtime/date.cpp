#include "platform/runtime/date.h"

#include <chrono>
#include <ctime>

#include "platform/runtime/settings.h"

namespace rt {

bool is_leap_year(int y) noexcept { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) noexcept {
    static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && is_leap_year(y) ? 29 : d[m - 1];
}

int32_t ymd_to_day(int y, int m, int d) noexcept {
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > days_in_month(y, m)) return 0;
    // Julian day number of a Gregorian date.
    int a = (14 - m) / 12;
    int yy = y + 4800 - a;
    int mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

Ymd day_to_ymd(int32_t jd) noexcept {
    if (jd <= 0) return {};
    int a = jd + 32044;
    int b = (4 * a + 3) / 146097;
    int c = a - 146097 * b / 4;
    int d = (4 * c + 3) / 1461;
    int e = c - 1461 * d / 4;
    int m = (5 * e + 2) / 153;
    Ymd r;
    r.day = e - (153 * m + 2) / 5 + 1;
    r.month = m + 3 - 12 * (m / 10);
    r.year = 100 * b + d - 4800 + m / 10;
    return r;
}

int day_of_week(int32_t jd) noexcept {
    if (jd <= 0) return 0;
    return static_cast<int>((jd + 1) % 7) + 1;
}

std::string dtos(int32_t jd) {
    if (jd <= 0) return std::string(8, ' ');
    // Written digit by digit: index keys call this for every record.
    Ymd d = day_to_ymd(jd);
    if (d.year < 0 || d.year > 9999) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
        return buf;
    }
    char buf[8];
    int y = d.year;
    for (int i = 3; i >= 0; --i, y /= 10) buf[i] = static_cast<char>('0' + y % 10);
    buf[4] = static_cast<char>('0' + d.month / 10);
    buf[5] = static_cast<char>('0' + d.month % 10);
    buf[6] = static_cast<char>('0' + d.day / 10);
    buf[7] = static_cast<char>('0' + d.day % 10);
    return std::string(buf, 8);
}

int32_t stod(std::string_view s) noexcept {
    if (s.size() < 8) return 0;
    int v[8];
    for (int i = 0; i < 8; ++i) {
        if (s[i] < '0' || s[i] > '9') return 0;
        v[i] = s[i] - '0';
    }
    int y = v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3];
    int m = v[4] * 10 + v[5];
    int d = v[6] * 10 + v[7];
    return ymd_to_day(y, m, d);
}

namespace {
char up(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
}

std::string dtoc(int32_t jd, std::string_view format) {
    std::string_view f = format.empty() ? std::string_view(settings().date_format) : format;
    Ymd d = day_to_ymd(jd);
    bool empty = jd <= 0;
    std::string out;
    for (size_t i = 0; i < f.size();) {
        char c = up(f[i]);
        size_t n = 1;
        while (i + n < f.size() && up(f[i + n]) == c) ++n;
        int value = -1;
        if (c == 'D') value = d.day;
        else if (c == 'M') value = d.month;
        else if (c == 'Y') value = d.year;
        if (value < 0) {
            out.append(f.substr(i, n));
        } else if (empty) {
            out.append(n, ' ');
        } else {
            // The digits of the field, cut from the left to its width.
            char buf[16];
            std::snprintf(buf, sizeof buf, "%0*d", static_cast<int>(n), value);
            std::string_view s(buf);
            out.append(s.substr(s.size() - n));
        }
        i += n;
    }
    return out;
}

int32_t ctod(std::string_view text, std::string_view format, int epoch) noexcept {
    std::string_view f = format.empty() ? std::string_view(settings().date_format) : format;
    if (epoch < 0) epoch = settings().epoch;
    // The order of day, month and year in the format; digits groups are read
    // from the text in that order, whatever the separators.
    char order[3];
    int n_order = 0;
    for (size_t i = 0; i < f.size() && n_order < 3;) {
        char c = up(f[i]);
        size_t n = 1;
        while (i + n < f.size() && up(f[i + n]) == c) ++n;
        if (c == 'D' || c == 'M' || c == 'Y') order[n_order++] = c;
        i += n;
    }
    if (n_order != 3) return 0;
    int vals[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    size_t p = 0;
    for (int k = 0; k < 3; ++k) {
        while (p < text.size() && (text[p] < '0' || text[p] > '9')) {
            if (text[p] != ' ' && text[p] != '/' && text[p] != '-' && text[p] != '.') return 0;
            ++p;
        }
        while (p < text.size() && text[p] >= '0' && text[p] <= '9' && digits[k] < 4) {
            vals[k] = vals[k] * 10 + (text[p] - '0');
            ++digits[k];
            ++p;
        }
        if (digits[k] == 0) return 0;
    }
    int y = 0, m = 0, d = 0;
    int ydigits = 0;
    for (int k = 0; k < 3; ++k) {
        if (order[k] == 'D') d = vals[k];
        else if (order[k] == 'M') m = vals[k];
        else {
            y = vals[k];
            ydigits = digits[k];
        }
    }
    if (ydigits <= 2) {
        int century = epoch / 100 * 100;
        y += century;
        if (y < epoch) y += 100;
    }
    return ymd_to_day(y, m, d);
}

int32_t today() noexcept {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return ymd_to_day(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

std::string time_of_day() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

double seconds_since_midnight() noexcept {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + ms / 1000.0;
}

const char* month_name(int m) noexcept {
    static const char* names[] = {"January", "February", "March", "April", "May", "June",
                                  "July", "August", "September", "October", "November", "December"};
    return m >= 1 && m <= 12 ? names[m - 1] : "";
}

const char* day_name(int dow) noexcept {
    static const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return dow >= 1 && dow <= 7 ? names[dow - 1] : "";
}

}  // namespace rt
