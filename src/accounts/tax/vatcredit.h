// The VAT credit entries (VATSUM) without their windows: the kinds of entry
// with the months each proposes, the monthly amount of an entry, the end of
// its adjustable range, and the check of an entry before it is saved.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/runtime/symbol.h"

namespace accounts::vatcredit {

struct Kind {
    const char* code;  // VSTYPE
    const char* text;  // the kind list's text
    int months;        // the months a new entry of the kind proposes
};

// "CG", "IC" and "OS" in the order the kind list shows them.
std::span<const Kind> kinds();
// The months the kind proposes; 0 for a code that is no kind.
int default_months(const std::string& code);

// The total spread over the months, unrounded; 0 over 0 months.
double monthly_amount(double total, double months);

// The last day of the range that starts on `from` (a day number) and runs
// `months` months: each month adds the days of the month the date is in,
// then one day is taken off. 0 months end the day before `from`.
int32_t range_end(int32_t from, int months);

// An entry as its form holds it.
struct Entry {
    int32_t date = 0;
    std::string kind;
    std::string description;
    double total = 0;
    int months = 0;
    double monthly = 0;
    int32_t from = 0;
    int32_t upto = 0;
};

// What keeps an entry from being saved: the message and the field it is
// about, VATSUM's constant (VSDATE, VSDESC, VSTOTALAMT, VSMONTHAMT or
// VSDATEFROM); an empty message and no field accept the entry.
struct Refusal {
    std::string message;
    rt::NameConstant field = nullptr;
};
Refusal check(const Entry& e);

}  // namespace accounts::vatcredit
