/*
 * Collects what the Form 16A certificates need and hands it to the report engine through take(),
 * by one of two paths that EXPOSE chooses and LDIRECT records. The direct path builds a request
 * for one account and one certificate, runs it and destroys the report. The parameter path shows a
 * window, where PBACLIST fills ACARRAY and ACFLGARRAY, UPDATEPARAM insists on a tick, and
 * take_request turns the ticked rows into the request. The other overrides look at LDIRECT to skip
 * the window's work, so it has to be set first.
 */
#include "accounts/windows/tds/form16aprint.h"

#include "accounts/tds/fieldvalues.h"
#include "accounts/windows/tds/form16aprint.names.h"
#include "accounts/windows/tds/names.cls.h"
#include "accounts/windows/tds/names.msg.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/fieldtypes.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "core/tableof.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "reports/tbwinreport.names.h"
#include "tables/accounts/chart.names.h"
#include "ui/lookups/names.cls.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/ui.h"

using rt::Value;

// Only a logical TRUE as the first argument means direct mode; nil or another type opens the
// parameter window. The account code and certificate number are read in direct mode alone.
Value FORMTDS16A::EXPOSE(rt::Args a) {
    PAGEWIDTH = 79;
    LDIRECT = a[0].is_logical() && a[0].logical_value();
    if (LDIRECT) {
        open_accounts();
        ACARRAY = rt::Array();
        ACFLGARRAY = rt::Array();
        core::TableOf<ACCOUNT>* t = accounts::tds::fields::table(OACCOUNT);
        // The code is padded with blanks to seven places for the seek, so "RK01" becomes "RK01"
        // and three blanks.
        const std::string code = rt::padr(rt::string_or_empty(a[1]), 7);
        if (t && t->seek(Value(code), false)) {
            ACARRAY.add(Value(rt::Array{Value(list_text(*t))}));
            ACFLGARRAY.add(Value(
                rt::Array{t->get(names::ACCOUNT::Fld::ACISNO()), Value(true), t->get(names::ACCOUNT::Fld::ACOPBAL())}));
        } else {
            // An account gone from the chart still has its certificate.
            ACARRAY.add(Value(rt::Array{Value("")}));
            ACFLGARRAY.add(Value(rt::Array{Value(code), Value(true), Value(0.0)}));
        }
        // The period is the whole financial year from the global settings, as no window asks for
        // one. The request must be in place before DIRECTRUN.
        take({.from = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()),
              .upto = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY()),
              .accounts = {code},
              .certificate = static_cast<int64_t>(accounts::tds::fields::number_of(a[2]))});
        // The run finishes before DESTROY releases the report, so the caller has nothing to close.
        DIRECTRUN({});
        DESTROY({});
        return Value(true);
    }
    return TBWINREPORT::EXPOSE({Value("FORM TDS-16A"),
                                Value(rt::create(::names::platform_gui::cls::POINT(), {Value(0), Value(0)})), Value(),
                                Value(), Value(), Value(true)});
}

// The dot-matrix setting and the grid flag are set in both modes, before the direct mode returns
// without drawing. The engine's date range is asked for in parameter mode only.
Value FORMTDS16A::DRAWWINDOW(rt::Args a) {
    DOSBASED = rt::is_true(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LUSEDOTMATRIX()));
    LADDGRID = false;
    if (LDIRECT) return Value(true);
    LGETDATERANGE = true;
    return TBWINREPORT::DRAWWINDOW(a);
}

// Direct mode adds no rows. Otherwise the schedule's edit comes first and the account button below
// it; both field names are members of this class, and the button's is the method PBACLIST.
std::vector<core::ParamRow> FORMTDS16A::request_rows() {
    if (LDIRECT) return {};
    return {{.row = 1,
             .col = 2,
             .caption = Value("Schedule"),
             .caption_width = 8,
             .field = ::names::FORMTDS16A::Msg::MSCNAME(),
             .field_width = 30,
             .value = Value(MSCNAME),
             .spec = core::make_field_spec(::names::core::cls::CHARACTER40()),
             .kind = core::ParamKind::Edit,
             .actual = names::ui_lookups::cls::ESCHEDULENAMESLE(),
             .help = Value("Report Parameters, Schedule Name")},
            {.row = 2,
             .col = 2,
             .caption = Value("&Account List..."),
             .caption_width = 13,
             .field = ::names::FORMTDS16A::Msg::PBACLIST(),
             .field_width = 0,
             .kind = core::ParamKind::PushButton,
             .help = Value("Report Parameters, Customer List")}};
}

Value FORMTDS16A::POSTINIT(rt::Args a) {
    if (!LDIRECT) {
        const Value edit = GETCONTROL({Value(::names::FORMTDS16A::Msg::MSCNAME())});
        // The edit's own lookup table is made only if the control has that method. The display is
        // then set to 40 blanks, the length of the CHARACTER40 field, so the window starts with no
        // schedule shown.
        if (edit.is_object() && rt::is_method(*edit.object_value(), ::names::reports::msg::CREATETABLE())) {
            rt::send(edit, ::names::reports::msg::CREATETABLE());
            rt::assign(edit, ::names::reports::var::DISPLAYVALUE(), Value(rt::space(40)));
        }
        // Opened before the base class's POSTINIT. Direct mode has done this already in EXPOSE.
        open_accounts();
    }
    return TBWINREPORT::POSTINIT(a);
}

