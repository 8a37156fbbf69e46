#include "accounts/histupdate.h"

#include "core/globalconst.names.h"
#include "platform/runtime/convert.h"
#include "trade/inquiry/history.h"
#include "util/context.h"

using rt::Value;

namespace accounts {

namespace histupdate_cpp {

int32_t hu_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }

}  // namespace histupdate_cpp

using namespace histupdate_cpp;

long update_sales_history(int32_t from, int32_t upto) {
    // The history engine of the inquiries writes each day whole through its
    // day journal, so that a run stopped half way counts no day twice.
    if (from <= 0 || from > upto) return 0;
    trade::HistoryUpdate u;
    u.direct = true;
    u.first = Value::date(from);
    u.last = Value::date(upto);
    // A run refused because another station is updating the history
    // counts nothing: the marker stays, and these days are counted by the
    // next run after that one.
    return trade::update_history(u).days;
}

namespace {
HistoryWindow history_window = nullptr;
}

void set_history_window(HistoryWindow show) { history_window = show; }

}  // namespace accounts

Value HISTORYWINDOW(rt::Args a) {
    if (rt::is_true(a[0])) {
        const Value from =
            a[1].is_date() ? a[1] : util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY(), Value());
        const Value upto =
            a[2].is_date() ? a[2] : util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY(), Value());
        accounts::update_sales_history(accounts::histupdate_cpp::hu_day(from), accounts::histupdate_cpp::hu_day(upto));
    } else if (accounts::history_window) {
        accounts::history_window();
    }
    return Value();
}
