/*
 * Turns row descriptions into ADDPARAM messages and drives a parameter window from making to
 * showing. The window makers and control classes are reached through one shared set of function
 * pointers, so set_param_controls must run before a window can be made. Without it the makers
 * return NIL and show_param_dialog stops early.
 */
#include "core/paramrows.h"

#include "core/names.cls.h"
#include "core/names.control.h"
#include "core/names.msg.h"
#include "platform/gui/messages.h"
#include "platform/runtime/object.h"

namespace core {

namespace paramrows_cpp {

ParamControls controls{};

rt::Value kind_value(ParamKind k) {
    if (k == ParamKind::Default || !controls.kind) return rt::Value();
    return controls.kind(k);
}

rt::Value actual_value(const ParamRow& r) {
    // For an editor other than Own, the row's actual is ignored, even when no editor function is
    // installed and the result is NIL.
    if (r.editor == ParamEditor::Own) return r.actual.value;
    return controls.editor ? controls.editor(r.editor) : rt::Value();
}

// Tests presence, not value: a caption width of 0 is sent as 0, and only an unset one as NIL.
template <class T>
rt::Value number_or_nil(const std::optional<T>& n) {
    return n ? rt::Value(*n) : rt::Value();
}

}  // namespace paramrows_cpp

// Replaces the whole set, so a pointer left out of c becomes null even if it was installed before.
void set_param_controls(ParamControls c) { paramrows_cpp::controls = c; }

rt::Value make_param_window(const rt::Value& owner, bool modeless) {
    auto* const maker = modeless ? paramrows_cpp::controls.data_window : paramrows_cpp::controls.dialog;
    return maker ? maker(owner) : rt::Value();
}

rt::Value show_param_dialog(const ParamDialog& d) {
    const rt::Value w = make_param_window(d.owner, d.modeless);
    // Leaves before either callback, so made and drawn are not called when there is no window.
    if (!w.is_object()) return rt::Value();
    if (d.made) d.made(w);
    add_param_rows(w, d.rows);
    rt::send(w, names::core::msg::DRAWPARAM(), rt::Args(d.draw.data(), d.draw.size()));
    if (d.drawn) d.drawn(w);
    return rt::send(w, gui::msg::SHOW());
}

// ADDPARAM reads these by place, so the order must stay. A position of 0 becomes NIL, but
// extra_lines of 0 is sent as 0.
std::array<rt::Value, 14> param_args(const ParamRow& r) {
    return {paramrows_cpp::number_or_nil(r.row),
            rt::Value(r.col),
            r.caption,
            paramrows_cpp::number_or_nil(r.caption_width),
            r.field.value,
            rt::Value(r.field_width),
            r.value,
            r.spec,
            paramrows_cpp::kind_value(r.kind),
            r.extra,
            rt::Value(r.extra_lines),
            r.position > 0 ? rt::Value(r.position) : rt::Value(),
            paramrows_cpp::actual_value(r),
            r.help};
}

void add_param_rows(const rt::Value& window, std::span<const ParamRow> rows) {
    for (const ParamRow& r : rows) {
        // The local array keeps the values alive while the message is sent.
        std::array<rt::Value, 14> a = param_args(r);
        rt::send(window, names::core::msg::ADDPARAM(), rt::Args(a.data(), a.size()));
    }
}

void add_date_range_rows(const rt::Value& window, const rt::Value& from, const rt::Value& upto) {
    auto row = [](int col, const char* text, const rt::Symbol& field, const rt::Value& value) {
        return ParamRow{.row = 1,
                        .col = col,
                        .caption = rt::Value(text),
                        .field = field,
                        .field_width = 10,
                        .value = value,
                        .spec = rt::Value(rt::create(names::core::cls::VALIDREPORTDATE())),
                        .kind = ParamKind::Edit,
                        .help = rt::Value("Date Range"),
                        .editor = ParamEditor::Date};
    };
    add_param_rows(window, {row(2, "From :", names::core::control::MDATEFROM(), from),
                            row(20, "UpTo :", names::core::control::MDATEUPTO(), upto)});
}

}  // namespace core
