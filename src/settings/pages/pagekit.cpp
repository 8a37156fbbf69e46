/*
 * Builds a settings page in two stages and carries values between stored setting rows, controls
 * and the global settings object. A page calls begin, may do its own work on the controls, and
 * then calls finish. Values come in through load_rezu_bindings, which finds the rows by name and
 * converts their text by the catalogue's kind. They go out through save_rezu_bindings, which
 * assigns GOGLOBALCONST and leaves the rows alone. The small control helpers do nothing when the
 * control is not an object, while the binding functions throw.
 */
#include "settings/pages/pagekit.h"

#include <cstdlib>

#include "core/context.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/gui/control.h"
#include "platform/gui/edit.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/rezu.h"
#include "util/context.h"
#include "util/files.h"

namespace settings_pages {

// The argument list must hold the owner and the extra value, since both are read by index.
void SETTINGSPAGE::begin(const ui::WindowDecl& w, rt::Args a) {
    PREINIT({a[0], a[1]});
    // The window has to exist before create_controls can fill it. The false makes the dialog
    // modeless, so it can live beside its host.
    gui::DIALOGWINDOW::INIT({a[0], rt::Value(w.layout), rt::Value(false)});
    ui::create_controls(*this, w);
}

void SETTINGSPAGE::finish(const ui::WindowDecl&, rt::Symbol name, std::string_view caption, rt::Args a) {
    set_caption(std::string(caption));
    set_hyperlabel(gui::make_hyperlabel(name, std::string(caption)));
    // Covers the controls present at this point, including those a page has added since begin. A
    // control first created in POSTINIT is not reached by this call.
    keep_in_proportion(*this);
    POSTINIT({a[0], a[1]});
}

void keep_in_proportion(gui::WINDOW& w) {
    // Visits direct children; those that are not a CONTROL are passed over.
    for (gui::Element* e : w.control_container()->children())
        if (auto* c = dynamic_cast<gui::CONTROL*>(e)) {
            c->owner_alignment = rt::Value(gui::kOwnerAlignProportional);
            c->forget_aligned_place();
        }
}

rt::Value SETTINGSPAGE::ctl(rt::Symbol member) const { return ui::control(const_cast<SETTINGSPAGE&>(*this), member); }

// The first match wins, and entries that are not arrays or have no string name are skipped.
// Trimming applies to the row's side alone: a row named " STOCKTIMER " matches "STOCKTIMER", but a
// blank inside the argument is never removed.
rt::Value find_row(const rt::Array& rows, std::string_view name, bool trimmed) {
    for (const rt::Value& r : rows) {
        if (!r.is_array()) continue;
        rt::Value n = r.array_value().get(1);
        if (!n.is_string()) continue;
        std::string_view s = n.string_value();
        if (trimmed ? rt::alltrim(s) == name : s == name) return r;
    }
    return rt::Value();
}

// Gives empty text for anything but an array, so the nil from find_row can be passed straight in,
// here and to the two functions below.
std::string row_text(const rt::Value& row) {
    if (!row.is_array()) return {};
    rt::Value v = row.array_value().get(4);
    return v.is_string() ? std::string(v.string_value()) : rt::string_or_empty(v);
}

double row_number(const rt::Value& row) { return rt::val(row_text(row)).number_value(); }

// An exact comparison: "t", "T " and ".T." all count as false.
bool row_is_t(const rt::Value& row) { return row_text(row) == "T"; }

rt::Value setting(rt::Symbol name) { return GOGLOBALCONST.is_object() ? rt::access(GOGLOBALCONST, name) : rt::Value(); }

// Without a settings object the value is dropped silently, just as setting() answers nil then.
void set_setting(rt::Symbol name, const rt::Value& v) {
    if (GOGLOBALCONST.is_object()) rt::assign(GOGLOBALCONST, name, v);
}

rt::Value value_of(const rt::Value& control) {
    return control.is_object() ? rt::access(control, gui::msg::VALUE()) : rt::Value();
}

void set_value(const rt::Value& control, const rt::Value& v) {
    if (control.is_object()) rt::assign(control, gui::msg::VALUE(), v);
}

bool ticked(const rt::Value& control) { return rt::is_true(value_of(control)); }

void enable(const rt::Value& control, bool on) {
    if (control.is_object()) rt::send(control, on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

void hide(const rt::Value& control) {
    if (control.is_object()) rt::send(control, gui::msg::HIDE());
}

void set_font(const rt::Value& control, const rt::Value& font) {
    if (control.is_object()) rt::assign(control, gui::msg::FONT(), font);
}

// Sets the limit on the C++ object directly, so a control that is not an EDIT is left as it is.
void set_limit(const rt::Value& control, int chars) {
    if (auto* e = control.is_object() ? dynamic_cast<gui::EDIT*>(control.object_value()) : nullptr)
        e->text_limit = chars;
}

void set_picture(const rt::Value& control, std::string_view picture) {
    if (control.is_object()) rt::assign(control, names::FIELDSPEC::Msg::PICTURE(), rt::Value(std::string(picture)));
}

// The topic hangs on the control's hyperlabel, so a control without one gets no help topic.
void set_help(const rt::Value& control, std::string_view topic) {
    if (!control.is_object()) return;
    rt::Value label = rt::access(control, gui::msg::HYPERLABEL());
    if (label.is_object()) rt::assign(label, names::HYPERLABEL::Msg::HELPCONTEXT(), rt::Value(std::string(topic)));
}

rt::Value plain_font(const char* face, int points) {
    gui::FontSpec f;
    f.face = face;
    f.point_size = points;
    return gui::make_font(f);
}

namespace {

const settings::RezuRow& declared_rezu_row(rt::Object& window, const RezuBinding& b) {
    const settings::RezuRow* r = settings::rezu_row(b.row);
    if (!r)
        throw rt::Error::make(rt::EG_ARG, "SETTINGBINDING",
                              std::string("no rezu row ") + b.row + " (bound to " + b.member().name() + " of " +
                                  std::string(window.class_name().name()) + ")");
    return *r;
}

rt::Value bound_control(rt::Object& window, const RezuBinding& b) {
    rt::Value c = ui::control(window, b.member());
    if (!c.is_object())
        throw rt::Error::make(rt::EG_ARG, "SETTINGBINDING",
                              std::string(window.class_name().name()) + " has no control " + b.member().name() +
                                  " (bound to " + b.row + ")");
    return c;
}

// Controls may hand back a number or text. Text is read up to the first character that does not
// fit a number: "12 x" gives 12 and empty text gives 0.
double number_in(const rt::Value& v) {
    return v.is_number() ? v.number_value() : std::atof(rt::string_or_empty(v).c_str());
}

}  // namespace

void load_rezu_bindings(rt::Object& window, const rt::Array& rows, std::span<const RezuBinding> bindings) {
    for (const RezuBinding& b : bindings) {
        // The row name and the control are both checked before the row is looked up, so a wrong
        // binding throws even when the list lacks that row. Bindings ahead of it have already been
        // shown.
        const settings::RezuRow& r = declared_rezu_row(window, b);
        rt::Value c = bound_control(window, b);
        rt::Value row = find_row(rows, b.row);
        if (row.is_nil()) continue;
        if (b.shown == Shown::Minutes) {
            // The cast drops part minutes: 900 seconds show as 15, and 90 show as 1.
            set_value(c, rt::Value(static_cast<int64_t>(row_number(row) / 60)));
            continue;
        }
        switch (r.kind) {
            case settings::RezuKind::Text:
                set_value(c, rt::Value(row_text(row)));
                break;
            case settings::RezuKind::Date:
                set_value(c, rt::Value::date(rt::ctod(row_text(row))));
                break;
            case settings::RezuKind::Logic:
                set_value(c, rt::Value(row_is_t(row)));
                break;
            case settings::RezuKind::Whole:
                // A fraction is cut off, not rounded: "7.9" shows as 7.
                set_value(c, rt::Value(static_cast<int64_t>(row_number(row))));
                break;
            case settings::RezuKind::Decimal:
                set_value(c, rt::Value(row_number(row)));
                break;
        }
    }
}

// Settings are assigned one binding at a time, so an error on a later binding leaves the earlier
// ones already changed.
void save_rezu_bindings(rt::Object& window, std::span<const RezuBinding> bindings) {
    for (const RezuBinding& b : bindings) {
        const settings::RezuRow& r = declared_rezu_row(window, b);
        rt::Value v = value_of(bound_control(window, b));
        if (b.shown == Shown::Minutes) {
            // Cuts to whole minutes before multiplying: 15 becomes 900, and 2.5 becomes 120, not
            // 150.
            v = rt::Value(static_cast<int64_t>(number_in(v)) * 60);
        } else {
            switch (r.kind) {
                case settings::RezuKind::Text:
                    v = rt::Value(rt::string_or_empty(v));
                    break;
                case settings::RezuKind::Date:
                    // The control's value goes to the setting unconverted.
                    break;
                case settings::RezuKind::Logic:
                    v = rt::Value(rt::is_true(v));
                    break;
                case settings::RezuKind::Whole:
                    v = rt::Value(static_cast<int64_t>(number_in(v)));
                    break;
                case settings::RezuKind::Decimal:
                    v = rt::Value(number_in(v));
                    break;
            }
        }
        set_setting(settings::rezu_setting(r), v);
    }
}

}  // namespace settings_pages
