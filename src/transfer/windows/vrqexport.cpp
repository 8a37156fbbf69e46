/*
 * Asks the clerk for the terms of a VRQ export and runs it, in one window that works by chosen
 * product groups and one that takes no group choice. SHOW fixes the mode in LSALEFLAG and builds
 * the rows from the window's members. PUSHOKBUTTON copies the rows back into those members and
 * then calls an EXPORT method, which packs them into a request for the vrq extraction. The EXPORT
 * methods read the members and not the rows, so the entries have to be read first. The helper
 * templates serve both window classes because both use the same member and message names.
 */
#include "transfer/windows/vrqexport.h"

#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/windows/dateedits.h"
#include "tables/windows/names.cls.h"
#include "transfer/exportrun.h"
#include "transfer/monthentry.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqrun.h"
#include "transfer/vrqwork.h"
#include "transfer/windows/names.control.h"
#include "transfer/windows/names.var.h"
#include "transfer/windows/periodrows.h"
#include "transfer/windows/vrqexport.names.h"
#include "ui/controls/names.cls.h"
#include "ui/core/names.control.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/picklists/grouplist.h"
#include "util/context.h"
#include "util/params.h"
#include "util/ui.h"

using rt::Value;

std::string transfer::select_groups_text() {
    std::string text = "Select Groups for Data Transfer";
    if (!ui::company_has_product_groups()) text += std::string("\r\n") + ui::kNoProductGroups;
    return text;
}

std::string transfer::month_missing(const Value& control) {
    // The control may be the expiry edit, the plain date edit or no object at all, as month_row
    // picks the class at run time. Only the expiry edit can say why it refused the typed text, so
    // the cast has to be tested and the other cases fall through to the general wording.
    const auto* month = control.is_object() ? dynamic_cast<const TBEXPIRYSLE*>(control.object_value()) : nullptr;
    if (month && !month->refusal().empty()) return month->refusal();
    return "Enter Transfer Date";
}

void transfer::give_month_back(const Value& control) {
    // The expiry edit hands itself back through give_back(); another control object only receives
    // the focus, and a value that is no object is passed over silently.
    if (auto* month = control.is_object() ? dynamic_cast<TBEXPIRYSLE*>(control.object_value()) : nullptr)
        month->give_back();
    else if (control.is_object())
        rt::send(control, gui::msg::SETFOCUS());
}

void transfer::refuse_month(const Value& control, const std::string& why) {
    util::ui().error_box(GOMAINWINDOW, why);
    give_month_back(control);
}