// Builds the account list for the schedule in the edit and keeps it once accepted. Without
// arguments the list is shown with nothing ticked; FALSE first takes it without showing it, and
// TRUE second starts it with the accounts ticked. The answer is TRUE even after a Cancel.
Value FORMTDS16A::PBACLIST(rt::Args a) {
    const bool show = !(a[0].is_logical() && !a[0].logical_value());
    const bool tick = a[1].is_logical() && a[1].logical_value();
    const Value edit = GETCONTROL({Value(::names::FORMTDS16A::Msg::MSCNAME())});
    // The schedule is read from the control at each press, so a change made since the last press
    // counts. Without a control the earlier MSCNAME and MSCISNO stay.
    if (edit.is_object()) {
        MSCNAME = rt::string_or_empty(rt::access(edit, ::names::reports::var::DISPLAYVALUE()));
        MSCISNO = static_cast<int64_t>(
            accounts::tds::fields::number_of(rt::access(edit, ::names::reports::var::RETURNVALUE())));
    }
    // A fresh list each time: ticks from an earlier press are not carried over into it.
    accounts::tds::AccountList list = accounts::tds::account_list(MSCISNO, false, tick);
    bool ok = true;
    if (show) {
        const Value window = PARAMWINDOW();
        // Stays nil when the window gives no size or there is no POINT class. Otherwise it is the
        // window's width across and 0 up: a window 400 wide puts the list at (400, 0).
        Value origin;
        // The list beside the parameter window.
        if (window.is_object() && rt::is_access(*window.object_value(), gui::msg::SIZE()) &&
            rt::is_class(::names::platform_gui::cls::POINT()))
            origin = Value(rt::create(::names::platform_gui::cls::POINT(),
                                      {Value(gui::to_size(rt::access(window, gui::msg::SIZE())).width), Value(0)}));
        ok = util::ui().select_rows_at(window, list.names, list.ticks, "ACCOUNT LIST", origin, 20, 40);
    }
    // Both arrays are replaced together, so line and tick rows keep matching. After a Cancel the
    // last accepted list stands.
    if (ok) {
        ACARRAY = list.names;
        ACFLGARRAY = list.ticks;
    }
    return Value(true);
}

// The ticked accounts of the list into the report's request. The period is
// the engine's date range, read back after these rows.
void FORMTDS16A::take_request(const reports::Request&) {
    accounts::tds::Form16ARequest q{.from = DATEFROM, .upto = DATEUPTO};
    // Elements count from 1: the code is 1 and the tick is 2. A row {"RK01   ", true, 0.0} adds
    // "RK01   " with its blanks; unticked rows are passed over, and so are elements that are no
    // array.
    for (const Value& row : ACFLGARRAY)
        if (row.is_array() && rt::is_true(row.array_value().get(2)))
            q.accounts.push_back(rt::string_or_empty(row.array_value().get(1)));
    take(q);
}

// Refuses OK before the base class acts on it. With no list built yet ACFLGARRAY is empty, which
// counts as nothing ticked, and the FALSE keeps the parameter window open.
Value FORMTDS16A::UPDATEPARAM(rt::Args a) {
    bool any = false;
    for (const Value& row : ACFLGARRAY) any = any || (row.is_array() && rt::is_true(row.array_value().get(2)));
    if (!any) {
        util::ui().error_box(GOMAINWINDOW, "Please Select Account From Account List");
        return Value(false);
    }
    return TBWINREPORT::UPDATEPARAM(a);
}

const rt::Class& FORMTDS16A::static_class() {
    using R = FORMTDS16A;
    // Built once, at the first call, with FORMTDS16AREPORT's class as its parent, and the same
    // object is returned afterwards.
    static const rt::Class& c =
        rt::ClassDef<R>("FORMTDS16A", FORMTDS16AREPORT::static_class()).creatable().declared().build();
    return c;
}

namespace accounts_windows {

void add_form16a_command(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    // Makes a second call harmless, and leaves alone a method of this name that the class can
    // already find.
    if (main.find_method(names::accounts_windows_tds::cls::FORMTDS16A())) return;
    main.add_method(names::accounts_windows_tds::cls::FORMTDS16A(), [](rt::Object& m, rt::Args) {
        rt::Ref<rt::Object> r =
            rt::try_create(names::accounts_windows_tds::cls::FORMTDS16A(), {Value(&m), Value(false), Value(false)});
        // If the report can't be made, the command still answers TRUE and opens nothing.
        if (!r) return Value(true);
        // CALLCLASS is set before EXPOSE, and its reference outlasts the local one, which goes
        // when this command returns. A main window without that access is passed over.
        if (rt::is_access(m, names::accounts_windows_tds::msg::CALLCLASS())) rt::assign(m, names::accounts_windows_tds::msg::CALLCLASS(), Value(r));
        // The FALSE selects the parameter mode, so the empty account code is not read.
        rt::send(*r, gui::msg::EXPOSE(), {Value(false), Value("")});
        return Value(true);
    });
}

}  // namespace accounts_windows
