#include "accounts/windows/yearrange.h"

#include <span>

#include "platform/gui/messages.h"
#include "util/context.h"

using rt::Value;

namespace accounts_windows {

Value show_year_range(YearRange r, rt::Object& self, const Value& owner, const char* caption, const Value& spec,
                      std::initializer_list<core::ParamRow> more) {
    r.from = util::setting_of(GOGLOBALCONST, "STARTFY"_sym, Value::empty_date());
    r.upto = util::setting_of(GOGLOBALCONST, "ENDFY"_sym, Value::empty_date());
    r.window = Value(rt::create("PARAMETERWINDOW"_sym, {owner}));
    core::add_param_rows(r.window, {{.row = 1,
                                     .col = 1,
                                     .caption = "Date From ",
                                     .caption_width = 10,
                                     .field = "IDATE",
                                     .field_width = 10,
                                     .value = r.from,
                                     .spec = spec},
                                    {.row = 1,
                                     .col = 23,
                                     .caption = "UpTo      ",
                                     .caption_width = 5,
                                     .field = "LDATE",
                                     .field_width = 10,
                                     .value = r.upto,
                                     .spec = spec}});
    core::add_param_rows(r.window, std::span<const core::ParamRow>(more.begin(), more.size()));
    rt::send(r.window, "DRAWPARAM"_sym, {Value(caption), Value(), Value(&self)});
    return rt::send(r.window, gui::msg::SHOW());
}

void read_year_range(YearRange r, const Value& window) {
    r.from = rt::send(window, "GETPARAMVALUE"_sym, {Value("IDATE"_sym)});
    r.upto = rt::send(window, "GETPARAMVALUE"_sym, {Value("LDATE"_sym)});
}

}  // namespace accounts_windows
