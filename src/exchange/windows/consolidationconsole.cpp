/*
 * Drives one transaction consolidation from a parameter window. POSTINIT readies the work files
 * and the connection, SHOW lays out the rows, and PUSHOKBUTTON reads them back, has the period
 * checked and hands the result to a TransactionRun over that same connection. The connection,
 * PDATE and the last report outlive a press of OK, so a run that stopped can be started again from
 * the open window. DESTROY removes the work files and closes the connection.
 */
#include "exchange/windows/consolidationconsole.h"

#include "core/context.h"
#include "core/fieldtypes.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.control.h"
#include "core/paramrows.h"
#include "exchange/consolidation/transactions/exportkit.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "exchange/windows/consolidationconsole.names.h"
#include "exchange/windows/names.control.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/controls/names.cls.h"
#include "ui/core/names.control.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace exchange_windows {

namespace {

// Compared after the user code's padding is trimmed; the case of the letters counts.
constexpr const char* kAccountsUser = "ACCNT";

bool accounts_user() {
    return rt::alltrim(rt::string_or_text(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE()))) ==
           kAccountsUser;
}

Value working_date() { return core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE()); }

}  // namespace

// The value now in the control of that name, or an empty Value when the window has no such
// control, as with COLLECTADJ for the accounts user.
Value VELMORACONSOLE::param(const rt::Symbol& field) {
    const Value c = control_named(Value(field));
    return c.is_object() ? rt::access(c, gui::msg::VALUE()) : Value();
}

// The qualified name reaches the free function; the bare name would call this method again without
// end.
bool VELMORACONSOLE::DELETEFILES() {
    consolidation::DELETEFILES();
    return true;
}

// An empty text means the tables were made. A problem is only shown: the result is still true, and
// POSTINIT goes on to connect.
bool VELMORACONSOLE::CREATEFILES() {
    const std::string problem = consolidation::CREATEFILES();
    if (!problem.empty()) util::ui().error_box(Value(this), "The consolidation's work tables could not be made:\r\n" + problem);
    return true;
}

// Each attempt replaces connection_problem_, so a success clears an earlier failure. The result is
// true even when the login fails; callers must ask head_office_.is_open().
bool VELMORACONSOLE::OPENCONNECTION() {
    connection_problem_ = head_office_.open(consolidation::head_office_login()).problem;
    if (!connection_problem_.empty()) util::ui().error_box(Value(this), connection_problem_);
    return true;
}

Value VELMORACONSOLE::POSTINIT(rt::Args a) {
    // Holds a reference of its own, so the object lives until the method returns even if a call
    // below lets go of the last other one.
    rt::Ref<VELMORACONSOLE> keep(this);
    // The last day sent, from the store the run keeps it in.
    PDATE = consolidation::last_day_sent();
    DELETEFILES();
    CREATEFILES();
    OPENCONNECTION();
    return ui::PARAMETERDATAWINDOW::POSTINIT(a);
}

// The rows are added before DRAWPARAM, and the first date's control is looked up only after it, so
// keep this order when adding a row.
Value VELMORACONSOLE::SHOW(rt::Args a) {
    rt::Ref<VELMORACONSOLE> keep(this);
    using core::ParamKind;
    // Both dates start at the working date, so with 30/04/2023 the window proposes that single
    // day.
    MDATEFROM = working_date();
    MDATEUPTO = working_date();
    const Value self(this);
    core::add_param_rows(self, {{.row = 1,
                                 .col = 2,
                                 .caption = Value("Enter Date :"),
                                 .caption_width = 16,
                                 .field = names::core::control::MDATEFROM(),
                                 .field_width = 11,
                                 .value = MDATEFROM,
                                 .spec = core::make_field_spec(::names::platform_dbf::cls::DATEFS()),
                                 .kind = ParamKind::Edit,
                                 .actual = names::ui_controls::cls::TBDATESLE()},
                                {.row = 2,
                                 .col = 2,
                                 .caption = Value("Enter Date Upto :"),
                                 .caption_width = 16,
                                 .field = names::core::control::MDATEUPTO(),
                                 .field_width = 11,
                                 .value = working_date(),
                                 .spec = core::make_field_spec(::names::platform_dbf::cls::DATEFS()),
                                 .kind = ParamKind::Edit,
                                 .actual = names::ui_controls::cls::TBDATESLE()}});
    // The accounts user gets no such row, and row 4 then stays blank: the text below keeps row 5.
    if (!accounts_user())
        core::add_param_rows(self, {{.row = 4,
                                     .col = 2,
                                     .caption = Value("Collect Adjustment Data"),
                                     .caption_width = 20,
                                     .field = names::exchange_windows::VELMORACONSOLE::Msg::COLLECTADJ(),
                                     .field_width = 1,
                                     .value = Value(COLLECTADJ),
                                     .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
                                     .kind = ParamKind::CheckBox,
                                     .help = Value("Report Parameters, Generate Master Data")}});
    core::add_param_rows(self, {{.row = 5,
                                 .col = 2,
                                 .caption = Value("Press Ok To Create Files For Consolidation"),
                                 .caption_width = 35,
                                 .field = names::exchange_windows::control::CONSOLIDATION(),
                                 .field_width = 0,
                                 .kind = ParamKind::Text,
                                 .help = Value("Report Parameters")}});
    DRAWPARAM({Value("Create Files ")});
    const Value first = control_named(Value(names::ui_core::control::MDATEFROM()));
    if (first.is_object()) rt::send(first, gui::msg::SETFOCUS());
    return ui::PARAMETERDATAWINDOW::SHOW(a);
}

