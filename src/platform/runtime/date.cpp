#include "platform/runtime/date.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstring>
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
    // Julian day number of a Gregorian date; the year counts from March, so
    // January and February belong to the year before. Every step is
    // positive: unsigned arithmetic divides faster.
    unsigned a = m <= 2 ? 1 : 0;
    unsigned yy = static_cast<unsigned>(y) + 4800 - a;
    unsigned mm = static_cast<unsigned>(m) + 12 * a - 3;
    unsigned days = static_cast<unsigned>(d) + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400;
    return static_cast<int32_t>(days - 32045);
}

namespace {

// Day numbers of 0000-03-01 and 9999-12-31.
constexpr int32_t kMarchOfYear0 = 1721120;
constexpr int32_t kLastOfYear9999 = 5373484;

// The date of a day from year 0 to 9999 with multiplications in place of
// most divisions (Neri and Schneider's calendar algorithm): years count from
// March, so that the leap day ends the year.
inline Ymd common_era_ymd(int32_t jd) noexcept {
    uint32_t n = static_cast<uint32_t>(jd - kMarchOfYear0);
    uint32_t n1 = 4 * n + 3;
    uint32_t century = n1 / 146097;
    uint32_t day_of_century = n1 % 146097 / 4;
    uint64_t p = uint64_t(2939745) * (4 * day_of_century + 3);
    uint32_t year_of_century = static_cast<uint32_t>(p >> 32);
    uint32_t day_of_year = static_cast<uint32_t>(p) / 2939745 / 4;
    uint32_t md = 2141 * day_of_year + 197913;
    uint32_t month = md >> 16;
    uint32_t day = (md & 0xffff) / 2141;
    uint32_t next_year = day_of_year >= 306 ? 1 : 0;  // January and February
    Ymd r;
    r.year = static_cast<int>(100 * century + year_of_century + next_year);
    r.month = static_cast<int>(next_year ? month - 12 : month);
    r.day = static_cast<int>(day + 1);
    return r;
}

}  // namespace

Ymd day_to_ymd(int32_t jd) noexcept {
    if (jd <= 0) return {};
    if (jd >= kMarchOfYear0 && jd <= kLastOfYear9999) return common_era_ymd(jd);
    // Every step stays positive: unsigned 64-bit arithmetic divides faster
    // and cannot overflow for the largest day numbers.
    uint64_t a = static_cast<uint64_t>(jd) + 32044;
    uint64_t b = (4 * a + 3) / 146097;
    uint64_t c = a - 146097 * b / 4;
    uint64_t d = (4 * c + 3) / 1461;
    uint64_t e = c - 1461 * d / 4;
    uint64_t m = (5 * e + 2) / 153;
    Ymd r;
    r.day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
    r.month = static_cast<int>(m + 3 - 12 * (m / 10));
    r.year = static_cast<int>(100 * b + d + m / 10) - 4800;
    return r;
}

int day_of_week(int32_t jd) noexcept {
    if (jd <= 0) return 0;
    return static_cast<int>((static_cast<int64_t>(jd) + 1) % 7) + 1;
}

size_t dtos(int32_t jd, char* out) noexcept {
    if (jd <= 0) {
        std::memset(out, ' ', 8);
        return 8;
    }
    // The common years directly (inline: no date packed into registers and
    // taken apart again).
    Ymd d = jd >= kMarchOfYear0 && jd <= kLastOfYear9999 ? common_era_ymd(jd) : day_to_ymd(jd);
    if (d.year < 0 || d.year > 9999) {
        int n = std::snprintf(out, kDtosMax, "%04d%02d%02d", d.year, d.month, d.day);
        return n < 0 ? 0 : std::min(static_cast<size_t>(n), kDtosMax - 1);
    }
    // The eight digits are put together in a word and stored at once: the
    // key that joins this text to others reads it back straight away, and
    // a word read over byte-sized stores would have to wait for them.
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    constexpr bool little = std::endian::native == std::endian::little;
    auto pair = [](unsigned v) -> uint64_t {  // two digits as they lie in memory
        uint16_t p;
        std::memcpy(&p, kPairs + 2 * v, 2);
        return p;
    };
    unsigned y = static_cast<unsigned>(d.year);
    uint64_t parts[4] = {pair(y / 100), pair(y % 100), pair(static_cast<unsigned>(d.month)),
                         pair(static_cast<unsigned>(d.day))};
    uint64_t word = little ? parts[0] | parts[1] << 16 | parts[2] << 32 | parts[3] << 48
                           : parts[0] << 48 | parts[1] << 32 | parts[2] << 16 | parts[3];
    std::memcpy(out, &word, 8);
    return 8;
}

std::string dtos(int32_t jd) {
    char buf[kDtosMax];
    return std::string(buf, dtos(jd, buf));
}

int32_t stod(std::string_view s) noexcept {
    if (s.size() < 8) return 0;
    // Date fields of every record come through here: the eight digits are
    // checked at once (each byte 0x30-0x39).
    uint64_t x;
    std::memcpy(&x, s.data(), 8);
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    if ((x & (0xf0 * kOnes)) != 0x30 * kOnes || ((x + 0x06 * kOnes) & (0xf0 * kOnes)) != 0x30 * kOnes) return 0;
    auto digit = [&](size_t i) { return static_cast<int>(s[i] - '0'); };
    int y = digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3);
    int m = digit(4) * 10 + digit(5);
    int d = digit(6) * 10 + digit(7);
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