namespace vrqexport_cpp {

using core::ParamKind;

// The blank line that keeps the window's last row clear of its buttons.
core::ParamRow vrq_empty_line(double row) {
    // The row number is fractional so that the line can sit between whole rows: 5.5 puts it just
    // below the check box of row 5.
    return {.row = row,
            .col = 1,
            .caption = "",
            .caption_width = 1,
            .field = ::names::transfer_windows::control::EMPTYLINE(),
            .field_width = 1,
            .kind = ParamKind::Text};
}

using transfer::month_of_entry;
using transfer::month_spec;

// The row of the month to transfer, its date entered through the expiry
// edit where the program has one, else the date edit.
core::ParamRow month_row(const Value& month, const rt::Symbol& spec_class) {
    // The field name MDATEFROM does double duty. The entry is read back under it, and SHOW looks
    // for a control of that name to tell whether the window has already been built, so a new name
    // here must be changed there too.
    return {.row = 1,
            .caption = "Enter Month/Year for Data Transfer",
            .caption_width = 24,
            .field = ::names::ui_core::control::MDATEFROM(),
            .field_width = 8,
            .value = month,
            .spec = month_spec(spec_class),
            .kind = ParamKind::Edit,
            .actual = rt::is_class(::names::tables_windows::cls::TBEXPIRYSLE())
                          ? ::names::tables_windows::cls::TBEXPIRYSLE()
                          : ::names::ui_controls::cls::TBDATESLE()};
}

// The entry of a parameter row of the window.
Value entry(ui::PARAMETERDATAWINDOW& w, const rt::Symbol& name) {
    return rt::send(w, names::ui::PARAMETERDATAWINDOW::Msg::GETPARAMVALUE(), {Value(name)});
}

// The sales run's four options as check boxes on rows 2 to 5 (both windows
// keep them in members of the same names).
template <class W>
void add_sales_option_rows(W& w) {
    // Each check box starts from the member of its own name, so saved options must be restored
    // into the members before this is called. The field symbols are the ones read_sales_entries
    // later asks for.
    core::add_param_rows(Value(&w), {{.row = 2,
                                      .caption = "Transfer Free Scheme Detail",
                                      .caption_width = 18,
                                      .field = W::Msg::TRANSFRQTY(),
                                      .field_width = 1,
                                      .value = w.TRANSFRQTY,
                                      .kind = ParamKind::CheckBox},
                                     {.row = 3,
                                      .caption = "Transfer Discount Detail",
                                      .caption_width = 16,
                                      .field = W::Msg::TRANSDISC(),
                                      .field_width = 1,
                                      .value = w.TRANSDISC,
                                      .kind = ParamKind::CheckBox},
                                     {.row = 4,
                                      .caption = "Transfer Customer Address",
                                      .caption_width = 18,
                                      .field = W::Msg::TRANSADDR(),
                                      .field_width = 1,
                                      .value = w.TRANSADDR,
                                      .kind = ParamKind::CheckBox},
                                     {.row = 5,
                                      .caption = "Transfer Customer Telephone No.",
                                      .caption_width = 22,
                                      .field = W::Msg::TRANSTEL(),
                                      .field_width = 1,
                                      .value = w.TRANSTEL,
                                      .kind = ParamKind::CheckBox}});
}

// The purchase range proposed (periodrows.h).
template <class W>
void propose_purchase_period(W& w, int32_t today) {
    // Call this before the purchase rows are made, since they take their starting dates from these
    // two members.
    const transfer::ProposedPeriod p = transfer::proposed_period(today);
    w.DATEFROM = Value::date(p.from);
    w.DATEUPTO = Value::date(p.upto);
}

// Why a month is not in the books of the current company (from its first
// to its last day); empty when it is. Without a company chosen (no company
// code) or without those days any month is taken.
std::string month_outside_books(int32_t first_day) {
    // A company number of blanks alone counts as no company chosen, hence the trim before the
    // test.
    if (rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO(), Value(""))))
            .empty())
        return {};
    const Value start = core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STARTDT(), Value());
    const Value end = core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ENDDT(), Value());
    // A day of 0 is an empty date. One missing end is enough to drop the whole test, since there
    // is then no full range to compare with.
    if (!start.is_date() || !end.is_date() || start.date_value() == 0 || end.date_value() == 0) return {};
    // The month passes if it overlaps the year at all, so a year may begin or end in mid-month.
    // With books from 15/04/2023 to 31/03/2024, April 2023 passes because 30/04 is not before
    // 15/04, while April 2024 fails because 01/04/2024 is after 31/03/2024. This relies on
    // first_day being the first of its month.
    if (vrq::month_end(first_day) >= start.date_value() && first_day <= end.date_value()) return {};
    return rt::dtoc(first_day, "MM/YYYY") + " is not in the company's financial year " +
           rt::dtoc(start.date_value(), "DD/MM/YYYY") + " to " + rt::dtoc(end.date_value(), "DD/MM/YYYY") +
           ".\r\nEnter a month of the company's books.";
}

