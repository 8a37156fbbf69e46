// The report windows a run opens, which live above the engine in the report
// windows library: the text preview, the grid report window, the page
// preview, the print options and the chart window. The engine hands each
// its request; the report windows install their makers when they register
// (reports_windows::register_classes). Without them every maker answers NIL
// and the run goes on without the window (the scheduled mailing, the
// engine's tests).
#pragma once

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

}  // namespace reports
