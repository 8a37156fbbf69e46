#include "settings/pages/knpage.h"

#include "platform/gui/event.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/transform.h"
#include "settings/edconst.h"
#include "util/context.h"

namespace settings_pages {

rt::Value KNSETTINGSPAGE::KEYUP(gui::KEYEVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::KEYDOWN(e);
    gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_MENU)) {
        rt::Value owner = this->owner();
        if (owner.is_object() && rt::is_method(*owner.object_value(), "CANCELKNCONST"_sym))
            rt::send(owner, "CANCELKNCONST"_sym);
    }
    return r;
}

void KNSETTINGSPAGE::load(const rt::Array& rows, std::span<const Binding> bindings) {
    load_bindings(*this, rows, bindings);
}

rt::Value KNSETTINGSPAGE::value_for(const Binding& b) const { return bound_value(*this, b); }

void KNSETTINGSPAGE::save(std::span<const Binding> bindings) { save_bindings(*this, bindings); }

void load_bindings(const SETTINGSPAGE& page, const rt::Array& rows, std::span<const Binding> bindings) {
    for (const Binding& b : bindings) {
        rt::Value row = find_row(rows, b.row);
        if (row.is_nil()) continue;
        rt::Value c = page.ctl(rt::Symbol(b.member));
        const std::string text = row_text(row);
        switch (b.bind) {
            case Bind::Tick:
                set_value(c, rt::Value(text == "T"));
                break;
            case Bind::Text:
                set_value(c, rt::Value(text));
                break;
            case Bind::Whole:
                set_value(c, rt::Value(static_cast<int64_t>(rt::val(text).number_value())));
                break;
            case Bind::Float:
                set_value(c, rt::Value(rt::val(text).number_value()));
                break;
            case Bind::Date:
                set_value(c, rt::Value::date(rt::ctod(text)));
                break;
        }
    }
}

rt::Value bound_value(const SETTINGSPAGE& page, const Binding& b) {
    rt::Value v = value_of(page.ctl(rt::Symbol(b.member)));
    auto number = [&] { return v.is_number() ? v.number_value() : rt::val(rt::string_or_empty(v)).number_value(); };
    switch (b.bind) {
        case Bind::Tick:
            return rt::Value(rt::is_true(v));
        case Bind::Text:
            return rt::Value(rt::string_or_empty(v));
        case Bind::Whole:
            return rt::Value(static_cast<int64_t>(number()));
        case Bind::Float:
            return rt::Value(number());
        case Bind::Date:
            return v.is_date() ? v : rt::Value::date(0);
    }
    return v;
}

void save_bindings(const SETTINGSPAGE& page, std::span<const Binding> bindings) {
    for (const Binding& b : bindings) {
        rt::Value target = b.global ? GOGLOBALCONST : GOSYSCONST;
        if (target.is_object()) rt::assign(target, rt::Symbol(b.setting), bound_value(page, b));
    }
}

rt::Array kn_group_rows(const char* routine, bool write) {
    rt::Value rows = rt::call_function(rt::Symbol(routine), {});
    rt::Array list = rows.is_array() ? rows.array_value() : rt::Array();
    UPDATEKNSYSPARAMETERS(list, write);
    return list;
}

}  // namespace settings_pages
