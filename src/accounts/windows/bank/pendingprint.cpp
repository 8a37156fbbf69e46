/*
 * Puts a parameter window in front of the post-dated cheques report and carries its answers into
 * the report's request. EXPOSE_ sets LWIN, and the window-specific steps test that flag, so a run
 * without it gets no extra rows and goes straight to the TBWINREPORT behaviour. The controls hold
 * the answers while the window is open. UPDATEPARAM_ copies the account-wise switch and the
 * schedule into members, and take_request then hands the switch and the picked accounts to the
 * report, so it must come second.
 */
#include "accounts/windows/bank/pendingprint.h"

#include "accounts/bank/pdclprint.names.h"
#include "accounts/bank/schedulepicker.h"
#include "accounts/names.var.h"
#include "accounts/windows/bank/pendingprint.names.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "reports/tbwinreport.names.h"
#include "ui/lookups/names.cls.h"

using rt::Value;

// The three flags are set before the base call because the base may ask for the rows while it
// opens the window, and request_rows returns none while LWIN is false.
Value PDCLPRINT::EXPOSE_(rt::Args) {
    LSHOWPARAM = true;
    LGETDATERANGE = true;
    LWIN = true;
    return TBWINREPORT::EXPOSE({Value("Post Dated Cheques List")});
}

std::vector<core::ParamRow> PDCLPRINT::request_rows() {
    if (!LWIN) return {};
    return {{.row = 2,
             .col = 2,
             .caption = Value("Consider Entry Date"),
             .caption_width = 15,
             .field = names::PDCLREPORT::Msg::CONSENTDT(),
             .field_width = 1,
             .value = Value(CONSENTDT),
             .kind = core::ParamKind::CheckBox},
            {.row = 3,
             .col = 2,
             .caption = Value("Account Wise"),
             .caption_width = 15,
             .field = names::PDCLREPORT::Msg::ACCWISE(),
             .field_width = 1,
             .value = Value(ACCWISE),
             .kind = core::ParamKind::CheckBox},
            {.row = 4,
             .col = 2,
             .caption = Value("Schedule Name : "),
             .caption_width = 15,
             .field = ::names::PDCLPRINT::Msg::MSCNAME(),
             .field_width = 30,
             .value = Value(MSCNAME),
             .spec = DBFSERVER::spec(::names::core::cls::CHARACTER40()),
             .actual = names::ui_lookups::cls::ESCHEDULENAMESLE(),
             .help = Value("Report Parameters, Schedule Name")},
            {.row = 5,
             .col = 2,
             .caption = Value("&Account List..."),
             .caption_width = 11,
             .field = ::names::PDCLPRINT::Msg::PBACLIST(),
             .field_width = 11,
             .kind = core::ParamKind::PushButton,
             .help = Value("Report Parameters, Account List")}};
}

Value PDCLPRINT::POSTINIT_(rt::Args a) {
    if (LWIN) {
        const Value schedule = GETCONTROL({Value(::names::PDCLPRINT::Msg::MSCNAME())});
        // The schedule list the edit opens, where the program has it.
        const Value list =
            schedule.is_object() && rt::is_access(*schedule.object_value(), ::names::accounts::var::TBTABLESYM())
                ? rt::access(schedule, ::names::accounts::var::TBTABLESYM())
                : Value();
        // The table is created before RETURNVALUE is assigned, so the schedule number kept in
        // MSCISNO is given to a control that already has its list.
        if (list.is_symbol() && rt::is_class(list.symbol_value())) {
            rt::send(schedule, ::names::reports::msg::CREATETABLE());
            rt::assign(schedule, ::names::reports::var::RETURNVALUE(), Value(MSCISNO));
        }
        const Value wise = GETCONTROL({Value(names::PDCLREPORT::Msg::ACCWISE())});
        // The box starts unticked whatever ACCWISE held when its row was built. This keeps it in
        // step with the schedule edit and account button, which are disabled just below until
        // BUTTONCLICK_ finds it ticked.
        if (wise.is_object()) rt::assign(wise, gui::msg::VALUE(), Value(false));
        for (rt::Symbol m : {::names::PDCLPRINT::Msg::MSCNAME(), ::names::PDCLPRINT::Msg::PBACLIST()}) {
            const Value c = GETCONTROL({Value(m)});
            if (c.is_object()) rt::send(c, gui::msg::DISABLE());
        }
    }
    return TBWINREPORT::POSTINIT(a);
}

