/*
 * Moves settings between parameter rows and page controls, driven by a page's table of bindings.
 * Loading takes the rows that kn_group_rows returns, finds each bound row by name and converts its
 * text by the kind the group declares; saving converts the control values the other way and hands
 * them to the declared setting. Saving writes no rows itself, so a page calls kn_group_rows
 * afterwards. KEYUP passes Escape on to the page's owner.
 */
#include "settings/pages/knpage.h"

#include "platform/gui/event.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/transform.h"
#include "settings/edconst.h"
#include "settings/pages/knpages.names.h"
#include "util/context.h"

namespace settings_pages {

rt::Value KNSETTINGSPAGE::KEYUP(gui::KEYEVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::KEYDOWN(e);
    gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_MENU)) {
        // The owner is asked whether it has CANCELKNCONST, so a page placed in another window
        // ignores Escape here.
        rt::Value owner = this->owner();
        if (owner.is_object() &&
            rt::is_method(*owner.object_value(), names::settings_pages::DEFKNCONST::Msg::CANCELKNCONST()))
            rt::send(owner, names::settings_pages::DEFKNCONST::Msg::CANCELKNCONST());
    }
    return r;
}

void KNSETTINGSPAGE::load(const rt::Array& rows, const GroupBindings& g) { load_bindings(*this, rows, g); }

void KNSETTINGSPAGE::save(const GroupBindings& g) { save_bindings(*this, g); }

namespace {

// Finds the declaration behind a binding or raises an error that names the group, row, control and
// page.
settings::DeclaredRow declared(const SETTINGSPAGE& page, const GroupBindings& g, const Binding& b) {
    std::optional<settings::DeclaredRow> d = settings::declared_row(g.group, b.row);
    if (!d)
        throw rt::Error::make(rt::EG_ARG, "SETTINGBINDING",
                              std::string(g.group) + " declares no row " + b.row + " (bound to " + b.member().name() +
                                  " of " + std::string(page.class_name().name()) + ")");
    return *d;
}

}  // namespace

// The declaration is checked before the row is looked up, so a misspelled binding fails even when
// its row is absent.
void load_bindings(const SETTINGSPAGE& page, const rt::Array& rows, const GroupBindings& g) {
    for (const Binding& b : g.bindings) {
        const settings::DeclaredRow d = declared(page, g, b);
        rt::Value row = find_row(rows, b.row);
        if (row.is_nil()) continue;
        rt::Value c = page.ctl(b.member());
        const std::string text = row_text(row);
        switch (d.kind) {
            case settings::RowKind::Logic:
                // Only the exact text T ticks the box; F or an empty text clears it.
                set_value(c, rt::Value(text == "T"));
                break;
            case settings::RowKind::Text:
                set_value(c, rt::Value(text));
                break;
            case settings::RowKind::Whole:
                // The fraction is cut off, not rounded: 12.7 gives 12.
                set_value(c, rt::Value(static_cast<int64_t>(rt::val(text).number_value())));
                break;
            case settings::RowKind::Decimal:
                set_value(c, rt::Value(rt::val(text).number_value()));
                break;
            case settings::RowKind::Date:
                set_value(c, rt::Value::date(rt::ctod(text)));
                break;
        }
    }
}

// Settings are set one by one in table order. If the third binding raises an error, the first two
// settings have already been changed.
void save_bindings(const SETTINGSPAGE& page, const GroupBindings& g) {
    for (const Binding& b : g.bindings) {
        const settings::DeclaredRow d = declared(page, g, b);
        rt::Value v = value_of(page.ctl(b.member()));
        // Accepts a number or typed text, with empty text counting as 0. It is called only for the
        // two numeric kinds.
        auto number = [&] { return v.is_number() ? v.number_value() : rt::val(rt::string_or_empty(v)).number_value(); };
        switch (d.kind) {
            case settings::RowKind::Logic:
                d.set(rt::Value(rt::is_true(v)));
                break;
            case settings::RowKind::Text:
                d.set(rt::Value(rt::string_or_empty(v)));
                break;
            case settings::RowKind::Whole:
                d.set(rt::Value(static_cast<int64_t>(number())));
                break;
            case settings::RowKind::Decimal:
                d.set(rt::Value(number()));
                break;
            case settings::RowKind::Date:
                // A control that holds no date stores date(0), so the setting still receives a
                // date value.
                d.set(v.is_date() ? v : rt::Value::date(0));
                break;
        }
    }
}

// A routine that answers no array yields an empty list, and load_bindings then leaves every
// control as it is.
rt::Array kn_group_rows(const rt::Symbol& routine, bool write) {
    rt::Value rows = rt::call_function(routine, {});
    rt::Array list = rows.is_array() ? rows.array_value() : rt::Array();
    UPDATEKNSYSPARAMETERS(list, write);
    return list;
}

}  // namespace settings_pages