// True only when the whole run went through and the window was destroyed. Each false leaves it
// open with its controls as typed.
Value VELMORACONSOLE::PUSHOKBUTTON(rt::Args a) {
    rt::Ref<VELMORACONSOLE> keep(this);
    const Value from = param(names::core::control::MDATEFROM()), upto = param(names::core::control::MDATEUPTO());
    const bool accounts = accounts_user();
    consolidation::PeriodCheck check = consolidation::check_period(from, upto, PDATE, accounts);
    auto focus_from = [&] {
        const Value c = control_named(Value(names::ui_core::control::MDATEFROM()));
        if (c.is_object()) rt::send(c, gui::msg::SETFOCUS());
    };
    // Only Run, or a Question answered with yes, gets past this switch. Error also puts the focus
    // back on the first date; Information just tells.
    switch (check.kind) {
        case consolidation::PeriodCheck::Kind::Error:
            util::ui().info_box(Value(this), check.title, check.text);
            focus_from();
            return Value(false);
        case consolidation::PeriodCheck::Kind::Information:
            util::ui().info_box(Value(this), check.title, check.text);
            return Value(false);
        case consolidation::PeriodCheck::Kind::Question:
            if (!util::ui().yes_no_box(Value(this), check.title, check.text)) return Value(false);
            break;
        case consolidation::PeriodCheck::Kind::Run:
            break;
    }
    // From here on the dates are those the check handed back, not the raw control values.
    MDATEFROM = check.from;
    MDATEUPTO = check.upto;
    // The user is tested first, so the checkbox is not looked for in a window that has none.
    COLLECTADJ = !accounts && rt::is_true(param(names::exchange_windows::VELMORACONSOLE::Msg::COLLECTADJ()));
    EXPORTACCOUNT = accounts;
    // A run that stopped may have lost the connection with it: connect again.
    if (!head_office_.is_open() || !report_.problem.empty()) OPENCONNECTION();
    // OPENCONNECTION has just shown the reason, so no second box is needed. report_ still holds
    // the run before.
    if (!head_office_.is_open()) return Value(false);
    consolidation::TransactionRun run(head_office_, {}, consolidation::show_status);
    report_ = run.run(check, PDATE, EXPORTACCOUNT, COLLECTADJ);
    if (!report_.completed) {
        consolidation::show_status("");
        util::ui().error_box(Value(this), report_.problem);
        // The days that went are the last ones sent now.
        const Value kept = consolidation::last_day_sent();
        // An empty date in the store must not wipe PDATE. If 03/04 went and 04/04 failed, PDATE
        // becomes 03/04, and the next press of OK checks the period against that.
        if (kept.is_date() && kept.date_value() != 0) PDATE = kept;
        return Value(false);
    }
    util::ui().info_box(Value(this), "Information", report_.completed_text());
    consolidation::show_status("Completed");
    // The report's box comes first, while the window can still own it; `keep` holds the object
    // past this call.
    DESTROY({});
    return Value(true);
}

Value VELMORACONSOLE::DESTROY(rt::Args a) {
    rt::Ref<VELMORACONSOLE> keep(this);
    DELETEFILES();
    head_office_.close();
    return ui::PARAMETERDATAWINDOW::DESTROY(a);
}

const rt::Class& VELMORACONSOLE::static_class() {
    using W = VELMORACONSOLE;
    // Built once, on the first call; the base's class is built before it, as its static_class() is
    // an argument here.
    static const rt::Class& c =
        rt::ClassDef<W>("VELMORACONSOLE", ui::PARAMETERDATAWINDOW::static_class()).creatable().declared().build();
    return c;
}

}  // namespace exchange_windows
