#include "accounts/windows/register.h"

#include <mutex>

#include "accounts/postingrange.h"
#include "accounts/register.h"
#include "accounts/windows/bank/balvalid.h"
#include "accounts/windows/postings/histupdate.h"
#include "accounts/windows/postings/purchaseposting.h"
#include "accounts/windows/rangewindow.h"
#include "accounts/windows/vouchers/voucherlines.h"
#include "declared_classes/accounts_windows.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "trade/windows/register.h"

using rt::Value;

namespace accounts_windows {

namespace {

rt::Array date_range(Value& from, Value& upto, const Value& position, const Value& caption) {
    auto window = rt::ref_cast<CPOSTINGRANGEWINDOW>(rt::create("CPOSTINGRANGEWINDOW"_sym));
    return window->show_ranges(from, upto, position, caption);
}

rt::Array series_range(Value& from, Value& upto, const Value& position, const Value& caption, const Value& no_owner) {
    auto window = rt::ref_cast<POSTINGRANGEWINDOW>(rt::create("POSTINGRANGEWINDOW"_sym));
    return window->show_ranges(from, upto, position, caption, no_owner);
}

}  // namespace

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        trade_windows::register_classes();
        accounts::register_classes();
        declared_classes::register_accounts_windows();
        accounts::set_range_windows(&date_range, &series_range);
        install_findings_viewer();
        install_reposting_windows();
        install_history_window();
        rt::register_function("LINKADJWINDOWDISPLAY", [](rt::Args a) { return Value(LINKADJWINDOWDISPLAY(a)); });
    });
}

}  // namespace accounts_windows
