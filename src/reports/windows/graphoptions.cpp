/*
 * Turns a chart request into the rows of a parameter window, shows that window and writes the
 * answers back into the same request. The window's events go to a target object that holds a bare
 * pointer to the request, which belongs to the caller; its methods either call the request's list
 * functions or read the window's parameters. The rows must be added before DRAWPARAM and the
 * window shown after it. In the request, `taken` says that the values were read back and `chart`
 * that the Ok button asked for the chart.
 */
#include "reports/windows/graphoptions.h"

#include <string>
#include <vector>

#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "reports/tbgraph.names.h"
#include "reports/windows/graphoptions.names.h"
#include "reports/windows/names.control.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"

using rt::Value;

namespace graphoptions_cpp {

Value logic_spec(const rt::Symbol& name) {
    return Value(rt::create(names::platform_dbf::cls::LOGICFS(), {Value(name)}));
}

std::vector<core::ParamRow> option_rows(const reports::GraphOptions& ask) {
    using core::ParamKind;
    // A second caption pushes everything under the first check box down one row: the group from
    // 2.5 to 3.5, the radio buttons from 3.5 to 4.5, the push buttons from 4.5 to 5.5.
    const double b = ask.caption2 ? 1 : 0;
    std::vector<core::ParamRow> rows;
    rows.push_back({.row = 1.5,
                    .col = 2,
                    .caption = Value("Display All " + ask.caption1 + " Name"),
                    .caption_width = 20,
                    .field = names::reports_windows::control::LSHOWROWCAPTION1(),
                    .value = Value(ask.row_caption1),
                    .spec = logic_spec(names::reports_windows::control::LSHOWROWCAPTION1()),
                    .kind = ParamKind::CheckBox});
    if (ask.caption2)
        rows.push_back({.row = 2.5,
                        .col = 2,
                        .caption = Value("Display All " + *ask.caption2 + " Name"),
                        .caption_width = 20,
                        .field = names::reports_windows::control::LSHOWROWCAPTION2(),
                        .value = Value(ask.row_caption2),
                        .spec = logic_spec(names::reports_windows::control::LSHOWROWCAPTION2()),
                        .kind = ParamKind::CheckBox});
    // `code` is compared with the request's type to mark one button; a type outside the four
    // letters leaves them all unmarked.
    struct Radio {
        int col;
        const char* caption;
        int width;
        rt::Symbol field;
        const char* code;
    };
    // "Bar" gets six columns: in five its text comes a pixel short beside
    // the toolkit's radio mark.
    for (const Radio& r : {Radio{2, "Bar", 6, names::reports_windows::control::LBAR(), "B"}, Radio{8, "Column", 8, names::reports_windows::control::LCOLUMN(), "C"},
                           Radio{16, "Line", 6, names::reports_windows::control::LLINE(), "L"}, Radio{23, "Pie", 5, names::reports_windows::control::LPIE(), "P"}})
        rows.push_back({.row = b + 3.5,
                        .col = r.col,
                        .caption = Value(r.caption),
                        .caption_width = r.width,
                        .field = r.field,
                        .value = Value(ask.type == r.code),
                        .kind = ParamKind::RadioButton});
    // The group holds the chosen letter, and UPDATEPARAM reads this parameter, not the single
    // radio buttons. The letters in `extra` stand in the same order as the buttons above.
    rows.push_back({.row = b + 2.5,
                    .col = 1,
                    .caption = Value("Graph Type"),
                    .caption_width = 10,
                    .field = names::TBGRAPH::Msg::GRAPHOPT(),
                    .field_width = 19,
                    .value = Value(ask.type),
                    .spec = Value(rt::create(names::platform_dbf::cls::STRINGFS(), {Value("GRAPHOPT"), Value(1)})),
                    .kind = ParamKind::RadioGroup,
                    .extra = Value(rt::Array{Value("B"), Value("C"), Value("L"), Value("P")}),
                    .extra_lines = 1});
    // Each push button starts where the one before it ends: 1 + 8 = 9, 9 + 10 = 19, 19 + 5 = 24.
    rows.push_back({.row = b + 4.5,
                    .col = 1,
                    .caption = Value("&Values"),
                    .caption_width = 8,
                    .field = ::names::GRAPHOPTIONS::Msg::SELECTVALUES(),
                    .kind = ParamKind::PushButton});
    rows.push_back({.row = b + 4.5,
                    .col = 9,
                    .caption = Value("&" + ask.records),
                    .caption_width = 10,
                    .field = ::names::GRAPHOPTIONS::Msg::SELECTRECORD(),
                    .kind = ParamKind::PushButton});
    rows.push_back({.row = b + 4.5,
                    .col = 19,
                    .caption = Value("&Ok"),
                    .caption_width = 5,
                    .field = ::names::GRAPHOPTIONS::Msg::PBOK(),
                    .kind = ParamKind::PushButton});
    rows.push_back({.row = b + 4.5,
                    .col = 24,
                    .caption = Value("&Exit"),
                    .caption_width = 6,
                    .field = ::names::GRAPHOPTIONS::Msg::PBDESTROY(),
                    .kind = ParamKind::PushButton});
    return rows;
}

void close(const Value& window) {
    if (window.is_object()) rt::try_send(window, gui::msg::DESTROY());
}

}  // namespace graphoptions_cpp

