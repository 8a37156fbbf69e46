/*
 * Builds the parameter window for a run over dates and later reads the dates back from it. Both
 * functions take YearRange by value, yet its members are references, so what they assign lands in
 * the owning window's own fields. show_year_range fills in the defaults, then draws and shows the
 * window. The typed dates reach the owner when read_year_range is called; until then its fields
 * keep the financial year.
 */
#include "accounts/windows/yearrange.h"

#include <span>

#include "accounts/names.control.h"
#include "core/globalconst.names.h"
#include "core/names.msg.h"
#include "platform/gui/messages.h"
#include "trade/names.control.h"
#include "ui/core/names.control.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"

using rt::Value;

namespace accounts_windows {

Value show_year_range(YearRange r, rt::Object& self, const Value& owner, const char* caption, const Value& spec,
                      std::initializer_list<core::ParamRow> more) {
    r.from = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY(), Value::empty_date());
    r.upto = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY(), Value::empty_date());
    r.window = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {owner}));
    // The defaults have to be in r by now, because the two rows take their opening values from
    // r.from and r.upto.
    core::add_param_rows(r.window, {{.row = 1,
                                     .col = 1,
                                     .caption = "Date From ",
                                     .caption_width = 10,
                                     .field = names::accounts::control::IDATE(),
                                     .field_width = 10,
                                     .value = r.from,
                                     .spec = spec},
                                    {.row = 1,
                                     .col = 23,
                                     .caption = "UpTo      ",
                                     .caption_width = 5,
                                     .field = names::trade::control::LDATE(),
                                     .field_width = 10,
                                     .value = r.upto,
                                     .spec = spec}});
    // The caller's rows follow the date rows; with the default empty list this adds an empty span.
    core::add_param_rows(r.window, std::span<const core::ParamRow>(more.begin(), more.size()));
    // All rows must be added before this point, since the window is drawn here and shown next.
    rt::send(r.window, names::core::msg::DRAWPARAM(), {Value(caption), Value(), Value(&self)});
    return rt::send(r.window, gui::msg::SHOW());
}

void read_year_range(YearRange r, const Value& window) {
    r.from =
        rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(names::ui_core::control::IDATE())});
    r.upto =
        rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(names::trade::control::LDATE())});
}

}  // namespace accounts_windows
