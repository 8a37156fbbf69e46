// Helpers that shape one value for print: an all-zero test, a left pad
// with a placeholder for empty values, a count rounded to whole units and
// an expiry date in its short forms.
#include <cmath>
#include <string>

#include "formats/functions/valuefunctions.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/kit/events.h"
#include "tables/kit/settings.h"
#include "tables/kit/times.h"
#include "util/words.h"

using rt::Args;
using rt::Value;

namespace formats {

Value ZEROVAL(Args a) {
    const std::string text = rt::string_or_empty(a[0]);
    for (char c : text) {
        if (rt::val(std::string(1, c)).as_number() != 0) return Value(false);
        tables::let_window_events_run();
    }
    return Value(true);
}

Value EPADL(Args a) {
    const Value shown = !a[0].is_empty() ? a[0] : a[2].is_nil() ? Value("-") : a[2];
    const int64_t width = a[1].is_number() ? a[1].as_int() : 0;
    return Value(rt::padl(rt::pad_text(shown, "EPADL"), width));
}

Value ADVINT(Args a) {
    double n = a[0].as_number("ADVINT");
    if (DECPART(Value(n)).as_number() > 0.5) n += 1;
    return Value(static_cast<int64_t>(std::trunc(n)));
}

Value EXPIRYPRINT(Args a) {
    Value style = a[1];
    if (style.is_nil()) {
        style = Value(1);
        rt::store(a, 1, style);
    }
    const bool short_month = style.is_number() && style.number_value() == 1;
    const int32_t day = rt::date_or_zero(a[0]);
    if (day == 0 || !tables::sys_flag(names::SYSCONSTCLASS::Msg::USEEXPIRY()))
        return Value(rt::space(short_month ? 6 : 5));
    // Month and two-digit year of the date's dd/mm/yy text.
    const std::string month_year = tables::month_year2(a[0]);
    if (short_month)
        return Value(rt::left(rt::month_name(rt::day_to_ymd(day).month), 3) + " " + rt::right(month_year, 2));
    return Value(month_year);
}

}  // namespace formats
