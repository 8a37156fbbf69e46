/*
 * Runs two printouts through one report class: the list of post-dated cheques, whose window asks
 * for its choices, and the deposit slip of cheques already selected. EXPOSE picks between them by
 * its second argument. For the list, request_rows describes the window, POSTINIT prepares it, and
 * BUTTONCLICK and PBACLIST keep the account choice in step. On running, UPDATEPARAM checks and
 * stores that choice before take_request passes it to the report. LSHOWPARAM is the flag that
 * these steps test, so that the slip passes them by.
 */
#include "accounts/windows/bank/chequeprint.h"

#include "accounts/bank/pdcprint.names.h"
#include "accounts/names.fn.h"
#include "accounts/names.var.h"
#include "accounts/windows/bank/chequeprint.names.h"
#include "core/context.h"
#include "core/fieldtypes.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/values.names.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "reports/tbwinreport.names.h"
#include "tables/kit/values.h"
#include "ui/lookups/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

// An array as second argument means the slip, with the closing date third and the bank fourth;
// otherwise only the side is used. A third argument that is not a date becomes an empty date.
Value PDCPRINT::EXPOSE(rt::Args a) {
    const std::string side = rt::string_or_empty(a[0]);
    if (!a[1].is_array()) {
        // The list: the window asks the rest.
        MPDCSR = side;
        LSHOWPARAM = true;
        BANKNAME.clear();
        LGETDATERANGE = true;
        LWIN = true;
    } else {
        // The deposit slip of the cheques selected, as the conversion into
        // vouchers sends it: the window offers only the print menu.
        take({.side = side,
              .from = Value::empty_date(),
              .upto = a[2].is_date() ? a[2] : Value::empty_date(),
              .by_entry_date = CONSENTDT,
              .account_wise = ACCWISE,
              .accounts = ACFLGARRAY,
              .slip = true,
              .selected = a[1].array_value(),
              .bank = rt::string_or_empty(a[3])});
        // The cheques are already chosen and the request is complete, so a date range would have
        // nothing to select.
        LGETDATERANGE = false;
        LWIN = false;
    }
    return TBWINREPORT::EXPOSE({Value("Post Dated Cheques List"), Value(rt::Array{Value(0), Value(0)})});
}

// Each row's field symbol is also the key by which pp_control, GETPARAMVALUE and the request's
// flags find it again, so a symbol changed here has to change there too. The slip has no rows.
std::vector<core::ParamRow> PDCPRINT::request_rows() {
    if (!LSHOWPARAM) return {};
    const Value logic = core::make_field_spec(::names::platform_dbf::cls::LOGICFS());
    return {
        {.row = 2,
         .col = 2,
         .caption = Value("Consider Entry Date"),
         .caption_width = 15,
         .field = names::PDCREPORT::Msg::CONSENTDT(),
         .field_width = 1,
         .value = Value(CONSENTDT),
         .spec = logic,
         .kind = core::ParamKind::CheckBox},
        {.row = 3,
         .col = 2,
         .caption = Value("Account Wise"),
         .caption_width = 15,
         .field = names::PDCREPORT::Msg::ACCWISE(),
         .field_width = 1,
         .value = Value(ACCWISE),
         .spec = logic,
         .kind = core::ParamKind::CheckBox},
        {.row = 4,
         .col = 2,
         .caption = Value("Schedule Name : "),
         .caption_width = 15,
         .field = ::names::PDCPRINT::Msg::MSCNAME(),
         .field_width = 30,
         .value = Value(MSCNAME),
         .spec = core::make_field_spec(::names::core::cls::CHARACTER40()),
         .kind = core::ParamKind::Edit,
         .actual = names::ui_lookups::cls::ESCHEDULENAMESLE(),
         .help = Value("Report Parameters, Schedule Name")},
        {.row = 5,
         .col = 2,
         .caption = Value("&Account List..."),
         .caption_width = 11,
         .field = ::names::PDCPRINT::Msg::PBACLIST(),
         .field_width = 11,
         .kind = core::ParamKind::PushButton,
         .help = Value("Report Parameters, Account List")},
        {.row = 6,
         .col = 2,
         .caption = Value("Print Detail"),
         .caption_width = 10,
         .field = names::PDCREPORT::Msg::LPRINTDTL(),
         .field_width = 1,
         .value = Value(LPRINTDTL),
         .spec = logic,
         .kind = core::ParamKind::CheckBox},
    };
}

