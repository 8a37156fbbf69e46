/*
 * Asks for the bank account and report type in a parameter window and hands the answers to the
 * report's request. EXPOSE settles the period, LASKACCOUNT and CACCOUNT first, because the rows
 * built for the window depend on them; POSTINIT then gives the two account lookups their table,
 * and their leave handlers keep code and name in step. On OK, UPDATEPARAM checks the account
 * before the base class goes on, and take_request passes the choices to take. LASKACCOUNT must not
 * change while the window is open: the later steps use it to decide whether the account controls
 * exist. The end of the code registers the class and adds the command that opens the window.
 */
#include "accounts/windows/bank/reconcileprint.h"

#include "accounts/daybooks/acjbook.names.h"
#include "accounts/names.control.h"
#include "accounts/names.var.h"
#include "accounts/windows/bank/names.cls.h"
#include "accounts/windows/bank/names.control.h"
#include "accounts/windows/bank/names.msg.h"
#include "core/context.h"
#include "core/fieldtypes.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/tbwinreport.names.h"
#include "tables/accounts/chart.names.h"
#include "ui/lookups/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

// An argument that is not a date falls back to the IDATE or LDATE setting, each on its own, so a
// call may give one end of the period and leave out the other.
Value BANKRECONCILEPRINT::EXPOSE(rt::Args a) {
    Value from = a[0].is_date() ? a[0] : core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::IDATE());
    Value upto = a[1].is_date() ? a[1] : core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LDATE());
    // Only the type decides: NIL or any other non-string has the account asked, while a string,
    // even an empty one, counts as given. CACCOUNT is cleared when asking, so no code from an
    // earlier call shows in the edit.
    LASKACCOUNT = !a[2].is_string();
    CACCOUNT = a[2].is_string() ? std::string(a[2].string_value()) : std::string();
    // The period used is written back to the settings, so a later call without dates starts from
    // it unless they have been changed since.
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::IDATE(), from);
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LDATE(), upto);
    DATEFROM = from;
    DATEUPTO = upto;
    PRINTPAGE = false;
    return TBWINREPORT::EXPOSE({Value("Bank Reconciliation Statement")});
}

std::vector<core::ParamRow> BANKRECONCILEPRINT::request_rows() {
    std::vector<core::ParamRow> rows;
    // r is the row of the report choice, with its two buttons on r + 1. With the account asked,
    // row 1 is taken, so the choice is on 2 and the buttons on 3; otherwise they are on 1 and 2.
    const int r = LASKACCOUNT ? 2 : 1;
    if (LASKACCOUNT) {
        rows.push_back({.row = 1,
                        .col = 2,
                        .caption = Value("A/c Name :"),
                        .caption_width = 8,
                        .field = names::accounts::control::MACISNO(),
                        .field_width = 10,
                        .value = Value(CACCOUNT),
                        .spec = core::make_field_spec(::names::core::cls::CHARACTER7()),
                        .kind = core::ParamKind::Edit,
                        .actual = names::ui_lookups::cls::EACCOUNTCODESLE(),
                        .help = Value("Report Parameters, Account Name")});
        rows.push_back({.row = 1,
                        .col = 22,
                        .caption = Value("-"),
                        .caption_width = 1,
                        .field = names::ACJBOOKREPORT::Msg::MACNAME(),
                        .field_width = 25,
                        .value = Value(""),
                        .spec = core::make_field_spec(::names::core::cls::CHARACTER40()),
                        .kind = core::ParamKind::Edit,
                        .actual = names::ui_lookups::cls::EACCOUNTNAMESLE(),
                        .help = Value("Report Parameters, Account Name")});
    }
    // This button stands for value 1 of the MSELECT group below and starts chosen; MDETAILED
    // stands for 2. The order of the buttons has to match the group's list of values.
    rows.push_back({.row = r + 1,
                    .col = 2,
                    .caption = Value("Bank Reconciliation"),
                    .caption_width = 16,
                    .field = names::accounts_windows_bank::control::MSUMMARYBANK(),
                    .field_width = 2,
                    .value = Value(true),
                    .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
                    .kind = core::ParamKind::RadioButton,
                    .help = Value("Report Parameters, Report Type")});
    rows.push_back({.row = r + 1,
                    .col = 18,
                    .caption = Value("Bank Statement"),
                    .caption_width = 14,
                    .field = names::accounts_windows_bank::control::MDETAILED(),
                    .field_width = 2,
                    .value = Value(false),
                    .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
                    .kind = core::ParamKind::RadioButton,
                    .help = Value("Report Parameters, Report Type")});
    // MSELECT is the field that take_request reads; the buttons' own fields are not consulted
    // there.
    rows.push_back({.row = r,
                    .col = 2,
                    .caption = Value("Select Type"),
                    .caption_width = 10,
                    .field = names::accounts::control::MSELECT(),
                    .field_width = 22,
                    .value = Value(NREPTYPE),
                    .spec = core::make_field_spec(::names::core::cls::NUMERIC1()),
                    .kind = core::ParamKind::RadioGroup,
                    .extra = Value(rt::Array{Value(1), Value(2)}),
                    .extra_lines = 1});
    return rows;
}

// Puts the group back to 1, the reconciliation, whatever NREPTYPE held when the rows were built.
Value BANKRECONCILEPRINT::SETDEFAULTVALUES(rt::Args) {
    Value c = GETCONTROL({Value(names::accounts::control::MSELECT())});
    if (c.is_object()) rt::assign(c, gui::msg::VALUE(), Value(1));
    return Value(true);
}

