/*
 * Updates the sales history by one of two routes. The dialog route runs SHOW, POSTINIT and then
 * UPDATEPARAM, which resolves the chosen company to its data folder and runs trade::update_history
 * on it. The direct route, PBOK, needs no window and goes through the same UPDATEPARAM to
 * accounts::update_sales_history for a date range. LDIRECTFLAG tells the two apart, and the
 * company table opened by POSTINIT stays open until DESTROY.
 */
#include "accounts/windows/postings/histupdate.h"

#include "accounts/histupdate.h"
#include "accounts/windows/names.msg.h"
#include "accounts/windows/names.upper.h"
#include "accounts/windows/postings/histupdate.names.h"
#include "accounts/windows/postings/names.cls.h"
#include "admin/company.names.h"
#include "admin/names.cls.h"
#include "core/appid.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/opentable.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "settings/edconst.h"
#include "settings/sysconst.names.h"
#include "trade/inquiry/history.h"
#include "trade/inquiry/txnquery.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"

using rt::Value;

namespace {
// A value that is not a date counts as day 0.
int32_t day_of(const Value& v) { return v.is_date() ? v.date_value() : 0; }
}  // namespace

Value HISTORYWIN::SHOW(const Value& owner) {
    // PBOK sets this flag and does not reset it, so an object used that way first would otherwise
    // skip the dialog's entries on OK.
    LDIRECTFLAG = false;
    const Value days = util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::HISTNODAYS(), Value(0));
    // A setting that is missing, not a number or zero offers 3 days; a fraction is cut off, so 7.9
    // becomes 7.
    MNODAYS = days.is_number() && days.number_value() != 0 ? static_cast<int64_t>(days.number_value()) : 3;
    if (!MCOMPANY.is_string()) MCOMPANY = Value("");
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {owner}));
    // The company row uses the lookup control where that class is registered and a plain edit
    // elsewhere. POSTINIT and UPDATEPARAM therefore ask the control what it can do before using it
    // as a lookup.
    core::add_param_rows(OPARAMWIN,
                         {
                             {.row = 1,
                              .col = 2,
                              .caption = Value("No. Of Days"),
                              .caption_width = 20,
                              .field = ::names::HISTORYWIN::Msg::MNODAYS(),
                              .field_width = 4,
                              .value = Value(MNODAYS),
                              .spec = Value(rt::create(names::core::cls::NUMERIC3())),
                              .kind = core::ParamKind::Edit},
                             {.row = 2,
                              .col = 2,
                              .caption = Value("Company Name"),
                              .caption_width = 20,
                              .field = ::names::HISTORYWIN::Msg::MCOMPANY(),
                              .field_width = 50,
                              .value = MCOMPANY,
                              .spec = Value(rt::create(names::core::cls::CHARACTER50())),
                              .kind = core::ParamKind::Edit,
                              .actual = rt::is_class(names::accounts_windows::upper::ECOMPANYNAMESLE())
                                            ? core::ParamName(names::accounts_windows::upper::ECOMPANYNAMESLE())
                                            : core::ParamName()},
                         });
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(),
             {Value("Company List"), gui::make_point({0, 0}), Value(this), Value(), Value(""), Value(), Value(true)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

bool HISTORYWIN::POSTINIT(const Value& window) {
    if (!window.is_object()) return true;
    // Opened read-only, as the table only feeds the lookup's list. The member keeps it open for as
    // long as the list needs it.
    OCOMPANY = Value(core::make_table(names::admin::cls::COMPANY(), {.readonly = true}));
    if (OCOMPANY.is_object()) rt::send(OCOMPANY, dbf::msg::SETORDER(), {names::COMPANY::Tag::CO_SR()});
    const Value lookup =
        rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(::names::HISTORYWIN::Msg::MCOMPANY())});
    if (lookup.is_object() && OCOMPANY.is_object() &&
        rt::is_method(*lookup.object_value(), names::reports::msg::CREATETABLE()))
        rt::send(lookup, names::reports::msg::CREATETABLE(), {Value(), OCOMPANY});
    return true;
}

bool HISTORYWIN::DESTROY(const Value&) {
    // Clearing the member after the close makes a second DESTROY pass without effect.
    if (OCOMPANY.is_object()) rt::try_send(OCOMPANY, dbf::msg::CLOSE());
    OCOMPANY = Value();
    return true;
}

bool HISTORYWIN::PBOK(const Value& from, const Value& upto) {
    MDATEFROM = from, MDATEUPTO = upto;
    // Has to be set before the call below, which chooses its route by it.
    LDIRECTFLAG = true;
    return UPDATEPARAM(Value());
}