// Takes the month and the options of a sales run from the rows; false after
// a message when no month is entered or the month is not in the company's
// books, the month given back to the clerk.
template <class W>
bool read_sales_entries(W& w) {
    // 0 stands for no usable month, whether the entry was left empty or its text was refused;
    // month_missing finds the wording that fits.
    const int32_t month = month_of_entry(entry(w, ::names::ui_core::control::MDATEFROM()));
    const Value control = w.control_named(Value(::names::ui_core::control::MDATEFROM()));
    if (month == 0) {
        transfer::refuse_month(control, transfer::month_missing(control));
        return false;
    }
    if (const std::string outside = month_outside_books(month); !outside.empty()) {
        transfer::refuse_month(control, outside);
        return false;
    }
    // The members are written only after both tests have passed, so a refused month leaves the
    // window's earlier values untouched. Each option is reduced to a plain true or false, whatever
    // the row returned.
    w.DATEFROM = Value::date(month);
    w.TRANSADDR = Value(rt::is_true(entry(w, W::Msg::TRANSADDR())));
    w.TRANSDISC = Value(rt::is_true(entry(w, W::Msg::TRANSDISC())));
    w.TRANSFRQTY = Value(rt::is_true(entry(w, W::Msg::TRANSFRQTY())));
    w.TRANSTEL = Value(rt::is_true(entry(w, W::Msg::TRANSTEL())));
    return true;
}

// Takes the purchase range from the rows, from the first of the month
// entered; false after a message when a date is empty.
template <class W>
bool read_purchase_range(W& w) {
    const Value from = entry(w, ::names::ui_core::control::MDATEFROM());
    const Value upto = entry(w, ::names::ui_core::control::MDATEUPTO());
    // The entries come back as untyped values, so the type is tested before date_value() is read;
    // a date of 0 counts as empty.
    if (!from.is_date() || from.date_value() == 0 || !upto.is_date() || upto.date_value() == 0) {
        util::ui().error_box(GOMAINWINDOW, "Empty Date");
        return false;
    }
    // Only the start is moved: 17/05/2024 becomes 01/05/2024, while the end date stays as entered.
    // The row on the screen keeps the day typed; the member holds the moved one.
    const rt::Ymd f = rt::day_to_ymd(from.date_value());
    w.DATEFROM = Value::date(rt::ymd_to_day(f.year, f.month, 1));
    w.DATEUPTO = upto;
    return true;
}

// The empty files of the mode, not while another station's run writes them.
bool create_files_unclaimed(bool sales, const std::string& name) {
    vrq::RunGuard guard(sales, name);
    // A claim that fails ends the call before create_files is reached. The guard object itself
    // lives until create_files has returned.
    if (!guard.claim()) return false;
    guard.complete();
    return vrq::create_files(sales, name);
}

// A progress window of the main window for the steps of a run.
class RunProgress {
public:
    // The progress display is optional: a runtime error while it is created or shown is swallowed
    // and win_ becomes nil, so the export still runs, without a display. That is why the step
    // callback and the destructor both test for an object first.
    RunProgress() {
        try {
            win_ = Value(rt::create(::names::ui_dialogs::cls::SCROLLBARPROCESS(), {GOMAINWINDOW}));
            rt::send(win_, gui::msg::SHOW());
        } catch (rt::Error&) {
            win_ = Value();
        }
    }
    // Tying the window to the object's lifetime closes it on every way out of the run, whether the
    // extraction succeeds or fails.
    ~RunProgress() {
        if (win_.is_object()) rt::send(win_, gui::msg::DESTROY());
    }
    vrq::Steps steps() {
        // The callback holds a pointer to this object and must not outlive it. run_sales and
        // run_purchase keep the object as a local until the extraction has returned.
        return [this](int step, int steps, const std::string& title, const std::string& text) {
            if (win_.is_object())
                rt::send(win_, ::names::core::msg::UPDATEVALUE(),
                         {Value(step), Value(steps), Value(title), Value(false), Value(), Value(text)});
        };
    }

private:
    Value win_;
};

}  // namespace vrqexport_cpp

using namespace vrqexport_cpp;