Value BANKRECONCILEPRINT::POSTINIT(rt::Args a) {
    // The servers are opened before the lookups are asked to create their table.
    open_servers();
    if (LASKACCOUNT) {
        Value code = GETCONTROL({Value(names::accounts::control::MACISNO())});
        Value name = GETCONTROL({Value(names::ACJBOOKREPORT::Msg::MACNAME())});
        if (code.is_object() && rt::is_method(*code.object_value(), names::reports::msg::CREATETABLE())) {
            rt::send(code, names::reports::msg::CREATETABLE());
            // The name lookup is given the code lookup's table instead of making its own, so the
            // code's CREATETABLE has to run first. If the code control lacks that method, the name
            // is left without a table too.
            if (name.is_object() && rt::is_method(*name.object_value(), names::reports::msg::CREATETABLE()))
                rt::send(name, names::reports::msg::CREATETABLE(), {rt::access(code, names::accounts::var::TBTABLE())});
        }
    }
    return TBWINREPORT::POSTINIT(a);
}

// Runs on leaving the code: the name is read from the record on which the lookup's server stands.
// Leaving SBI, for example, shows STATE BANK.
Value BANKRECONCILEPRINT::TBSLEVALID_MACISNO(rt::Args) {
    Value code = GETCONTROL({Value(names::accounts::control::MACISNO())});
    // A control without TBSERVER gives NIL here, and the other control then keeps its text.
    Value s = code.is_object() && rt::is_access(*code.object_value(), names::accounts::var::TBSERVER())
                  ? rt::access(code, names::accounts::var::TBSERVER())
                  : Value();
    Value name = GETCONTROL({Value(names::ACJBOOKREPORT::Msg::MACNAME())});
    if (s.is_object() && name.is_object())
        rt::assign(name, gui::msg::VALUE(), rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACNAME())}));
    return Value(true);
}

// The same in reverse. It matters for the result, since only the code reaches the request: an
// account picked by name counts through the code filled in here.
Value BANKRECONCILEPRINT::TBSLEVALID_MACNAME(rt::Args) {
    Value name = GETCONTROL({Value(names::ACJBOOKREPORT::Msg::MACNAME())});
    Value s = name.is_object() && rt::is_access(*name.object_value(), names::accounts::var::TBSERVER())
                  ? rt::access(name, names::accounts::var::TBSERVER())
                  : Value();
    Value code = GETCONTROL({Value(names::accounts::control::MACISNO())});
    if (s.is_object() && code.is_object())
        rt::assign(code, gui::msg::VALUE(), rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACISNO())}));
    // Leaving is allowed even when nothing was found; a blank code is caught on OK by UPDATEPARAM.
    return Value(true);
}

// The window's rows into the report's request. The period is the engine's
// date range, read back after these rows.
void BANKRECONCILEPRINT::take_request(const reports::Request& q) {
    // The account comes from the window only if it was asked, as the MACISNO row does not exist
    // otherwise. Any choice other than 2 is taken as 1, so the type is always one of the two
    // reports.
    take({.from = DATEFROM,
          .upto = DATEUPTO,
          .account = LASKACCOUNT ? q.text(names::accounts::control::MACISNO()) : CACCOUNT,
          .type = q.number(names::accounts::control::MSELECT()) == 2 ? 2 : 1});
}

Value BANKRECONCILEPRINT::UPDATEPARAM(rt::Args a) {
    if (LASKACCOUNT) {
        Value code = GETPARAMVALUE({Value(names::accounts::control::MACISNO())});
        // A code of spaces alone counts as blank. Returning FALSE before the base class is called
        // means that nothing is printed and the window stays open for another try.
        if (rt::alltrim(rt::string_or_empty(code)).empty()) {
            util::ui().info_box(GOMAINWINDOW, "Bank Reconciliation", "Blank Account Code");
            return Value(false);
        }
    }
    // The window closes once the report has run.
    LKEEPPARAMWINDOW = false;
    return TBWINREPORT::UPDATEPARAM(a);
}

const rt::Class& BANKRECONCILEPRINT::static_class() {
    using R = BANKRECONCILEPRINT;
    // Built once, on the first call, with the parent's class obtained first. The name given here
    // is the one by which the command below creates the window.
    static const rt::Class& c =
        rt::ClassDef<R>("BANKRECONCILEPRINT", BANKRECONCILEREPORT::static_class()).creatable().declared().build();
    return c;
}

namespace accounts_windows {

void add_bank_commands(const rt::Class& main_window) {
    // Adding a method alters the class, hence the cast from the const reference.
    rt::Class& main = const_cast<rt::Class&>(main_window);
    if (main.find_method(names::accounts_windows_bank::cls::BANKRECONCILEPRINT())) return;
    main.add_method(names::accounts_windows_bank::cls::BANKRECONCILEPRINT(), [](rt::Object& m, rt::Args a) {
        rt::Ref<rt::Object> r = rt::try_create(names::accounts_windows_bank::cls::BANKRECONCILEPRINT(),
                                               {Value(&m), Value(false), Value(false)});
        // If the window can't be created, the command ends quietly and still answers TRUE.
        if (!r) return Value(true);
        // Set before EXPOSE, so the main window already has the object when the window opens; a
        // main window without CALLCLASS is passed over. The local reference r ends with this call.
        if (rt::is_access(m, names::accounts_windows_bank::msg::CALLCLASS())) rt::assign(m, names::accounts_windows_bank::msg::CALLCLASS(), Value(r));
        // The three values go on unchanged; missing dates and the missing account are dealt with
        // in EXPOSE.
        rt::send(*r, gui::msg::EXPOSE(), {a[0], a[1], a[2]});
        return Value(true);
    });
}

}  // namespace accounts_windows
