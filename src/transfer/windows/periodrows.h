// The date range of the purchase and price exports: the period they
// propose and the "From:" / "UpTo:" rows inside their "Enter Date Range"
// group box.
#pragma once

#include <array>
#include <cstdint>

#include "core/paramrows.h"

namespace transfer {

// The period proposed: the 26th of the month before the month of `today`
// up to the 25th of that month (in day numbers).
struct ProposedPeriod {
    int32_t from;
    int32_t upto;
};
ProposedPeriod proposed_period(int32_t today);

// Where a window puts its range rows and what it calls them.
struct PeriodRowsLayout {
    const char* from = "MDATEFROM";
    const char* upto = "MDATEUPTO";
    const char* group = "MDATERANGE";
    int from_col = 2;
    int upto_col = 18;
    double group_row = 0.9;
    int group_col = 1;
    // The rows first in the window's list (positions 1 to 3).
    bool numbered = false;
    // The two edits with the help "Date Range" (else their captions').
    bool help = false;
};

// The two date edits (VALIDREPORTDATE, nine wide, on row 1.7) holding
// `from` and `upto`, and their group box.
std::array<core::ParamRow, 3> period_rows(const rt::Value& from, const rt::Value& upto,
                                          const PeriodRowsLayout& layout = {});

}  // namespace transfer