Value VRQEXPORTFILESSEP::SHOW(rt::Args a) {
    // A window that already has its month or start date control is just shown again. The arguments
    // of a later call are then ignored, and the mode, the stockist code and the entries stay as
    // they were.
    if (control_named(Value(::names::ui_core::control::MDATEFROM())).is_object())
        return ui::PARAMETERDATAWINDOW::SHOW({});
    LSALEFLAG = Value(rt::is_true(a[0]));
    MSTKCODE = Value(rt::string_or_empty(GCSTOCKISTSEP));
    MPACKAGE = Value(rt::string_or_empty(a[1]));
    const int32_t today = util::current_date();
    if (rt::is_true(LSALEFLAG)) {
        // The order of these names must match the order of the values PUSHOKBUTTON saves under the
        // same set, because the save passes bare values without names. The restore comes before
        // the rows are added, since the check boxes copy the members at that point.
        RESTPARAMSOFCLASSUSER(
            Value(this), Value("VRQSALES.REP"),
            {Value(Msg::TRANSFRQTY()), Value(Msg::TRANSDISC()), Value(Msg::TRANSADDR()), Value(Msg::TRANSTEL())});
        RESTPARAMSOFCLASSUSER(Value(this), Value("VRQSGRP.REP"), {Value(Msg::MGLIST())});
        // Going back 28 days proposes the previous month until the 28th and the current one after
        // it: 20 May gives 22 April, 30 May gives 2 May. It can't skip a month, as none is shorter
        // than 28 days: 1 March 2023 gives 1 February.
        DATEFROM = Value::date(today - 28);
        core::add_param_rows(Value(this), {month_row(DATEFROM, ::names::core::cls::CHARACTER7())});
        add_sales_option_rows(*this);
        core::add_param_rows(Value(this), {{.row = 7,
                                            .caption = "Group List...",
                                            .caption_width = 15,
                                            .field = Msg::PBGROUPLIST(),
                                            .kind = ParamKind::PushButton},
                                           vrq_empty_line(5.5)});
        DRAWPARAM({Value("Export Sales Data To VRQ Files"), Value(), Value(this), Value(), Value("VRQEXPORT")});
    } else {
        propose_purchase_period(*this, today);
        const auto range = transfer::period_rows(DATEFROM, DATEUPTO);
        core::add_param_rows(Value(this), range);
        core::add_param_rows(Value(this), {vrq_empty_line(2.8)});
        DRAWPARAM({Value("Export Purchase Data To VRQ Files"), Value(), Value(this), Value(), Value("VRQEXPORT")});
    }
    ui::PARAMETERDATAWINDOW::SHOW({});
    SHOWINCENTER({});
    return Value(this);
}

Value VRQEXPORTFILESSEP::PUSHOKBUTTON(rt::Args a) {
    if (rt::is_true(LSALEFLAG)) {
        if (!read_sales_entries(*this)) return Value(false);
        // A run of no group could only write empty files.
        if (vrq::group_codes(rt::string_or_empty(MGLIST)).empty()) {
            // Groups are tested after the month, so a clerk who has missed both hears about the
            // month first. An empty choice stops here, before the options are saved or a run
            // begins.
            util::ui().error_box(GOMAINWINDOW, transfer::select_groups_text());
            return Value(false);
        }
        if (!vrq::stockist_code_serves(rt::string_or_empty(MSTKCODE))) return Value(false);
        // Saved before the run starts, so the options are remembered even if the extraction then
        // fails. Keep the order of the values in step with the restore in SHOW.
        SAVEPARAMSUSER(Value("VRQSALES.REP"), {TRANSFRQTY, TRANSDISC, TRANSADDR, TRANSTEL});
    } else {
        if (!read_purchase_range(*this)) return Value(false);
        if (!vrq::stockist_code_serves(rt::string_or_empty(MSTKCODE))) return Value(false);
    }
    // Created before the extraction and asked after it. A run that returns false closes the window
    // only if declined() says so; otherwise the window stays open for another try.
    transfer::ExportRun run;
    // Package "U" takes EXPORTSALES, and any other value, an empty one included, takes
    // EXPORTSALESBRASK. The purchase mode ignores the package.
    const bool done = rt::is_true(!rt::is_true(LSALEFLAG)                 ? EXPORTPURCHASE({})
                                  : rt::string_or_empty(MPACKAGE) == "U" ? EXPORTSALES({})
                                                                         : EXPORTSALESBRASK({}));
    // A refused run keeps the window and its choices.
    if (!done && !run.declined()) return Value(false);
    return ui::PARAMETERDATAWINDOW::PUSHOKBUTTON(a);
}

