/*
 * Builds the list of date ranges for a posting by date and hands the range questions to whichever
 * windows have been installed. The chosen range is compared with the days POSTDUE still marks "P",
 * and those outside it are offered to the user. Asking goes through two function pointers kept for
 * the whole program, so the windows must be installed before a range can be asked for.
 */
#include "accounts/postingrange.h"

#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/walks.h"
#include "tables/common/names.cls.h"
#include "tables/common/postdue.names.h"
#include "util/context.h"

using rt::Value;

namespace accounts {

// With the 5th to the 10th chosen and the 3rd, 7th and 12th pending, the 3rd and 12th are offered
// and the 7th is passed over. An accepted offer gives the rows 3rd, 12th, 5th to 10th; a no to
// either question gives the chosen range alone.
rt::Array ranges_with_pending(const Value& from, const Value& upto, const Value& picker_owner,
                              const rt::Array* series_rows, const Value& question_owner,
                              const std::string& question_caption) {
    // A bound that is no date counts as day 0, as does a pending row without a date below.
    const int32_t first = from.is_date() ? from.date_value() : 0, last = upto.is_date() ? upto.date_value() : 0;
    auto row = [&](const Value& a, bool selected, const Value& b) {
        rt::Array r{a, Value(selected), b};
        if (series_rows) r.add(Value(*series_rows));
        return Value(r);
    };
    // shown and rows run in step: line n of the picker belongs to range row n, so both must grow
    // together.
    rt::Array rows, shown;
    auto due = core::make_table(names::tables_common::cls::POSTDUE(), {.order = names::POSTDUE::Tag::Pp_sr()});
    if (due->used()) {
        for (due->seek(Value("P"), true);
             !due->eof() && tables::accounts::field_text(*due, names::POSTDUE::Fld::PPSR()) == "P"; due->skip(1)) {
            const Value day = due->get(names::POSTDUE::Fld::PPDATE());
            const int32_t d = day.is_date() ? day.date_value() : 0;
            if (d >= first && d <= last) continue;
            shown.add(Value(
                rt::Array{Value(std::string(7, ' ') + rt::dtoc(d, rt::settings().date_format) + std::string(8, ' '))}));
            rows.add(row(day, false, day));
        }
        due->CLOSE();
    }
    const Value chosen = row(from, true, upto);
    if (!rows.empty() &&
        core::ui().yes_no_box(question_owner, question_caption, "Do You Want To Post Pending Dates Also ?") &&
        core::ui().select_rows(picker_owner, shown, rows, "Pending Posting Dates", 10, 30)) {
        rows.add(chosen);
        return rows;
    }
    return rt::Array{chosen};
}

rt::Array ranges_with_pending(const Value& from, const Value& upto, const Value& picker_owner) {
    return ranges_with_pending(from, upto, picker_owner, nullptr, GOMAINWINDOW,
                               "Posting of other dates are pending...");
}

}  // namespace accounts

namespace accounts {

namespace {

DateRangeAsk g_date_range = nullptr;
SeriesRangeAsk g_series_range = nullptr;

}  // namespace

// Replaces both pointers at once; a null one makes its question answer an empty list, with from
// and upto left as they were.
void set_range_windows(DateRangeAsk date_range, SeriesRangeAsk series_range) {
    g_date_range = date_range;
    g_series_range = series_range;
}

rt::Array ask_date_range(Value& from, Value& upto, const Value& position, const Value& caption) {
    return g_date_range ? g_date_range(from, upto, position, caption) : rt::Array();
}

rt::Array ask_series_range(Value& from, Value& upto, const Value& position, const Value& caption,
                           const Value& no_owner) {
    return g_series_range ? g_series_range(from, upto, position, caption, no_owner) : rt::Array();
}

}  // namespace accounts