namespace chequeprint_cpp {
Value pp_control(PDCPRINT& r, const rt::Symbol& field) { return r.GETCONTROL({Value(field)}); }
// A control that was not found arrives as a value that is no object and is passed over, so callers
// need not test for it.
void pp_enable(const Value& c, bool on) {
    if (c.is_object()) rt::send(c, on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}
}  // namespace chequeprint_cpp

using namespace chequeprint_cpp;

Value PDCPRINT::POSTINIT(rt::Args a) {
    if (LSHOWPARAM) {
        const Value schedule = pp_control(*this, ::names::PDCPRINT::Msg::MSCNAME());
        // The lookup's table class is asked of the control itself, and only if it has that access.
        // Otherwise cls stays empty and the table is not created.
        const Value cls =
            schedule.is_object() && rt::is_access(*schedule.object_value(), names::accounts::var::TBTABLESYM())
                ? rt::access(schedule, names::accounts::var::TBTABLESYM())
                : Value();
        if (cls.is_symbol() && rt::is_class(cls.symbol_value()) &&
            rt::is_method(*schedule.object_value(), names::reports::msg::CREATETABLE())) {
            // The table comes first, then the schedule number kept in MSCISNO is put back as the
            // control's return value.
            rt::send(schedule, names::reports::msg::CREATETABLE(), {Value(), Value(), Value(true)});
            if (rt::is_assign(*schedule.object_value(), names::reports::var::RETURNVALUE()))
                rt::assign(schedule, names::reports::var::RETURNVALUE(), Value(MSCISNO));
        }
        // The box is cleared whatever ACCWISE held, to agree with the two controls disabled below.
        // Left ticked, it would call for accounts while the means to choose them stayed disabled
        // until the next click.
        const Value wise = pp_control(*this, names::PDCREPORT::Msg::ACCWISE());
        if (wise.is_object() && rt::is_assign(*wise.object_value(), gui::msg::VALUE()))
            rt::assign(wise, gui::msg::VALUE(), Value(false));
        pp_enable(schedule, false);
        pp_enable(pp_control(*this, ::names::PDCPRINT::Msg::PBACLIST()), false);
    }
    return TBWINREPORT::POSTINIT(a);
}

// Reads the box afresh on a click of any button instead of asking which one was clicked; repeating
// the same state does no harm. The controls are set before the base handles the click.
Value PDCPRINT::BUTTONCLICK(rt::Args a) {
    if (LSHOWPARAM) {
        const bool on = rt::is_true(GETPARAMVALUE({Value(names::PDCREPORT::Msg::ACCWISE())}));
        pp_enable(pp_control(*this, ::names::PDCPRINT::Msg::MSCNAME()), on);
        pp_enable(pp_control(*this, ::names::PDCPRINT::Msg::PBACLIST()), on);
    }
    return TBWINREPORT::BUTTONCLICK(a);
}

// Never refuses the entry. It keeps the number behind the chosen name, which PBACLIST then passes
// to the picker.
Value PDCPRINT::TBSLEVALID_MSCNAME(rt::Args) {
    const Value schedule = pp_control(*this, ::names::PDCPRINT::Msg::MSCNAME());
    if (schedule.is_object() && rt::is_access(*schedule.object_value(), names::reports::var::RETURNVALUE()))
        MSCISNO = static_cast<int64_t>(tables::num(rt::access(schedule, names::reports::var::RETURNVALUE())));
    return Value(true);
}

Value PDCPRINT::PBACLIST(rt::Args) {
    // The account picker by schedule; without it the earlier lists stay.
    if (!rt::is_function(names::accounts::fn::SCSUBSCARRAY())) return Value(true);
    // Fresh arrays for the picker to fill, so a cancelled choice leaves ACARRAY and ACFLGARRAY as
    // they were.
    Value texts{rt::Array()}, flags{rt::Array()};
    const Value window = PARAMWINDOW();
    Value width(0);
    // The picker is placed at the window's right edge, x being its width and y 0. Without a window
    // or a size, the width stays 0 and the point is the origin.
    if (window.is_object() && rt::is_access(*window.object_value(), gui::msg::SIZE())) {
        const Value size = rt::access(window, gui::msg::SIZE());
        if (size.is_object()) width = rt::access(size, names::gui::DIMENSION::Msg::WIDTH());
    }
    // A condition that holds whatever it is given, so it leaves no account out.
    const Value all(rt::make_block([](rt::Args) { return Value(true); }));
    const Value ok =
        rt::call_function(names::accounts::fn::SCSUBSCARRAY(),
                          {texts, flags, Value(MSCISNO), Value(REPACSC), all, Value(), Value(true),
                           Value("Select Accounts"), gui::make_point({static_cast<int>(tables::num(width)), 0}),
                           Value(), Value(), window, Value(true), Value(true)});
    // The three members change together: REPACSC records the schedule the lists were taken from
    // and goes beside MSCISNO on the next call. After a cancel it still matches the older lists.
    if (rt::is_true(ok)) {
        ACARRAY = texts.array_value();
        ACFLGARRAY = flags.array_value();
        REPACSC = MSCISNO;
    }
    return Value(true);
}

// The window's rows into the report's request; the account-wise switch and
// the accounts were read by UPDATEPARAM before, the period is the engine's
// date range, read back after these rows.
void PDCPRINT::take_request(const reports::Request& q) {
    // The slip's request was taken in EXPOSE, and taking one here would replace its selected
    // cheques.
    if (!LSHOWPARAM) return;
    take({.side = MPDCSR,
          .from = DATEFROM,
          .upto = DATEUPTO,
          .by_entry_date = q.flag(names::PDCREPORT::Msg::CONSENTDT()),
          .account_wise = ACCWISE,
          .accounts = ACFLGARRAY,
          .bills = q.flag(names::PDCREPORT::Msg::LPRINTDTL())});
}

// Returns false in two cases: when an account-wise list has no account marked, which stops before
// the base step, and for the slip, after the base step has run. The list returns true once its
// choices are stored.
Value PDCPRINT::UPDATEPARAM(rt::Args a) {
    if (LSHOWPARAM) {
        ACCWISE = rt::is_true(GETPARAMVALUE({Value(names::PDCREPORT::Msg::ACCWISE())}));
        if (ACCWISE) {
            bool any = false;
            // One marked row is enough. An empty array marks none, so ticking Account Wise without
            // ever choosing from the account list is refused.
            for (const Value& r : ACFLGARRAY) any = any || (r.is_array() && rt::is_true(r.array_value().get(2)));
            if (!any) {
                util::ui().error_box(GOMAINWINDOW, "Select Account Name From Account List");
                return Value(false);
            }
            const Value schedule = pp_control(*this, ::names::PDCPRINT::Msg::MSCNAME());
            if (schedule.is_object()) {
                // Name and number are stored together, so that the window can offer the same
                // schedule again. Without Account Wise both keep their earlier values.
                MSCNAME = rt::string_or_empty(GETPARAMVALUE({Value(::names::PDCPRINT::Msg::MSCNAME())}));
                if (rt::is_access(*schedule.object_value(), names::reports::var::RETURNVALUE()))
                    MSCISNO =
                        static_cast<int64_t>(tables::num(rt::access(schedule, names::reports::var::RETURNVALUE())));
            }
        }
    }
    // The list's window closes after its run; the slip's stays for another print.
    LKEEPPARAMWINDOW = !LSHOWPARAM;
    // Runs after LKEEPPARAMWINDOW is set, so the base step already sees whether the window is to
    // stay.
    TBWINREPORT::UPDATEPARAM(a);
    return Value(LSHOWPARAM);
}

const rt::Class& PDCPRINT::static_class() {
    using R = PDCPRINT;
    // The class derives from PDCREPORT, yet the methods above call TBWINREPORT's versions by name.
    // An override of one of them added to PDCREPORT would therefore be skipped here.
    static const rt::Class& c = rt::ClassDef<R>("PDCPRINT", PDCREPORT::static_class()).creatable().declared().build();
    return c;
}
