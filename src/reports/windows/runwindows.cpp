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

Value group_lookup(reports::GroupLookup lookup) {
    using L = reports::GroupLookup;
    switch (lookup) {
        case L::Schedule:
            return Value("ESCHEDULENAMESLE"_sym);
        case L::CustomerSchedule:
            return Value("EREPCUSTSCHEDULENAMESLE"_sym);
        case L::SupplierSchedule:
            return Value("EREPSUPSCHEDULENAMESLE"_sym);
        case L::Station:
            return Value("ESTATIONSLE"_sym);
        case L::Area:
            return Value("EAREASLE"_sym);
        case L::Region:
            return Value("EREGIONSLE"_sym);
        case L::SalesPerson:
            return Value("ESALESPERSONSLE"_sym);
        case L::Locality:
            return Value("ELOCALITYSLE"_sym);
        case L::Msr:
            return Value("EMSRNAMESLE"_sym);
    }
    return Value();
}

}  // namespace

void install_run_windows() {
    reports::set_run_windows({.text_preview = &text_preview,
                              .grid_window = &grid_window,
                              .page_preview = &page_preview,
                              .is_page_preview = &is_page_preview,
                              .print_options = &print_options,
                              .chart_window = &chart_window,
                              .group_lookup = &group_lookup});
}

}  // namespace reports_windows
