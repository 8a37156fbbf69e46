/*
 * Collects chart rows, lets the user tick which series and records to draw, and passes the ticked
 * part to the chart window if it fits the chart type. INIT sets the series that ADDDATAINGRAPH
 * fits each row to; SHOW builds the choice lists and runs the options request, which can call back
 * into the two selection methods before SHOWGRAPHWINDOW reads the result. The choice lists match
 * the data by position: entry i of AROWCHOICES belongs to row i of ADATAROWS, and entry j of
 * AVALUECHOICES to value j of a row. Lists count from 1.
 */
#include "reports/tbgraph.h"

#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "reports/names.value.h"
#include "reports/pages/pageblocks.names.h"
#include "reports/runwindows.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace {

// The front end's limits.
constexpr size_t kMaxItems = 250;
constexpr size_t kMaxPieItems = 20;

Value entry(const Value& a, const Value& b) { return Value(rt::Array{a, b}); }

// An entry that is not an array counts as unticked.
bool ticked(const rt::Array& list, size_t i) {
    const Value e = list.get(i);
    return e.is_array() && rt::is_true(e.array_value().get(2));
}

// A copy of a list of two-element entries, each entry copied too.
rt::Array copy_entries(const rt::Array& list) { return list.clone(); }

}  // namespace

namespace reports {

// The entries are cloned, so a change to the result does not reach the choice list. An empty list
// gets the same message as one with nothing ticked.
rt::Array REMOVE_UNSELECTED(const rt::Array& list) {
    rt::Array out;
    for (size_t i = 1; i <= list.size(); ++i)
        if (ticked(list, i)) out.add(Value(list.get(i).array_value().clone()));
    if (out.empty()) util::ui().info_box(GOMAINWINDOW, "Message", "No item Selected.");
    return out;
}

rt::Symbol chart_type_of(const std::string& code) {
    if (code == "C") return names::reports::value::DRAWCOLUMN();
    if (code == "B") return names::reports::value::DRAWBAR();
    if (code == "L") return names::TBREPORTHZLINE::Msg::DRAWLINE();
    return names::reports::value::DRAWPIE();
}

}  // namespace reports

std::string TBGRAPH::caption_name(size_t i) const { return rt::string_or_text(ACAPTIONNAMES.get(i)); }

Value TBGRAPH::INIT(rt::Args a) {
    OGRAPHOWNER = a[0];
    CGRAPHCAPTION = a.has(1) ? rt::string_or_text(a[1]) : "Graph";
    AVALUENAMES = rt::Array();
    // An array is taken as the list of series; any other value given becomes a single series.
    if (a[2].is_array()) AVALUENAMES = a[2].array_value();
    else if (a.has(2)) AVALUENAMES.add(Value(rt::Array{a[2]}));
    // ACAPTIONNAMES is a list in either case, and its size later decides whether a second caption
    // is offered.
    if (a[3].is_array()) ACAPTIONNAMES = a[3].array_value();
    else ACAPTIONNAMES = rt::Array{a.has(3) ? a[3] : Value("Unit")};
    CUNIT = a.has(4) ? rt::string_or_text(a[4]) : "Unit";
    GRAPHOPT = "C";
    SYMDRAWTYPE = names::reports::value::DRAWCOLUMN();
    LSHOWROWCAPTION1 = LSHOWROWCAPTION2 = true;
    return Value();
}

// Every stored row holds exactly one value per series, which lets later code pair values and
// series by index.
Value TBGRAPH::ADDDATAINGRAPH(rt::Args a) {
    Value captions = a[0].is_array() ? a[0] : Value(rt::Array{a[0]});
    const size_t series = AVALUENAMES.size();
    if (a[1].is_array()) {
        rt::Array values = a[1].array_value();
        if (values.size() != series) {
            // The resize works on a clone, so the caller's array keeps its length. With two
            // series, {1, 2, 3} is stored as {1, 2} and {4} as {4, NIL}.
            values = values.clone();
            values.resize(series);
        }
        ADATAROWS.add(entry(captions, Value(values)));
    } else if (series == 1) {
        ADATAROWS.add(entry(captions, Value(rt::Array{a[1]})));
    }
    return Value();
}