bool VRQEXPORTFILESSEP::CREATEFILES(const Value& suffix) {
    // LSALEFLAG starts as false, so until it has been set this makes the purchase mode's files.
    return create_files_unclaimed(rt::is_true(LSALEFLAG), rt::string_or_empty(suffix));
}

Value VRQEXPORTFILESSEP::PBGROUPLIST(rt::Args a) {
    // A missing or nil second argument means the list is shown. With an explicit false the groups
    // are gathered, and the choice stored, without any dialog. The third argument sets the ticks
    // only where no earlier choice exists.
    const bool show = a.size() < 2 || a[1].is_nil() || rt::is_true(a[1]);
    const bool by_default = a.size() >= 3 && rt::is_true(a[2]);
    rt::Ref<DBFSERVER> group = tables::open_table(::names::tables_common::cls::GROUP(),
                                                  {Value(), Value(), Value(true), Value(), names::GROUP::Tag::GP_CD()});
    if (!group || !group->used()) {
        util::ui().error_box(GOMAINWINDOW, "Can not Open GROUP");
        return Value(false);
    }
    rt::Array names = MGARRAY.is_array() ? MGARRAY.array_value() : rt::Array();
    rt::Array rows;
    // The rows are cloned because ticking changes them in place. Cancelling the list then leaves
    // the rows in MGRNGARRAY, and so the earlier ticks, as they were.
    if (MGRNGARRAY.is_array())
        for (const Value& r : MGRNGARRAY.array_value()) rows.add(Value(r.array_value().clone()));
    const std::string chosen = rt::string_or_empty(MGLIST);
    // The table is walked only when no rows are held from an earlier call. Otherwise the held rows
    // bring their own ticks and MGLIST is not consulted.
    if (names.empty() || rows.empty()) {
        names = rt::Array();
        rows = rt::Array();
        std::vector<std::pair<std::string, rt::Array>> sorted;
        group->lib_setorder(names::GROUP::Tag::GP_CD());
        core::Walk w(*group);
        for (; w.on(); w.next()) {
            // The code as its field holds it, blanks and all.
            const std::string code = tables::field_text(*group, names::GROUP::Fld::GPCODE());
            // The slashes on both sides make the match exact: in "/01/12/" the code "1" is not
            // found, though the character occurs in it. A saved "/" means that nothing was ticked;
            // it is not empty, so by_default does not override it.
            const bool selected = chosen.empty() ? by_default : chosen.find("/" + code + "/") != std::string::npos;
            // The name goes in as the sort key beside the row of code, tick and name. The row's
            // get() counts from 1, so these are read below as 1, 2 and 3.
            sorted.push_back({tables::field_text(*group, names::GROUP::Fld::GPNAME()),
                              rt::Array{Value(code), Value(selected), group->get(names::GROUP::Fld::GPNAME())}});
        }
        if (w.failed()) {
            // A list read in part would offer only some groups.
            util::ui().error_box(GOMAINWINDOW, core::unfit_index_text(group->area(), "GROUP"));
            group->CLOSE();
            return Value(false);
        }
        // The walk delivers the groups in code order and the comparison looks at names alone, so a
        // stable sort is what keeps groups of the same name in order of their codes.
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        // Names and rows are filled in the same pass and must stay parallel: entry n of one
        // belongs to entry n of the other.
        for (auto& [name, row] : sorted) {
            rows.add(Value(row));
            names.add(Value(rt::Array{row.get(3)}));
        }
    }
    // Starts as true so that a call without the dialog goes straight on to storing the choice. An
    // empty list that was to be shown counts as not confirmed and leaves both the members and the
    // saved choice alone.
    bool confirmed = true;
    if (show && rows.empty()) {
        ui::tell_no_product_groups(Value(this));
        confirmed = false;
    } else if (show) {
        confirmed = util::ui().select_rows_at(Value(this), names, rows, "Group List",
                                              transfer::beside_the_window(*this), 10, 40);
    }
    if (confirmed) {
        MGARRAY = Value(names);
        MGRNGARRAY = Value(rows);
        // Every code is closed by a slash and the first also has one in front, the form the search
        // above depends on. Codes 01 and 03 give "/01/03/", and no tick at all gives "/".
        std::string list = "/";
        for (const Value& r : rows)
            if (rt::is_true(r.array_value().get(2))) list += rt::string_or_empty(r.array_value().get(1)) + "/";
        MGLIST = Value(list);
        // Saved as soon as the list is confirmed, not at OK, so the choice is kept even if the
        // window is closed without a run.
        SAVEPARAMSUSER(Value("VRQSGRP.REP"), {MGLIST});
    }
    group->CLOSE();
    return Value(confirmed);
}

