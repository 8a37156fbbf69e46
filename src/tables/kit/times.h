// Months and times of day as the table classes write them.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace tables {

// The last five characters of the date's day/month/two-digit-year text: MM/YY.
std::string month_year2(const rt::Value& date);
// The time of day as the upgrades write it: "hh:mm" and "hh:mm:ss".
std::string time_hhmm();
std::string time_hhmmss();

}  // namespace tables
