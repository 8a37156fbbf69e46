// The report windows a run opens, which live above the engine in the report
// windows library: the text preview, the grid report window, the page
// preview, the print options, the chart window and the chart's options, and
// the first edition's question of the group kind. The engine hands each its
// request; the report windows install their makers when they register
// (reports_windows::register_classes). Without them every maker answers NIL
// (a question keeps its defaults) and the run goes on without the window
// (the scheduled mailing, the engine's tests).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/value.h"

namespace reports {

// What a chart window shows: the series ticked (values) of the rows
// chosen, with their captions, drawn as draw_type over the owner.
struct ChartRequest {
    rt::Value owner{};
    rt::Symbol draw_type{};
    std::string caption{};
    rt::Array values{}, rows{}, captions{};
    std::string unit{};
    bool row_caption1 = true, row_caption2 = true;
};

// The chart front end's "Graph Options" (TBGRAPH), asked modally over the
// owner: the chart type and whether every record's caption is written on
// the chart, for records named by one caption or two. The window's
// "&Values" button and its records button choose the series and the
// records charted through the front end's own lists.
struct GraphOptions {
    rt::Value owner{};
    std::string caption1{};                 // the records' first caption name
    std::optional<std::string> caption2{};  // the second, when they have two
    std::string records{};                  // the records button's text
    // The defaults, and the choice read back from the window.
    std::string type = "C";  // "B" bar, "C" column, "L" line, "P" pie
    bool row_caption1 = true, row_caption2 = true;
    // The series and the records lists (shown over the window).
    std::function<void()> choose_values{}, choose_records{};
    // Called with the window once it is made, and with NIL once it closed.
    std::function<void(const rt::Value&)> window{};
    // The answer: `taken` once the window's values were read back ("&Ok",
    // or Alt+O, which closes the window without a chart), `chart` when
    // "&Ok" asked for the chart. Neither after "&Exit" or Escape.
    bool taken = false, chart = false;
};

// The first edition's question of the kind of group a report's customer
// (or supplier) rows pick by, asked over the owner when the settings leave
// it to the user ("UD").
struct GroupKindQuestion {
    rt::Value owner{};
    bool customers = true;
    rt::Array kinds{};        // {text, code} for each kind offered, in order
    std::string kind = "SC";  // the default, and the kind chosen after OK
};

// The lookup edits of the customer and supplier group rows of the first
// edition's reports, one for each kind of group; the schedules of customers
// and of suppliers have their own.
enum class GroupLookup {
    Schedule,
    CustomerSchedule,
    SupplierSchedule,
    Station,
    Area,
    Region,
    SalesPerson,
    Locality,
    Msr,
};

struct RunWindows {
    // The text preview of a DOS-based report or a text file over the owner
    // (CREATE(title, file, report, edit, graph) then SHOW).
    rt::Value (*text_preview)(const rt::Value& owner) = nullptr;
    // The grid report window over the report's grid rows.
    rt::Value (*grid_window)(const rt::Value& owner, const rt::Value& report) = nullptr;
    // The page preview of the report's Windows pages.
    rt::Value (*page_preview)(const rt::Value& report) = nullptr;
    // TRUE for a device that is a page preview.
    bool (*is_page_preview)(const rt::Value& device) = nullptr;
    // The report's print options dialog over its parameter window.
    rt::Value (*print_options)(const rt::Value& param_window) = nullptr;
    // The chart window (not yet shown).
    rt::Value (*chart_window)(const ChartRequest& chart) = nullptr;
    // The class of a group row's lookup edit (a parameter row's actual
    // class).
    rt::Value (*group_lookup)(GroupLookup lookup) = nullptr;
    // The chart's options window and the group kind's question, each
    // answered in its request once closed.
    void (*graph_options)(GraphOptions& ask) = nullptr;
    void (*group_kind)(GroupKindQuestion& ask) = nullptr;
};
void set_run_windows(const RunWindows& windows);

rt::Value text_preview(const rt::Value& owner);
rt::Value grid_window(const rt::Value& owner, const rt::Value& report);
rt::Value page_preview(const rt::Value& report);
bool is_page_preview(const rt::Value& device);
rt::Value print_options(const rt::Value& param_window);
rt::Value chart_window(const ChartRequest& chart);
// NIL without the report windows: the row's own edit.
rt::Value group_lookup(GroupLookup lookup);
// Without the report windows nothing is asked: the request keeps its
// defaults (no choice taken, no chart; the default kind).
void graph_options(GraphOptions& ask);
void group_kind(GroupKindQuestion& ask);

}  // namespace reports
