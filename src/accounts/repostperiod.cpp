/*
 * Works out the earliest day for a re-posting from two global settings, and passes requests for a
 * re-posting window to one function installed for the whole process.
 */
#include "accounts/repostperiod.h"

#include <algorithm>

#include "core/globalconst.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "util/context.h"

using rt::Value;

namespace accounts {

Value first_open_day() {
    const Value today =
        util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE(), Value::date(rt::today()));
    const Value lock = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LOCKDATE(), Value::empty_date());
    // Without a lock date this compares with day 1, so the working date wins; a lock on 30 June
    // gives 1 July.
    return Value::date(std::max(rt::date_or_zero(today), rt::date_or_zero(lock) + 1));
}

namespace {
RepostingWindow reposting_window = nullptr;
}

void set_reposting_window(RepostingWindow show) { reposting_window = show; }

Value show_reposting_window(RepostKind kind, const Value& letter) {
    return reposting_window ? reposting_window(kind, letter) : Value();
}

}  // namespace accounts