namespace vrqexport_cpp {

// A sales run of the extraction given, its progress on the main window;
// the month's last day it reached becomes the window's DATEUPTO.
template <class W>
bool run_sales(W& w, const vrq::SalesRequest& r,
               bool (*extraction)(const vrq::SalesRequest&, int32_t&, const vrq::Steps&)) {
    RunProgress progress;
    int32_t upto = 0;
    const bool ok = extraction(r, upto, progress.steps());
    // The date is taken over even when the extraction reports failure, as long as it set one. If
    // upto is still 0, DATEUPTO keeps its value.
    if (upto) w.DATEUPTO = Value::date(upto);
    return ok;
}

// The purchase run of the window's range.
template <class W>
bool run_purchase(W& w) {
    // A member that holds no date goes into the request as 0, so date_value() is never asked of
    // another type.
    vrq::PurchaseRequest r{rt::string_or_empty(w.MSTKCODE), w.DATEFROM.is_date() ? w.DATEFROM.date_value() : 0,
                           w.DATEUPTO.is_date() ? w.DATEUPTO.date_value() : 0};
    RunProgress progress;
    return vrq::export_purchase(r, progress.steps());
}

// The sales run's entries of the stockist's window: the groups chosen.
vrq::SalesRequest sales_request(VRQEXPORTFILESSEP& w) {
    // The values are matched to the request by position. The three options in the middle are all
    // plain booleans, so swapping two of them would compile and quietly export the wrong details.
    return {rt::string_or_empty(w.MSTKCODE), w.DATEFROM.is_date() ? w.DATEFROM.date_value() : 0,
            rt::is_true(w.TRANSFRQTY),       rt::is_true(w.TRANSDISC),
            rt::is_true(w.TRANSADDR),        rt::string_or_empty(w.MGLIST)};
}

}  // namespace vrqexport_cpp

Value VRQEXPORTFILESSEP::EXPORTSALES(rt::Args) {
    return Value(run_sales(*this, sales_request(*this), vrq::export_sales_kn));
}

// Sends the same request as EXPORTSALES; the two differ only in the extraction function they pass
// on.
Value VRQEXPORTFILESSEP::EXPORTSALESBRASK(rt::Args) {
    return Value(run_sales(*this, sales_request(*this), vrq::export_sales_qx));
}

Value VRQEXPORTFILESSEP::EXPORTPURCHASE(rt::Args) { return Value(run_purchase(*this)); }

// The full products' window.

namespace vrqexport_cpp {

// The purchase rows: the proposed range and its group box.
void add_purchase_rows(ui::PARAMETERDATAWINDOW& w, const Value& from, const Value& upto) {
    // Differs from the other window's purchase rows in asking for the numbered and help variants
    // of the period rows. The field names must remain those read_purchase_range asks for.
    const auto range = transfer::period_rows(from, upto, {.numbered = true, .help = true});
    core::add_param_rows(Value(&w), range);
    core::add_param_rows(Value(&w), {vrq_empty_line(2.8)});
}

}  // namespace vrqexport_cpp