// Only the first row is looked at, since ADDDATAINGRAPH gives the rows equal lengths. The result
// is true even after the error box.
Value TBGRAPH::SHOW(rt::Args) {
    const Value first = ADATAROWS.get(1);
    const Value values = first.is_array() ? first.array_value().get(2) : Value();
    if (ADATAROWS.empty() || !values.is_array() || values.array_value().empty()) {
        util::ui().error_box(OGRAPHOWNER, "Graph is not possible for this data.");
        return Value(true);
    }
    // The list is built only while empty, so ticks from an earlier SHOW survive. Captions {"JAN",
    // "08"} give the text "JAN,08", and each record starts ticked.
    if (AROWCHOICES.empty())
        for (const Value& row : ADATAROWS) {
            rt::Array caps = row.array_value().get(1).array_value();
            std::string text = rt::string_or_text(caps.get(1));
            if (caps.size() >= 2) text += "," + rt::string_or_text(caps.get(2));
            AROWCHOICES.add(entry(Value(text), Value(true)));
        }
    // A copy, so unticking a series leaves AVALUENAMES as the caller gave it.
    if (AVALUECHOICES.empty()) AVALUECHOICES = copy_entries(AVALUENAMES);
    SHOWGRAPHOPTIONWIN({});
    return Value(true);
}

Value TBGRAPH::SHOWGRAPHOPTIONWIN(rt::Args) {
    // The callbacks below capture a bare this, so the reference holds the object until the request
    // has returned.
    rt::Ref<TBGRAPH> keep(this);
    reports::GraphOptions ask{.owner = OGRAPHOWNER,
                              .caption1 = caption_name(1),
                              .records = ACAPTIONNAMES.get(1).is_nil() ? std::string("Rows") : caption_name(1),
                              .type = GRAPHOPT,
                              .row_caption1 = LSHOWROWCAPTION1,
                              .row_caption2 = LSHOWROWCAPTION2,
                              .choose_values = [this] { SELECTVALUES({}); },
                              .choose_records = [this] { SELECTRECORD({}); },
                              .window = [this](const Value& w) { PARAMWINDOW = w; }};
    // With one caption name caption2 stays unset, and the test after the request then leaves
    // LSHOWROWCAPTION2 alone.
    if (ACAPTIONNAMES.size() >= 2) ask.caption2 = caption_name(2);
    // No window in a program without windows (headless runs): nothing taken.
    reports::graph_options(ask);
    // taken and chart are separate answers: the first stores the settings, the second opens the
    // chart. The settings are stored first because SHOWGRAPHWINDOW reads them from the members.
    if (ask.taken) {
        GRAPHOPT = ask.type;
        LSHOWROWCAPTION1 = ask.row_caption1;
        if (ask.caption2) LSHOWROWCAPTION2 = ask.row_caption2;
        // The limits and the chart go by SYMDRAWTYPE, not GRAPHOPT, so the two have to change
        // together.
        SYMDRAWTYPE = reports::chart_type_of(GRAPHOPT);
    }
    if (ask.chart) SHOWGRAPHWINDOW({});
    return Value(this);
}

Value TBGRAPH::SELECTVALUES(rt::Args) {
    rt::Array list = copy_entries(AVALUECHOICES);
    util::ui().select_rows(PARAMWINDOW, list, list, "Select values.", 5, 2);
    AVALUECHOICES = list;
    return Value(true);
}

Value TBGRAPH::SELECTRECORD(rt::Args) {
    rt::Array list = copy_entries(AROWCHOICES);
    std::string caption = "Select " + caption_name(1);
    if (ACAPTIONNAMES.size() >= 2) caption += " " + caption_name(2) + " Wise";
    const Value first = AROWCHOICES.get(1);
    // The width comes from the first record's text alone: "JAN,08" has 6 characters and gives 11.
    const int width =
        static_cast<int>(first.is_array() ? rt::string_or_text(first.array_value().get(1)).size() : 0) + 5;
    util::ui().select_rows(PARAMWINDOW, list, list, caption, 5, width);
    AROWCHOICES = list;
    return Value(true);
}

