/*
 * Builds the list of date rows a posting works through. SHOW and show_ranges put up the two-date
 * window, UPDATEPARAM hands its dates to ranges_with_pending, and the result travels back in
 * ADATERANGE, which show_ranges returns.
 */
#include "accounts/rangewindow.h"

#include "core/dbfserver.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/walks.h"
#include "util/context.h"

using rt::Value;

namespace accounts {

rt::Array ranges_with_pending(const Value& from, const Value& upto, const Value& picker_owner) {
    const int32_t first = from.is_date() ? from.date_value() : 0, last = upto.is_date() ? upto.date_value() : 0;
    rt::Array rows, shown;
    auto due = rt::ref_cast<DBFSERVER>(
        rt::create("POSTDUE"_sym, {Value(), Value(), Value(), Value(), Value("PP_SR"), Value(), Value(), Value(true)}));
    if (due->used()) {
        for (due->seek(Value("P"), true); !due->eof() && tables::accounts::field_text(*due, "PPSR"_sym) == "P";
             due->skip(1)) {
            const Value day = due->get("PPDATE"_sym);
            const int32_t d = day.is_date() ? day.date_value() : 0;
            // With 5 to 9 July chosen, a pending 7 July is passed over because the range covers
            // it, while 3 and 12 July are offered.
            if (d >= first && d <= last) continue;
            // shown and rows grow in step, so a line of the picker and its row share one index.
            // Each row starts unselected.
            shown.add(Value(
                rt::Array{Value(std::string(7, ' ') + rt::dtoc(d, rt::settings().date_format) + std::string(8, ' '))}));
            rows.add(Value(rt::Array{day, Value(false), day}));
        }
        due->CLOSE();
    }
    const Value chosen(rt::Array{from, Value(true), upto});
    // The tests run left to right: without pending rows there is no question, and after a No there
    // is no picker. Any refusal falls through to the chosen range alone.
    if (!rows.empty() &&
        core::ui().yes_no_box(GOMAINWINDOW, "Posting of other dates are pending...",
                              "Do You Want To Post Pending Dates Also ?") &&
        core::ui().select_rows(picker_owner, shown, rows, "Pending Posting Dates", 10, 30)) {
        // Added after the picker has closed, so the chosen range isn't offered there and stands
        // last.
        rows.add(chosen);
        return rows;
    }
    return rt::Array{chosen};
}

}  // namespace accounts

rt::Array CPOSTINGRANGEWINDOW::show_ranges(Value& from, Value& upto, const Value& position, const Value& caption) {
    ADATERANGE = rt::Array();
    if (!show(from, upto, position, caption, Value(true))) return rt::Array();
    return ADATERANGE;
}

Value CPOSTINGRANGEWINDOW::SHOW(rt::Args a) {
    Value from = a[0], upto = a[1];
    return Value(show_ranges(from, upto, a[2], a[3]));
}

Value CPOSTINGRANGEWINDOW::UPDATEPARAM(const Value& window) {
    // The base class goes first: a FALSE from it ends the update before any pending date is looked
    // up.
    const Value base = ui::DATERANGEWINDOW::UPDATEPARAM(window);
    if (base.is_logical() && !base.logical_value()) return base;
    ADATERANGE = accounts::ranges_with_pending(DATEFROM, DATEUPTO, window);
    return Value(true);
}

const rt::Class& CPOSTINGRANGEWINDOW::static_class() {
    using W = CPOSTINGRANGEWINDOW;
    static const rt::Class& c = rt::ClassDef<W>("CPOSTINGRANGEWINDOW", ui::DATERANGEWINDOW::static_class())
                                    .creatable()
                                    .ivar("ADATERANGE", &W::ADATERANGE)
                                    .method("SHOW", &W::SHOW)
                                    .method("UPDATEPARAM", &W::UPDATEPARAM)
                                    .build();
    return c;
}
