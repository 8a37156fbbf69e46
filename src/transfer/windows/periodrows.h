// The date range of the exports: the period the purchase and price
// exports propose, the "From:" / "UpTo:" rows inside their "Enter Date
// Range" group box, and what the OBRIX and Hestrel windows read back from
// their range, refuse of it, and list in their group pickers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/names.control.h"
#include "core/paramrows.h"
#include "transfer/windows/names.control.h"

class DBFSERVER;
namespace gui {
class WINDOW;
}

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
    rt::Symbol from = names::core::control::MDATEFROM();
    rt::Symbol upto = names::core::control::MDATEUPTO();
    rt::Symbol group = names::transfer_windows::control::MDATERANGE();
    int from_col = 2;
    int upto_col = 18;
    double group_row = 0.9;
    int group_col = 1;
    // The rows first in the window's list (positions 1 to 3).
    bool numbered = false;
    // The two edits with the help "Date Range" (else their captions').
    bool help = false;
};

// The layout of the windows that read their range back by entered_range
// (the OBRIX sales and the Hestrel exports): ZZDATEFROM at column 1,
// ZZDATEUPTO at column 17, their group box ZZDATERANGE on row 0.7 at
// column 0, not numbered; `help` as in PeriodRowsLayout.
PeriodRowsLayout entered_range_layout(bool help);

// The two date edits (VALIDREPORTDATE, nine wide, on row 1.7) holding
// `from` and `upto`, and their group box.
std::array<core::ParamRow, 3> period_rows(const rt::Value& from, const rt::Value& upto,
                                          const PeriodRowsLayout& layout = {});

// The dates a window's ZZDATEFROM and ZZDATEUPTO edits hold now.
struct EnteredRange {
    rt::Value from;
    rt::Value upto;
};
EnteredRange entered_range(rt::Object& window);

// The refusal of a transfer's folder and range, the first that applies:
// no folder, no date from, no date upto; nullptr when all three are given.
const char* transfer_refusal(const std::string& path, const rt::Value& from, const rt::Value& upto);

// The product groups in code order, for a window's group picker; null when
// the table cannot be opened.
rt::Ref<DBFSERVER> open_groups();

// Where a transfer window's group list opens: beside the window, at its
// right edge with their bottoms level (the point its width, 0 from its
// lower left corner).
rt::Value beside_the_window(gui::WINDOW& window);

}  // namespace transfer
