// Dates as day numbers: the Julian day number of the proleptic Gregorian
// calendar, with 0 for the empty date (lower than every other date).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

struct Ymd {
    int year = 0;
    int month = 0;  // 0 for the empty date
    int day = 0;
};

// The day number of a calendar date; 0 when the date does not exist.
int32_t ymd_to_day(int year, int month, int day) noexcept;
Ymd day_to_ymd(int32_t day_number) noexcept;
bool is_leap_year(int year) noexcept;
int days_in_month(int year, int month) noexcept;

// Day of week, 1 = Sunday .. 7 = Saturday; 0 for the empty date.
int day_of_week(int32_t day_number) noexcept;

// "yyyymmdd"; eight blanks for the empty date.
std::string dtos(int32_t day_number);
// The same written to out (room for kDtosMax bytes); gives its length.
constexpr size_t kDtosMax = 16;
size_t dtos(int32_t day_number, char* out) noexcept;
// From "yyyymmdd"; the empty date when blank or invalid.
int32_t stod(std::string_view s) noexcept;

// Text in a date format made of DD, MM, YY/YYYY and separators (the current
// format when none is given). The empty date gives blanks where the digits go.
std::string dtoc(int32_t day_number, std::string_view format = {});
// Text to date in a format; two-digit years read from the epoch on. An
// invalid text gives the empty date.
int32_t ctod(std::string_view text, std::string_view format = {}, int epoch = -1) noexcept;

// Today's date from the system clock, and the time of day.
int32_t today() noexcept;
std::string time_of_day();    // "hh:mm:ss"
double seconds_since_midnight() noexcept;

// English month and day names ("April", "Monday"); "" for 0.
const char* month_name(int month) noexcept;
const char* day_name(int dow) noexcept;

}  // namespace rt