bool HISTORYWIN::UPDATEPARAM(const Value& window) {
    if (LDIRECTFLAG || !window.is_object()) {
        accounts::update_sales_history(day_of(MDATEFROM),
                                       day_of(MDATEUPTO));
        return true;
    }
    // The company chosen: the number the lookup returns (the text itself
    // when the lookup is a plain edit).
    // An edit left blank chooses none, whatever row its list stands on.
    const Value lookup =
        rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(::names::HISTORYWIN::Msg::MCOMPANY())});
    // The typed text is read besides the lookup's value because the lookup can still return the
    // row its list stands on when the edit is blank.
    const Value typed = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                                 {Value(::names::HISTORYWIN::Msg::MCOMPANY())});
    if (rt::alltrim(rt::string_or_text(typed)).empty())
        MCOMPANY = Value("");
    else if (lookup.is_object() && rt::is_access(*lookup.object_value(), names::reports::var::RETURNVALUE()))
        MCOMPANY = rt::access(lookup, names::reports::var::RETURNVALUE());
    else
        MCOMPANY = typed;
    const Value days = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                                {Value(::names::HISTORYWIN::Msg::MNODAYS())});
    // An entry that is not a number is saved as 0, which the next SHOW turns into the default of
    // 3.
    MNODAYS = days.is_number() ? static_cast<int64_t>(days.number_value()) : 0;
    // The settings are read again before the one value is changed and saved, so the save does not
    // put back older values of the others. This happens before the company is checked, so the
    // number of days is kept even if the run is then refused.
    RESKNCONST();
    rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::HISTNODAYS(), Value(MNODAYS));
    SAVEKNCONST();
    const std::string number = rt::alltrim(rt::string_or_text(MCOMPANY));
    Value folder, start, end;
    // Fills folder, start and end for the company. With a blank number the call is skipped, folder
    // stays empty and the message below follows.
    if (!number.empty()) trade::SETCOMPANY(Value(number), folder, start, end);
    std::string dir = rt::alltrim(rt::string_or_empty(folder));
    if (dir.empty()) {
        core::ui().error_box(GOMAINWINDOW, "Select Company");
        return false;
    }
    const Value app = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID(), Value());
    // The folder is completed with the program's directory only when the application object knows
    // one; otherwise it is used as it came.
    if (auto* a = app.is_object() ? dynamic_cast<APPLICATIONID*>(app.object_value()) : nullptr)
        if (!a->EXECUTABLEDIR().empty()) dir = a->ADDEXECPATH(Value(dir));
    trade::HistoryUpdate u;
    u.direct = false;
    u.folder = dir;
    u.last = end;
    // Called with the number of records concerned, so the user can still say no before the update
    // goes on.
    u.confirm = [](double records) {
        return core::ui().yes_no_box(GOMAINWINDOW, "Warning", trade::history_question(records));
    };
    const trade::HistoryResult done = trade::update_history(u);
    // The run kept its marker in the chosen year's settings; the current
    // company goes on with its own.
    RESKNCONST();
    if (done.refused) {
        // Another station is updating the history: the dialog stays open
        // for a later try.
        core::ui().warning_box(GOMAINWINDOW, "Warning", done.refusal);
        return false;
    }
    // No message here, as the user has just answered the question; FALSE keeps the dialog open.
    if (done.declined) return false;
    core::ui().info_box(GOMAINWINDOW, "Information", "Updation Completed");
    // The next year's dialog, opened before this one closes.
    if (GOMAINWINDOW.is_object() &&
        rt::is_method(*GOMAINWINDOW.object_value(), names::accounts_windows::msg::HISTORYWINDOW()))
        rt::send(GOMAINWINDOW, names::accounts_windows::msg::HISTORYWINDOW());
    else
        HISTORYWINDOW({Value(false)});
    // TRUE lets this dialog close, with the next one already on the screen.
    return true;
}

const rt::Class& HISTORYWIN::static_class() {
    using H = HISTORYWIN;
    static const rt::Class& c = rt::ClassDef<H>("HISTORYWIN")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

namespace accounts_windows {

// Hands the accounts code a function that opens this dialog, so that code need not know the window
// class. Nothing opens at installation; each call creates a fresh HISTORYWIN, and GOMAINWINDOW is
// read at that moment.
void install_history_window() {
    accounts::set_history_window([] {
        rt::ref_cast<HISTORYWIN>(rt::create(names::accounts_windows_postings::cls::HISTORYWIN()))->SHOW(GOMAINWINDOW);
    });
}

}  // namespace accounts_windows
