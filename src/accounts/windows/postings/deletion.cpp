/*
 * Asks for a date range and a kind or series of postings, then hands the deletion itself to the
 * functions in accounts. In both classes SHOW builds a parameter window and passes itself along as
 * the object behind it; on OK, UPDATEPARAM copies the entries into members and starts the deletion
 * from those members. The result of UPDATEPARAM goes back to the window: FALSE leaves it open for
 * a correction. SHOW has to come first, since it creates the window and sets the starting dates.
 */
#include "accounts/windows/postings/deletion.h"

#include "accounts/deletion.h"
#include "accounts/serieslist.h"
#include "accounts/windows/postings/deletion.names.h"
#include "accounts/windows/postings/periodrows.h"
#include "core/globalconst.names.h"
#include "core/names.control.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"
#include "trade/names.control.h"
#include "ui/core/names.control.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"

using rt::Value;

// ---- DELETEPOSTING ---------------------------------------------------------------------------

Value DELETEPOSTING::SHOW() {
    // The program's working date is preferred; the machine's date serves only when that setting
    // cannot be had.
    const Value today =
        util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE(), Value::date(rt::today()));
    MDATEFROM = MDATEUPTO = today;
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {GOMAINWINDOW}));
    core::add_param_rows(OPARAMWIN, {{.row = 1,
                                      .col = 2,
                                      .caption = "Date From :",
                                      .caption_width = 8,
                                      .field = names::core::control::MDATEFROM(),
                                      .field_width = 10,
                                      .value = today},
                                     {.row = 1,
                                      .col = 23,
                                      .caption = "UpTo :",
                                      .caption_width = 5,
                                      .field = names::core::control::MDATEUPTO(),
                                      .field_width = 10,
                                      .value = today}});
    // Each pair holds the text shown and the series code it stands for: choosing "Receipt Entry"
    // yields "rC". The codes reach accounts::delete_postings as they are, so they must match the
    // series it knows.
    const rt::Array kinds{
        Value(rt::Array{Value("Sales Invoice"), Value("rS")}), Value(rt::Array{Value("Sales Return "), Value("rR")}),
        Value(rt::Array{Value("Receipt Entry"), Value("rC")}), Value(rt::Array{Value("Purchase Invoice"), Value("rP")}),
        Value(rt::Array{Value("Wholesale Invoice"), Value("rI")})};
    core::add_param_rows(OPARAMWIN, {{.row = 2,
                                      .col = 2,
                                      .caption = "Series :",
                                      .caption_width = 8,
                                      .field = ::names::DELETEPOSTING::Msg::MSR(),
                                      .field_width = 20,
                                      .value = Value(MSR),
                                      .kind = core::ParamKind::ComboBox,
                                      .extra = Value(kinds)}});
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(), {Value("Delete Posting"), Value(), Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

// Sets the box by code, whatever MSR held from an earlier run: after a deletion of "rC", the next
// opening offers "rS" again.
Value DELETEPOSTING::POSTINIT(const Value& window) {
    // The series box starts on the sales invoices.
    const Value box =
        rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(::names::DELETEPOSTING::Msg::MSR())});
    if (box.is_object()) rt::assign(box, gui::msg::VALUE(), Value("rS"));
    return Value();
}

bool DELETEPOSTING::UPDATEPARAM(const Value& window) {
    auto get = [&](const rt::Symbol& name) {
        return rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(name)});
    };
    const Value from = get(names::DELETEPOSTING::Msg::MDATEFROM()), to = get(names::DELETEPOSTING::Msg::MDATEUPTO());
    // A single day is a valid range. From 06/04/2024 up to 05/04/2024 is refused, while 05/04/2024
    // for both passes.
    if (rt::date_or_zero(to) < rt::date_or_zero(from)) {
        core::ui().error_box(GOMAINWINDOW, "Last date should be greater than From Date");
        return false;
    }
    // Stored only after the check, so a refused range leaves the members as they were.
    MDATEFROM = from, MDATEUPTO = to;
    const Value sr = get(names::DELETEPOSTING::Msg::MSR());
    // Without a text from the box the earlier MSR stays in force. The code is trimmed, so "rS " is
    // passed on as "rS".
    if (sr.is_string()) MSR = rt::alltrim(rt::string_or_empty(sr));
    return DELETEGRPOSTING();
}

// Works from the members alone and reports TRUE whatever was found, which lets the window close
// after the run.
bool DELETEPOSTING::DELETEGRPOSTING() {
    accounts::delete_postings(MSR, MDATEFROM, MDATEUPTO);
    return true;
}

// The class record is built on the first call and shared afterwards. The call also has to precede
// a creation by the name "DELETEPOSTING", as the window's test arranges in its set-up.
const rt::Class& DELETEPOSTING::static_class() {
    using D = DELETEPOSTING;
    static const rt::Class& c = rt::ClassDef<D>("DELETEPOSTING")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- DELPOSTING ------------------------------------------------------------------------------

Value DELPOSTING::SHOW(const Value& owner) {
    OOWNER = owner;
    // The range starts as the whole financial year; a missing setting leaves that date empty.
    IDATE = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY(), Value::empty_date());
    LDATE = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY(), Value::empty_date());
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {owner}));
    accounts_windows::add_period_rows(OPARAMWIN, IDATE, LDATE);
    // The title takes the company's own wording for wholesale: a prompt of "Wholesale" would give
    // "Delete Wholesale Posting".
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(),
             {Value("Delete " + tables::sys_text(names::SYSCONSTCLASS::Msg::WSALEPRMPT()) + " Posting"), Value(),
              Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

bool DELPOSTING::UPDATEPARAM(const Value& window) {
    IDATE =
        rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(names::ui_core::control::IDATE())});
    LDATE = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(names::trade::control::LDATE())});
    return run();
}

// The series picks travel into the request and back out, so the members hold whatever the deletion
// left in them, even when it returns FALSE. OPARAMWIN serves as the owner of the run.
bool DELPOSTING::run() {
    accounts::WholesaleDeletion r{.from = IDATE, .to = LDATE, .series = MSRARRAY, .series_ranges = MSRRNGARRAY,
                                  .owner = OPARAMWIN};
    const bool done = accounts::delete_wholesale_postings(r);
    MSRARRAY = r.series, MSRRNGARRAY = r.series_ranges;
    return done;
}

bool DELPOSTING::UPDATEPOSTTBL(const Value& date) { return accounts::mark_date_pending(date); }

bool DELPOSTING::CHECKPAYSTATUS(const Value& series, const Value& number) {
    return accounts::voucher_unsettled(series, number);
}

// Both arrays are filled in place and wait there until OK, when run() reads them. TRUE says only
// that the button was handled, not that a series was picked.
bool DELPOSTING::PBSERIES(const Value& window) {
    accounts::pick_series(MSRARRAY, MSRRNGARRAY, window);
    return true;
}

const rt::Class& DELPOSTING::static_class() {
    using D = DELPOSTING;
    static const rt::Class& c = rt::ClassDef<D>("DELPOSTING")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
