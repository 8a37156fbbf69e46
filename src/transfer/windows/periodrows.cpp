#include "transfer/windows/periodrows.h"

#include "core/dbfserver.h"
#include "platform/runtime/date.h"

namespace transfer {

ProposedPeriod proposed_period(int32_t today) {
    const rt::Ymd d = rt::day_to_ymd(today);
    const int month = d.month == 1 ? 12 : d.month - 1;
    const int year = d.month == 1 ? d.year - 1 : d.year;
    return {rt::ymd_to_day(year, month, 26), rt::ymd_to_day(d.year, d.month, 25)};
}

std::array<core::ParamRow, 3> period_rows(const rt::Value& from, const rt::Value& upto,
                                          const PeriodRowsLayout& layout) {
    using core::ParamKind;
    const rt::Value help = layout.help ? rt::Value("Date Range") : rt::Value();
    return {core::ParamRow{.row = 1.7,
                           .col = layout.from_col,
                           .caption = "From:",
                           .caption_width = 5,
                           .field = layout.from,
                           .field_width = 9,
                           .value = from,
                           .spec = DBFSERVER::spec("VALIDREPORTDATE"),
                           .kind = ParamKind::Edit,
                           .position = layout.numbered ? 1 : 0,
                           .actual = "TBDATESLE",
                           .help = help},
            core::ParamRow{.row = 1.7,
                           .col = layout.upto_col,
                           .caption = "UpTo:",
                           .caption_width = 5,
                           .field = layout.upto,
                           .field_width = 9,
                           .value = upto,
                           .spec = DBFSERVER::spec("VALIDREPORTDATE"),
                           .kind = ParamKind::Edit,
                           .position = layout.numbered ? 2 : 0,
                           .actual = "TBDATESLE",
                           .help = help},
            core::ParamRow{.row = layout.group_row,
                           .col = layout.group_col,
                           .caption = "Enter Date Range",
                           .caption_width = 16,
                           .field = layout.group,
                           .field_width = 17,
                           .kind = ParamKind::GroupBox,
                           .extra_lines = 1.1,
                           .position = layout.numbered ? 3 : 0}};
}

}  // namespace transfer