// Does not look at which button was clicked: each click rereads the account-wise box and sets both
// dependent controls to match, so repeating it does no harm. A missing box counts as unticked.
Value PDCLPRINT::BUTTONCLICK_(rt::Args a) {
    const Value wise = GETCONTROL({Value(names::PDCLREPORT::Msg::ACCWISE())});
    const bool on = wise.is_object() && rt::is_true(rt::access(wise, gui::msg::VALUE()));
    for (rt::Symbol m : {::names::PDCLPRINT::Msg::MSCNAME(), ::names::PDCLPRINT::Msg::PBACLIST()}) {
        const Value c = GETCONTROL({Value(m)});
        if (c.is_object()) rt::send(c, on ? gui::msg::ENABLE() : gui::msg::DISABLE());
    }
    return TBWINREPORT::BUTTONCLICK(a);
}

// Never refuses the entry; it is used to refresh MSCISNO from the control's RETURNVALUE. A missing
// control or a value that is not a number gives 0, and a fraction is cut off.
bool PDCLPRINT::TBSLEVALID_MSCNAME(rt::Args) {
    const Value schedule = GETCONTROL({Value(::names::PDCLPRINT::Msg::MSCNAME())});
    const Value n = schedule.is_object() ? rt::access(schedule, ::names::reports::var::RETURNVALUE()) : Value();
    MSCISNO = n.is_number() ? static_cast<int32_t>(n.number_value()) : 0;
    return true;
}

Value PDCLPRINT::PBACLIST(rt::Args) {
    rt::Array texts, flags;
    // The picker works with a copy of REPACSC, the schedule of the last accepted pick. The member
    // and both arrays change only when the picker returns true, so a cancelled pick leaves the
    // earlier selection whole.
    double previous = REPACSC;
    ScheduleAccountPick how;
    how.caption = "Select Accounts";
    how.initial_mark = true;
    how.sub_schedules = true;
    how.owner = PARAMWINDOW();
    if (SCSUBSCARRAY(texts, flags, MSCISNO, previous, how)) {
        ACARRAY = texts;
        ACFLGARRAY = flags;
        REPACSC = MSCISNO;
    }
    return Value(true);
}

// The window's rows into the report's request; the account-wise switch and
// the accounts were read by UPDATEPARAM before, the period is the engine's
// date range, read back after these rows.
void PDCLPRINT::take_request(const reports::Request& q) {
    if (!LWIN) return;
    take({.from = DATEFROM,
          .upto = DATEUPTO,
          .by_entry_date = q.flag(names::PDCLREPORT::Msg::CONSENTDT()),
          .account_wise = ACCWISE,
          .accounts = ACFLGARRAY});
}

// Returns false before the base runs when the answers are refused, otherwise LSHOWPARAM; the
// base's own result is not used.
Value PDCLPRINT::UPDATEPARAM_(rt::Args a) {
    if (LWIN) {
        ACCWISE = rt::is_true(GETPARAMVALUE({Value(names::PDCLREPORT::Msg::ACCWISE())}));
        bool any = false;
        for (size_t i = 1; i <= ACFLGARRAY.size(); ++i) {
            const Value& row = ACFLGARRAY.at(i);
            // The second element of a row is its selected mark. Rows marked false, true give any =
            // true; an empty list, or rows that are not arrays, leave it false, and an
            // account-wise run is then refused.
            any = any || (row.is_array() && rt::is_true(row.array_value().get(2)));
        }
        if (ACCWISE && !any) {
            core::ui().error_box(PARAMWINDOW(), "Select Account Name From Account List");
            return Value(false);
        }
        const Value schedule = GETCONTROL({Value(::names::PDCLPRINT::Msg::MSCNAME())});
        if (schedule.is_object() && rt::is_access(*schedule.object_value(), ::names::reports::var::DISPLAYVALUE())) {
            MSCNAME = rt::string_or_empty(rt::access(schedule, ::names::reports::var::DISPLAYVALUE()));
            // Called directly so that MSCISNO is read at the same moment as MSCNAME, even if the
            // edit's own validation has not run since the last change.
            TBSLEVALID_MSCNAME({});
        }
    }
    TBWINREPORT::UPDATEPARAM(a);
    return Value(LSHOWPARAM);
}

const rt::Class& PDCLPRINT::static_class() {
    using R = PDCLPRINT;
    // Built once, on the first call; the parent's class is obtained first, as an argument of the
    // definition.
    static const rt::Class& c = rt::ClassDef<R>("PDCLPRINT", PDCLREPORT::static_class()).creatable().declared().build();
    return c;
}
