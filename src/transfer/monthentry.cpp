/*
 * Picks a month entry's field spec by the date format setting, and reduces the entry's value, a
 * date or text, to the first day of its month.
 */
#include "transfer/monthentry.h"

#include <cstdlib>
#include <string>

#include "core/dbfserver.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"

using rt::Value;

Value transfer::month_spec(const rt::Symbol& spec_class) {
    const bool whole_dates = tables::sys_text(names::SYSCONSTCLASS::Msg::EXPDATEFORMAT(), "MM/YYYY") == "DD/MM/YYYY";
    return whole_dates ? Value() : DBFSERVER::spec(spec_class);
}

int32_t transfer::month_of_entry(const Value& v) {
    if (v.is_date()) {
        if (v.date_value() == 0) return 0;
        const rt::Ymd d = rt::day_to_ymd(v.date_value());
        return rt::ymd_to_day(d.year, d.month, 1);
    }
    const std::string t = rt::alltrim(rt::string_or_empty(v));
    const size_t slash = t.find('/');
    // Only the first slash splits the text, so "12/05/2024" reads as month 12, year 5 and ends as
    // 0.
    if (slash == std::string::npos) return 0;
    const int m = std::atoi(t.substr(0, slash).c_str());
    const std::string ytext = rt::alltrim(t.substr(slash + 1));
    int y = std::atoi(ytext.c_str());
    // "05/49" gives 2049 and "05/50" gives 1950; an empty year stays 0, which the range check
    // refuses.
    if (ytext.size() <= 2 && !ytext.empty()) y += y < 50 ? 2000 : 1900;
    if (m < 1 || m > 12 || y < 1900 || y > 2999) return 0;
    return rt::ymd_to_day(y, m, 1);
}
