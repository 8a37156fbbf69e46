/*
 * Connects ledger posting to its windows without making the lower layers depend on them. The local
 * functions each open one dialog or browser, and register_classes hands them as callbacks to the
 * accounts and tables code, which calls them when it needs a date range, a voucher review, a
 * lookup class or a drill-down. The windows are created through the runtime by class symbol, so
 * the classes have to be registered before a callback runs.
 */
#include "accounts/windows/register.h"

#include <mutex>

#include "accounts/lookups.h"
#include "accounts/notevoucher.h"
#include "accounts/postingrange.h"
#include "accounts/register.h"
#include "accounts/windows/bank/balvalid.h"
#include "accounts/windows/masters/names.cls.h"
#include "accounts/windows/masters/openingbills.names.h"
#include "accounts/windows/names.cls.h"
#include "accounts/windows/postings/histupdate.h"
#include "accounts/windows/postings/purchaseposting.h"
#include "accounts/windows/rangewindow.h"
#include "accounts/windows/vouchers/names.cls.h"
#include "accounts/windows/vouchers/voucherlines.h"
#include "core/dbfserver.h"
#include "core/names.msg.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "declared_classes/accounts_windows.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/drilldown.h"
#include "tables/accounts/ledger.names.h"
#include "tables/kit/values.h"
#include "trade/windows/register.h"
#include "ui/lookups/codeamount.h"
#include "ui/lookups/names.cls.h"
#include "ui/window/table.names.h"
#include "util/context.h"

using rt::Value;

namespace accounts_windows {

namespace {

// Backs accounts::set_range_windows for the case without series; from and upto are passed by
// reference, so the dates chosen in the window reach the caller.
rt::Array date_range(Value& from, Value& upto, const Value& position, const Value& caption) {
    auto window = rt::ref_cast<CPOSTINGRANGEWINDOW>(rt::create(names::accounts_windows::cls::CPOSTINGRANGEWINDOW()));
    return window->show_ranges(from, upto, position, caption);
}

rt::Array series_range(Value& from, Value& upto, const Value& position, const Value& caption, const Value& no_owner) {
    auto window = rt::ref_cast<POSTINGRANGEWINDOW>(rt::create(names::accounts_windows::cls::POSTINGRANGEWINDOW()));
    return window->show_ranges(from, upto, position, caption, no_owner);
}

// The browser takes the account as its fourth argument; the two NILs only hold the places before
// it.
void opening_bills(const Value& account) {
    Value bills(rt::create(names::accounts_windows_masters::cls::BILLBYBILLOPBALBROWSER(),
                           {GOMAINWINDOW, Value(), Value(), account}));
    rt::send(bills, gui::msg::SHOW());
}

// Opens the voucher that the ledger's current row belongs to. The row's series and number, joined
// in that order, form the key sought in the voucher browser.
void voucher_list(core::TableOf<GRLEDGER>& ledger, const Value& window) {
    const std::string series = tables::field_text(ledger, names::GRLEDGER::Fld::GLVTSERIES());
    const std::string number = tables::field_text(ledger, names::GRLEDGER::Fld::GLVHNO());
    Value list(rt::create(names::accounts_windows_vouchers::cls::VOUCHERBROWSER(), {GOMAINWINDOW}));
    if (rt::is_true(rt::send(list, dbf::msg::SEEK(), {Value(series + number)}))) {
        // The new list takes over the caller's origin before it is shown; without a window it
        // keeps its own.
        if (window.is_object()) rt::assign(list, gui::msg::ORIGIN(), rt::access(window, gui::msg::ORIGIN()));
        rt::send(list, gui::msg::SHOWINCENTER());
        // Set before TBVIEW is sent, so that the flag is already on when the view opens.
        rt::assign(list, names::ui::TBTABLE::Msg::QUERYFLAG(), Value(true));
        rt::send(list, names::core::msg::TBVIEW());
    } else {
        // The browser was created just to do the seek, so a miss has to close it before the
        // message appears.
        rt::send(list, names::BILLBYBILLOPBALBROWSER::Msg::TBEXIT());
        core::ui().info_box(GOMAINWINDOW, "Edit", "Can not edit");
    }
}

// The review reads the voucher's lines from the general ledger and the accounts'
// names from the chart.
constexpr ui::EDITCODEAMTARRAY::LedgerFields kReviewedLedger{
    &names::GRLEDGER::Fld::GLVTSERIES, &names::GRLEDGER::Fld::GLVHNO,   &names::GRLEDGER::Fld::GLISNO,
    &names::GRLEDGER::Fld::GLAMOUNT,   &names::GRLEDGER::Fld::GLACISNO, &names::ACCOUNT::Fld::ACNAME};

bool review_voucher(const accounts::VoucherReview& r) {
    rt::Ref<rt::Object> made = rt::create(names::ui_lookups::cls::EDITCODEAMTARRAY(), {GOMAINWINDOW});
    // The cast is to a reference, so an object of another class would raise std::bad_cast instead
    // of giving a null pointer.
    auto& dialog = dynamic_cast<ui::EDITCODEAMTARRAY&>(*made);
    return rt::is_true(dialog.SHOW(
        {Value(), Value(r.series), r.number, r.date, Value(r.codes), Value(r.amounts), Value(r.show_stored)},
        kReviewedLedger));
}

// The framework's lookup edit each kind of the reports' rows stands for.
Value lookup_class(accounts::AccountLookup lookup) {
    using L = accounts::AccountLookup;
    switch (lookup) {
        case L::AccountCode:
            return Value(names::ui_lookups::cls::EACCOUNTCODESLE());
        case L::AccountName:
            return Value(names::ui_lookups::cls::EACCOUNTNAMESLE());
        case L::ScheduleName:
            return Value(names::ui_lookups::cls::ESCHEDULENAMESLE());
    }
    // Reached only by a value outside the three cases; the caller then gets NIL instead of a class
    // symbol.
    return Value();
}

}  // namespace

void register_classes() {
    static std::once_flag once;
    // Later calls return without doing anything, so callers may overlap. If a step throws, the
    // flag stays unset and the next call runs the whole list again.
    std::call_once(once, [] {
        trade_windows::register_classes();
        accounts::register_classes();
        declared_classes::register_accounts_windows();
        // The callbacks go in after the class registrations above, because they create their
        // windows by class symbol.
        accounts::set_range_windows(&date_range, &series_range);
        accounts::set_voucher_reviewer(&review_voucher);
        accounts::set_account_lookups(&lookup_class);
        install_findings_viewer();
        install_reposting_windows();
        install_history_window();
        tables::set_drill_windows({.opening_bills = &opening_bills, .voucher_list = &voucher_list});
        rt::register_function("LINKADJWINDOWDISPLAY", [](rt::Args a) { return Value(LINKADJWINDOWDISPLAY(a)); });
    });
}

}  // namespace accounts_windows
