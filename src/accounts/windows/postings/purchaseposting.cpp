/*
 * Runs the re-posting of purchases by dates, and also chooses which window opens for each kind of
 * re-posting. The accounts code reaches show_reposting through the pointer that
 * install_reposting_windows sets; it creates the object for the kind and calls its SHOW. For
 * purchases, SHOW draws the period rows, and the window's OK leads to UPDATEPARAM, which fills a
 * PurchaseReposting and calls accounts::repost_purchases. PBOK joins at UPDATEPARAM without a
 * window.
 */
#include "accounts/windows/postings/purchaseposting.h"

#include "accounts/purchaseposting.h"
#include "accounts/repostperiod.h"
#include "accounts/serieslist.h"
#include "accounts/windows/postings/names.cls.h"
#include "accounts/windows/postings/noteposting.h"
#include "accounts/windows/postings/periodrows.h"
#include "accounts/windows/postings/salesrepost.h"
#include "core/names.msg.h"
#include "core/ui.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"
#include "trade/names.control.h"
#include "ui/core/names.control.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"

using rt::Value;

Value PURCHPOST::SHOW(const Value& letter) {
    LDIRECTFLAG = false;
    // A nil, non-string or empty letter becomes "P", the one letter that gets the title "Repost
    // Purchase Invoice"; others are titled as a transfer in.
    MSR = letter.is_string() && !rt::string_or_empty(letter).empty() ? rt::string_or_empty(letter) : "P";
    IDATE = accounts::first_open_day();
    // The last day is worked out from the first, so IDATE must be set before this.
    LDATE = accounts::default_repost_upto(IDATE);
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {GOMAINWINDOW}));
    accounts_windows::add_period_rows(OPARAMWIN, IDATE, LDATE, 25);
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(),
             {Value(std::string("Repost ") + (MSR == "P" ? "Purchase Invoice" : "Transfer In")), Value(), Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

bool PURCHPOST::PBOK(rt::Args a) {
    MSR = rt::string_or_empty(a[0]);
    IDATE = a[1], LDATE = a[2];
    LDIRECTFLAG = true;
    // The edit-voucher value stands before the series here, so the series is the fifth argument,
    // while CRDRREPOSTING::PBOK takes it as the fourth.
    LEDITVOUCHER = a[3];
    MSRARRAY.add(Value(rt::Array{a[4]}));
    MSRRNGARRAY.add(
        Value(rt::Array{a[4], Value(true), Value(tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION()))}));
    return UPDATEPARAM(Value());
}

bool PURCHPOST::PBSERIES(const Value& window) {
    // The letter goes along to the series choice, which the notes' window does without.
    accounts::pick_series(MSRARRAY, MSRRNGARRAY, window, MSR);
    return true;
}

bool PURCHPOST::UPDATEPARAM(const Value& window) {
    // With the nil window from PBOK this is skipped, and the dates given as arguments stand.
    if (window.is_object()) {
        IDATE = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                         {Value(names::ui_core::control::IDATE())});
        LDATE =
            rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(names::trade::control::LDATE())});
    }
    accounts::PurchaseReposting r{.letter = MSR,
                                  .from = IDATE,
                                  .to = LDATE,
                                  .edit_voucher = LEDITVOUCHER,
                                  .series = MSRARRAY,
                                  .series_ranges = MSRRNGARRAY,
                                  .direct = LDIRECTFLAG,
                                  .owner = window};
    const bool done = accounts::repost_purchases(r);
    // Only the series are taken back from the run; MSR keeps its letter, unlike in the notes'
    // UPDATEPARAM.
    MSRARRAY = r.series, MSRRNGARRAY = r.series_ranges;
    return done;
}

const rt::Class& PURCHPOST::static_class() {
    using P = PURCHPOST;
    static const rt::Class& c = rt::ClassDef<P>("PURCHPOST")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}


namespace accounts_windows {

namespace {
Value show_reposting(accounts::RepostKind kind, const Value& letter) {
    switch (kind) {
        case accounts::RepostKind::Sales:
            return rt::ref_cast<SALESPOST>(rt::create(names::accounts_windows_postings::cls::SALESPOST()))
                ->SHOW(letter);
        case accounts::RepostKind::Purchases:
            return rt::ref_cast<PURCHPOST>(rt::create(names::accounts_windows_postings::cls::PURCHPOST()))
                ->SHOW(letter);
        case accounts::RepostKind::Notes: {
            // INIT reads the fourth argument as the direct flag, so three nils fill the places
            // before the false.
            Value w(rt::create(names::accounts_windows_postings::cls::CRDRREPOSTING(),
                               {Value(), Value(), Value(), Value(false)}));
            return rt::send(w, gui::msg::SHOW(), {letter});
        }
    }
    // Reached only for a kind that has no case above; the caller then gets nil and no window
    // opens.
    return Value();
}
}  // namespace

// This has to run before a command that is not direct can reach these windows.
void install_reposting_windows() { accounts::set_reposting_window(&show_reposting); }

}  // namespace accounts_windows
