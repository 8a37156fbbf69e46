/*
 * Passes each window request of the engine to the function installed for it in one shared table,
 * run_windows. The pointer is tested on every call, so an uninstalled window gives nil or false,
 * or leaves the request as it came.
 */
#include "reports/runwindows.h"

namespace reports {

namespace {
RunWindows run_windows;
}

// Replaces the whole table: a pointer left null in windows removes the one installed before.
void set_run_windows(const RunWindows& windows) { run_windows = windows; }

rt::Value text_preview(const rt::Value& owner) {
    return run_windows.text_preview ? run_windows.text_preview(owner) : rt::Value();
}
rt::Value grid_window(const rt::Value& owner, const rt::Value& report) {
    return run_windows.grid_window ? run_windows.grid_window(owner, report) : rt::Value();
}
rt::Value page_preview(const rt::Value& report) {
    return run_windows.page_preview ? run_windows.page_preview(report) : rt::Value();
}
// A value that is no object answers false without reaching the installed test.
bool is_page_preview(const rt::Value& device) {
    return run_windows.is_page_preview && device.is_object() && run_windows.is_page_preview(device);
}
rt::Value print_options(const rt::Value& param_window) {
    return run_windows.print_options ? run_windows.print_options(param_window) : rt::Value();
}
rt::Value chart_window(const ChartRequest& chart) {
    return run_windows.chart_window ? run_windows.chart_window(chart) : rt::Value();
}

rt::Value group_lookup(GroupLookup lookup) {
    return run_windows.group_lookup ? run_windows.group_lookup(lookup) : rt::Value();
}

void graph_options(GraphOptions& ask) {
    if (run_windows.graph_options) run_windows.graph_options(ask);
}
void group_kind(GroupKindQuestion& ask) {
    if (run_windows.group_kind) run_windows.group_kind(ask);
}

}  // namespace reports
