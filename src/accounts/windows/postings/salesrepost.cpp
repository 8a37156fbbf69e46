/*
 * Asks for a period and re-posts sales invoices of one kind over it, or does the same without a
 * window. SHOW prepares the defaults and opens the parameter window, while PBOK fills the same
 * fields from its arguments. Both routes share UPDATEPARAM, which builds the request from the
 * fields and runs it. PBSERIES changes the series lists that the next request carries.
 */
#include "accounts/windows/postings/salesrepost.h"

#include "accounts/repostperiod.h"
#include "accounts/salesrepost.h"
#include "accounts/serieslist.h"
#include "accounts/windows/postings/periodrows.h"
#include "core/globalconst.names.h"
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

// A kind that is not a string, or is empty, becomes "S". The kind picks the window's title here
// and goes into the request later.
Value SALESPOST::SHOW(const Value& kind) {
    LDIRECTFLAG = false;
    MSR = kind.is_string() && !rt::string_or_empty(kind).empty() ? rt::string_or_empty(kind) : "S";
    IDATE = accounts::first_open_day();
    // IDATE has to be set before this line, which passes it to the ENDFY lookup.
    LDATE = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY(), IDATE);
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {GOMAINWINDOW}));
    accounts_windows::add_period_rows(OPARAMWIN, IDATE, LDATE);
    std::string name = MSR == "S"   ? rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::DISTPRMPT()))
                       : MSR == "C" ? rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::WSALEPRMPT()))
                       : MSR == "A" ? rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::PKINVNAME()))
                                    : tables::sys_text(names::SYSCONSTCLASS::Msg::TOINVNAME());
    // Only the last branch above can need this fallback: a kind such as "T" with a blank TOINVNAME
    // text gives the title "Repost Transfer Out".
    if (MSR != "S" && MSR != "C" && MSR != "A" && rt::alltrim(name).empty()) name = "Transfer Out";
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(), {Value("Repost " + name), Value(), Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

// Needs five arguments; the second and third become the period.
bool SALESPOST::PBOK(rt::Args a) {
    accounts::SalesReposting req = accounts::direct_sales_reposting(a[0], a[1], a[2], a[3], a[4]);
    MSR = req.kind, IDATE = a[1], LDATE = a[2];
    LDIRECTFLAG = true;
    for (const Value& r : req.series_ranges) MSRRNGARRAY.add(r);
    MINVICENO = req.number;
    // An empty Value is no object, so UPDATEPARAM keeps the dates set above instead of asking a
    // window for them.
    return UPDATEPARAM(Value());
}

bool SALESPOST::UPDATEPARAM(const Value& window) {
    if (window.is_object()) {
        IDATE = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                         {Value(names::ui_core::control::IDATE())});
        LDATE =
            rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(names::trade::control::LDATE())});
    }
    accounts::SalesReposting req{.kind = MSR,
                                 .from = IDATE,
                                 .to = LDATE,
                                 .number = MINVICENO,
                                 .series = MSRARRAY,
                                 .series_ranges = MSRRNGARRAY,
                                 .direct = LDIRECTFLAG,
                                 .owner = window};
    const bool done = accounts::repost_sales(req);
    // The lists are taken back from the request whether or not the run returned true, so the next
    // run starts from what this one left.
    MSRARRAY = req.series, MSRRNGARRAY = req.series_ranges;
    return done;
}

bool SALESPOST::PBSERIES(const Value& window) {
    accounts::pick_series(MSRARRAY, MSRRNGARRAY, window, MSR);
    return true;
}

const rt::Class& SALESPOST::static_class() {
    using S = SALESPOST;
    static const rt::Class& c = rt::ClassDef<S>("SALESPOST")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
