// The report engine's windows, made for the requests of a run
// (reports/runwindows.h).
#include "reports/runwindows.h"

#include "platform/runtime/object.h"
#include "reports/windows/register.h"

using rt::Value;

namespace reports_windows {

namespace {

Value made(rt::Symbol cls, rt::Args args) {
    rt::Ref<rt::Object> o = rt::try_create(cls, args);
    return o ? Value(o) : Value();
}

Value text_preview(const Value& owner) { return made("PREVIEWWINDOW"_sym, {owner}); }
Value grid_window(const Value& owner, const Value& report) {
    return made("GRIDWINDOW"_sym, {owner, Value(), Value(), report});
}
Value page_preview(const Value& report) { return made("TBSCREEN"_sym, {report}); }
bool is_page_preview(const Value& device) { return rt::is_instance_of(*device.object_value(), "TBSCREEN"_sym); }
Value print_options(const Value& param_window) { return made("F2OPTIONSWINDOW"_sym, {param_window}); }
Value chart_window(const reports::ChartRequest& c) {
    return made("GRAPHWINDOW"_sym,
                {c.owner, Value(), Value(), Value(), Value(c.draw_type), Value(c.caption), Value(c.values),
                 Value(c.rows), Value(c.captions), Value(c.unit), Value(c.row_caption1), Value(c.row_caption2)});
}

}  // namespace

void install_run_windows() {
    reports::set_run_windows({.text_preview = &text_preview,
                              .grid_window = &grid_window,
                              .page_preview = &page_preview,
                              .is_page_preview = &is_page_preview,
                              .print_options = &print_options,
                              .chart_window = &chart_window});
}

}  // namespace reports_windows
