// The report engine's windows, made for the requests of a run
// (reports/runwindows.h).
#include "reports/runwindows.h"

#include "platform/runtime/object.h"
#include "reports/windows/graphoptions.h"
#include "reports/windows/kn/groupkind.h"
#include "reports/windows/names.cls.h"
#include "reports/windows/register.h"
#include "ui/lookups/names.cls.h"

using rt::Value;

namespace reports_windows {

namespace {

// A null reference from try_create becomes an empty Value, so a window that cannot be made reaches
// the caller as nil and has to be tested for there.
Value made(rt::Symbol cls, rt::Args args) {
    rt::Ref<rt::Object> o = rt::try_create(cls, args);
    return o ? Value(o) : Value();
}

Value text_preview(const Value& owner) { return made(names::reports_windows::cls::PREVIEWWINDOW(), {owner}); }
// The report is the fourth constructor argument; the two nil values keep it in that position.
Value grid_window(const Value& owner, const Value& report) {
    return made(names::reports_windows::cls::GRIDWINDOW(), {owner, Value(), Value(), report});
}
Value page_preview(const Value& report) { return made(names::reports_windows::cls::TBSCREEN(), {report}); }
// The device must hold an object, because object_value() is dereferenced before its class is
// looked at.
bool is_page_preview(const Value& device) {
    return rt::is_instance_of(*device.object_value(), names::reports_windows::cls::TBSCREEN());
}
Value print_options(const Value& param_window) {
    return made(names::reports_windows::cls::F2OPTIONSWINDOW(), {param_window});
}
// GRAPHWINDOW takes its arguments by position. Three nil values follow the owner, so the draw type
// arrives fifth and the two row captions arrive eleventh and twelfth; a new field has to keep this
// order.
Value chart_window(const reports::ChartRequest& c) {
    return made(names::reports_windows::cls::GRAPHWINDOW(),
                {c.owner, Value(), Value(), Value(), Value(c.draw_type), Value(c.caption), Value(c.values),
                 Value(c.rows), Value(c.captions), Value(c.unit), Value(c.row_caption1), Value(c.row_caption2)});
}

// Gives the class name of a lookup, not an object, so the caller still has to create it. The
// switch has no default: a value outside the listed cases falls through to the nil at the end.
Value group_lookup(reports::GroupLookup lookup) {
    using L = reports::GroupLookup;
    switch (lookup) {
        case L::Schedule:
            return Value(names::ui_lookups::cls::ESCHEDULENAMESLE());
        case L::CustomerSchedule:
            return Value(names::ui_lookups::cls::EREPCUSTSCHEDULENAMESLE());
        case L::SupplierSchedule:
            return Value(names::ui_lookups::cls::EREPSUPSCHEDULENAMESLE());
        case L::Station:
            return Value(names::ui_lookups::cls::ESTATIONSLE());
        case L::Area:
            return Value(names::ui_lookups::cls::EAREASLE());
        case L::Region:
            return Value(names::ui_lookups::cls::EREGIONSLE());
        case L::SalesPerson:
            return Value(names::ui_lookups::cls::ESALESPERSONSLE());
        case L::Locality:
            return Value(names::ui_lookups::cls::ELOCALITYSLE());
        case L::Msr:
            return Value(names::ui_lookups::cls::EMSRNAMESLE());
    }
    return Value();
}

}  // namespace

// Fills the engine's table of function pointers, through which it reaches these windows without
// including their classes. The table has to be set before a run asks for a window. Designated
// initializers must stay in the order in which the struct declares its members.
void install_run_windows() {
    reports::set_run_windows({.text_preview = &text_preview,
                              .grid_window = &grid_window,
                              .page_preview = &page_preview,
                              .is_page_preview = &is_page_preview,
                              .print_options = &print_options,
                              .chart_window = &chart_window,
                              .group_lookup = &group_lookup,
                              .graph_options = &show_graph_options,
                              .group_kind = &ask_group_kind});
}

}  // namespace reports_windows