Value VRQEXPORTFILES::SHOW(rt::Args a) {
    if (control_named(Value(::names::ui_core::control::MDATEFROM())).is_object())
        return ui::PARAMETERDATAWINDOW::SHOW({});
    LSALEFLAG = Value(rt::is_true(a[0]));
    // The variable is looked up by name at run time and may not exist. The stockist code is then
    // an empty string and the window still opens.
    const Value* code = rt::dyn::find(::names::transfer_windows::var::GCSTOCKIST());
    MSTKCODE = Value(code ? rt::string_or_empty(*code) : std::string());
    const int32_t today = util::current_date();
    if (rt::is_true(LSALEFLAG)) {
        // No saved options are restored here, so the check boxes start from the members, which are
        // false in a new window. The proposed month follows the same 28-day step as in the other
        // window.
        DATEFROM = Value::date(today - 28);
        core::add_param_rows(Value(this), {month_row(DATEFROM, ::names::core::cls::CHARACTER8())});
        add_sales_option_rows(*this);
        core::add_param_rows(Value(this), {vrq_empty_line(5.5)});
        DRAWPARAM({Value("Export Sales Data To VRQ Files"), Value(), Value(this), Value(), Value("VRQEXPORT")});
    } else {
        propose_purchase_period(*this, today);
        add_purchase_rows(*this, DATEFROM, DATEUPTO);
        DRAWPARAM({Value("Export Purchase Data To VRQ Files"), Value(), Value(this), Value(), Value("VRQEXPORT")});
    }
    ui::PARAMETERDATAWINDOW::SHOW({});
    SHOWINCENTER({});
    return Value(this);
}

Value VRQEXPORTFILES::PUSHOKBUTTON(rt::Args a) {
    const bool sales = rt::is_true(LSALEFLAG);
    // One reader runs, chosen by the mode. Each shows its own message before it returns false, so
    // nothing needs to be reported here.
    if (!(sales ? read_sales_entries(*this) : read_purchase_range(*this))) return Value(false);
    transfer::ExportRun run;
    const bool done = rt::is_true(sales ? EXPORTSALES({}) : EXPORTPURCHASE({}));
    // A refused run keeps the window and its choices.
    if (!done && !run.declined()) return Value(false);
    return ui::PARAMETERDATAWINDOW::PUSHOKBUTTON(a);
}

bool VRQEXPORTFILES::CREATEFILES(const Value& base) {
    return create_files_unclaimed(rt::is_true(LSALEFLAG), rt::string_or_empty(base));
}

Value VRQEXPORTFILES::EXPORTSALES(rt::Args) {
    // Every group; the telephone number follows the address option, as in
    // the transfer edition's files.
    const vrq::SalesRequest r{rt::string_or_empty(MSTKCODE),
                              DATEFROM.is_date() ? DATEFROM.date_value() : 0,
                              rt::is_true(TRANSFRQTY),
                              rt::is_true(TRANSDISC),
                              rt::is_true(TRANSADDR),
                              "",
                              true};
    return Value(run_sales(*this, r, vrq::export_sales_kn));
}

Value VRQEXPORTFILES::EXPORTPURCHASE(rt::Args) { return Value(run_purchase(*this)); }

const rt::Class& VRQEXPORTFILES::static_class() {
    using T = VRQEXPORTFILES;
    // The static local builds the class once, on the first call. The parent's static_class() is
    // called as an argument of the definition, so the parent class exists before this one is built
    // on it.
    static const rt::Class& c =
        rt::ClassDef<T>("VRQEXPORTFILES", ui::PARAMETERDATAWINDOW::static_class()).creatable().declared().build();
    return c;
}

const rt::Class& VRQEXPORTFILESSEP::static_class() {
    using T = VRQEXPORTFILESSEP;
    static const rt::Class& c =
        rt::ClassDef<T>("VRQEXPORTFILESSEP", ui::PARAMETERDATAWINDOW::static_class()).creatable().declared().build();
    return c;
}
