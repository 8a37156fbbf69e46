#include "transfer/windows/periodrows.h"

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "transfer/windows/names.control.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/paramwin.names.h"

namespace transfer {

ProposedPeriod proposed_period(int32_t today) {
    const rt::Ymd d = rt::day_to_ymd(today);
    const int month = d.month == 1 ? 12 : d.month - 1;
    const int year = d.month == 1 ? d.year - 1 : d.year;
    return {rt::ymd_to_day(year, month, 26), rt::ymd_to_day(d.year, d.month, 25)};
}

PeriodRowsLayout entered_range_layout(bool help) {
    return {.from = names::transfer_windows::control::ZZDATEFROM(),
            .upto = names::transfer_windows::control::ZZDATEUPTO(),
            .group = names::transfer_windows::control::ZZDATERANGE(),
            .from_col = 1,
            .upto_col = 17,
            // The box a little lower than a row above the dates, as the
            // other windows' date ranges stand: its lower line clear of
            // the dates' edits.
            .group_row = 0.9,
            .group_col = 0,
            .help = help};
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
                           .spec = DBFSERVER::spec(::names::core::cls::VALIDREPORTDATE()),
                           .kind = ParamKind::Edit,
                           .position = layout.numbered ? 1 : 0,
                           .actual = names::ui_controls::cls::TBDATESLE(),
                           .help = help},
            core::ParamRow{.row = 1.7,
                           .col = layout.upto_col,
                           .caption = "UpTo:",
                           .caption_width = 5,
                           .field = layout.upto,
                           .field_width = 9,
                           .value = upto,
                           .spec = DBFSERVER::spec(::names::core::cls::VALIDREPORTDATE()),
                           .kind = ParamKind::Edit,
                           .position = layout.numbered ? 2 : 0,
                           .actual = names::ui_controls::cls::TBDATESLE(),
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

EnteredRange entered_range(rt::Object& window) {
    const rt::Symbol get = names::ui::PARAMETERDATAWINDOW::Msg::GETPARAMVALUE();
    return {rt::send(window, get, {rt::Value(::names::transfer_windows::control::ZZDATEFROM())}),
            rt::send(window, get, {rt::Value(::names::transfer_windows::control::ZZDATEUPTO())})};
}

const char* transfer_refusal(const std::string& path, const rt::Value& from, const rt::Value& upto) {
    auto empty_date = [](const rt::Value& v) { return !v.is_date() || v.date_value() == 0; };
    if (rt::alltrim(path).empty()) return "Enter Path";
    if (empty_date(from)) return "Enter Date From for Data Transfer ";
    if (empty_date(upto)) return "Enter Date Upto for Data Transfer";
    return nullptr;
}

rt::Value beside_the_window(gui::WINDOW& window) {
    return gui::make_point({window.size().width, 0});
}

rt::Ref<DBFSERVER> open_groups() {
    using rt::Value;
    auto group = core::create_table(::names::tables_common::cls::GROUP(),
                                    {.readonly = true, .order = names::GROUP::Tag::GP_CD()});
    if (!group || !group->used()) return nullptr;
    return group;
}

}  // namespace transfer
