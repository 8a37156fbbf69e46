#include "accounts/repostperiod.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "tables/tablekit.h"
#include "util/context.h"

using rt::Value;

namespace accounts {

Value first_open_day() {
    const Value today = util::setting_of(GOGLOBALCONST, "CURRENTDATE"_sym, Value::date(rt::today()));
    const Value lock = util::setting_of(GOGLOBALCONST, "LOCKDATE"_sym, Value::empty_date());
    return Value::date(std::max(rt::date_or_zero(today), rt::date_or_zero(lock) + 1));
}

void add_period_rows(const Value& window, const Value& from, const Value& upto, int upto_column) {
    auto row = [&](std::vector<Value> r) {
        r.resize(14);
        rt::send(window, "ADDPARAM"_sym, rt::Args(r.data(), r.size()));
    };
    row({Value(1), Value(2), Value("Date From "), Value(10), Value("IDATE"_sym), Value(10), from});
    row({Value(1), Value(upto_column), Value("UpTo      "), Value(5), Value("LDATE"_sym), Value(10), upto});
    if (tables::sys_flag("MULTISERIES"_sym))
        row({Value(2), Value(2), Value("&Series..."), Value(11), Value("PBSERIES"_sym), Value(0), Value(), Value(),
             Value("TBPUSHBUTTON"_sym)});
}

}  // namespace accounts