Value TBGRAPH::SHOWGRAPHWINDOW(rt::Args a) {
    // If no value is ticked the second test is skipped, so the user sees one message rather than
    // two.
    if (reports::REMOVE_UNSELECTED(AVALUECHOICES).empty() || reports::REMOVE_UNSELECTED(AROWCHOICES).empty())
        return Value(false);
    // The selection is rebuilt on each call and before the limits are tested, so after a refusal
    // it still holds the rows that were ticked.
    ASELECTEDROWS = rt::Array();
    for (size_t i = 1; i <= ADATAROWS.size(); ++i) {
        if (!ticked(AROWCHOICES, i)) continue;
        rt::Array row = ADATAROWS.get(i).array_value();
        rt::Array values = row.get(2).array_value();
        rt::Array chosen;
        for (size_t j = 1; j <= values.size(); ++j)
            if (ticked(AVALUECHOICES, j)) chosen.add(values.get(j));
        ASELECTEDROWS.add(entry(row.get(1), Value(chosen)));
    }
    ASELECTEDVALUES = reports::REMOVE_UNSELECTED(AVALUECHOICES);
    const size_t n = ASELECTEDROWS.size();
    const size_t m = ASELECTEDVALUES.size();
    const bool pie = SYMDRAWTYPE == names::reports::value::DRAWPIE();
    // The size is records times series: 25 by 10 is 250 and passes, 26 by 10 is 260 and is
    // refused.
    if (n * m > kMaxItems) {
        util::ui().info_box(GOMAINWINDOW, "Graph", "Select less data for Graph");
        return Value(false);
    }
    if (pie && n * m > kMaxPieItems) {
        util::ui().info_box(GOMAINWINDOW, "Pie Graph", "Select less data for Graph");
        return Value(false);
    }
    if (n == 1 && SYMDRAWTYPE == names::TBREPORTHZLINE::Msg::DRAWLINE()) {
        util::ui().info_box(GOMAINWINDOW, "Line Graph", "Data not sufficient for Line Graph.");
        return Value(false);
    }
    // A pie has one ring of slices, so either the records or the series may vary, not both: 1 by 5
    // passes, 2 by 2 is refused.
    if (pie && n > 1 && m > 1) {
        util::ui().info_box(GOMAINWINDOW, "Pie Graph",
                            "Select single " + caption_name(1) + " or single Values for pie graph.");
        return Value(false);
    }
    // Only ticked values are tested. The NIL that pads a short row is not a number and passes.
    if (pie)
        for (const Value& row : ASELECTEDROWS)
            for (const Value& v : row.array_value().get(2).array_value())
                if (v.is_number() && v.number_value() < 0) {
                    util::ui().error_box(GOMAINWINDOW, "Negative data not suitable for Pie Graph.");
                    return Value(false);
                }
    const Value win = reports::chart_window({.owner = OGRAPHOWNER,
                                             .draw_type = SYMDRAWTYPE,
                                             .caption = CGRAPHCAPTION,
                                             .values = ASELECTEDVALUES,
                                             .rows = ASELECTEDROWS,
                                             .captions = ACAPTIONNAMES,
                                             .unit = CUNIT,
                                             .row_caption1 = LSHOWROWCAPTION1,
                                             .row_caption2 = LSHOWROWCAPTION2});
    // Without a window object there is nothing to send SHOW to, and the caller gets false.
    if (!win.is_object()) return Value(false);
    rt::send(win, gui::msg::SHOW(), {a[0]});
    return Value(true);
}

const rt::Class& TBGRAPH::static_class() {
    using T = TBGRAPH;
    static const rt::Class& c = rt::ClassDef<T>("TBGRAPH", rt::Object::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