using namespace graphoptions_cpp;

bool GRAPHOPTIONS::SELECTVALUES(const Value&) {
    if (ask_ && ask_->choose_values) ask_->choose_values();
    return true;
}

bool GRAPHOPTIONS::SELECTRECORD(const Value&) {
    if (ask_ && ask_->choose_records) ask_->choose_records();
    return true;
}

// Without a request, or with something that is not a window, nothing is read and `taken` stays as
// it was. A type that is not a string leaves the request's own type standing. The second flag is
// read only with a second caption, since otherwise option_rows made no such row.
bool GRAPHOPTIONS::UPDATEPARAM(const Value& window) {
    if (!ask_ || !window.is_object()) return true;
    auto param = [&](const rt::Symbol& name) {
        return rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(name)});
    };
    const Value type = param(names::TBGRAPH::Msg::GRAPHOPT());
    if (type.is_string()) ask_->type = rt::string_or_empty(type);
    ask_->row_caption1 = rt::is_true(param(names::reports_windows::control::LSHOWROWCAPTION1()));
    if (ask_->caption2) ask_->row_caption2 = rt::is_true(param(names::reports_windows::control::LSHOWROWCAPTION2()));
    ask_->taken = true;
    return true;
}

bool GRAPHOPTIONS::PBOK(const Value& window) {
    // Keeps this object alive to the end of the call, even if closing the window drops other
    // references to it.
    rt::Ref<GRAPHOPTIONS> keep(this);
    UPDATEPARAM(window);
    if (ask_) ask_->chart = true;
    close(window);
    return true;
}

// Closes without reading anything back, so the request keeps whatever an earlier event wrote in
// it.
bool GRAPHOPTIONS::PBDESTROY(const Value& window) {
    close(window);
    return false;
}

const rt::Class& GRAPHOPTIONS::static_class() {
    static const rt::Class& c = rt::ClassDef<GRAPHOPTIONS>("GRAPHOPTIONS").declared().build();
    return c;
}

namespace reports_windows {

void show_graph_options(reports::GraphOptions& ask) {
    rt::Ref<GRAPHOPTIONS> target(new GRAPHOPTIONS(ask));
    const Value window(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {ask.owner}));
    if (ask.window) ask.window(window);
    core::add_param_rows(window, option_rows(ask));
    rt::send(window, names::core::msg::DRAWPARAM(),
             {Value("Graph Options"), gui::make_point({0, 0}), Value(target), Value(false), Value()});
    rt::send(window, gui::msg::SHOW());
    // From here on the target's methods find a null request, so an event that arrives after the
    // return cannot write into the caller's object.
    target->let_go();
    // The empty value tells the request's callback that the window it was given before is no
    // longer to be used.
    if (ask.window) ask.window(Value());
}

}  // namespace reports_windows
