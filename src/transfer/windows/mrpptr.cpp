/*
 * Shows the two windows that ask for a date range and, on OK, export purchases to a VRQ table for
 * it. SHOW fills the date fields and builds the rows, and OK reads the rows back through
 * take_period, which sets DATEFROM and DATEUPTO. The export functions then go through run(), which
 * hands those fields to an MrpPtrExport together with a callback that creates the output table.
 * The period must therefore be taken before an export starts. The second window inherits this path
 * but proposes its own dates and saves no choices.
 */
#include "transfer/windows/mrpptr.h"

#include <memory>
#include <vector>

#include "core/paramrows.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/exportrun.h"
#include "transfer/mrpptrfiles.h"
#include "transfer/names.cls.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqwork.h"
#include "transfer/windows/mrpptr.names.h"
#include "transfer/windows/names.control.h"
#include "transfer/windows/periodrows.h"
#include "ui/classdef.h"
#include "ui/core/names.control.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"
#include "util/names.msg.h"
#include "util/params.h"

namespace transfer {

namespace {

using rt::Value;

// Decides where the choices are kept. SHOW and PUSHOKBUTTON both branch on this test, so dates are
// read back from the same kind of store they were saved to. The object test comes first because
// the method test dereferences the main window.
bool user_sets_available() {
    return GOMAINWINDOW.is_object() &&
           rt::is_method(*GOMAINWINDOW.object_value(), ::names::util::msg::GETURFILETABLE());
}

// The blank line that keeps the window's last row clear of its buttons.
core::ParamRow mrpptr_empty_line(double row) {
    return {.row = row,
            .col = 1,
            .caption = "",
            .caption_width = 1,
            .field = ::names::transfer_windows::control::EMPTYLINE(),
            .field_width = 1,
            .kind = core::ParamKind::Text};
}

}  // namespace

Value VRQMRPPTREXPORTSEP::INIT(rt::Args a) {
    DATEFROM = Value::empty_date();
    DATEUPTO = Value::empty_date();
    return PARAMETERDATAWINDOW::INIT(a);
}

Value VRQMRPPTREXPORTSEP::SHOW(rt::Args a) {
    // Both arguments replace the fields' earlier values, including the "U" LPACKAGE starts with.
    // An argument that yields an empty string thus selects the second edition's export on OK.
    MSTKCODE = rt::string_or_empty(a[0]);
    LPACKAGE = rt::string_or_empty(a[1]);
    Value self(this);
    // The order, from and then upto, matches the order in which PUSHOKBUTTON saves the two values.
    // Change both together.
    rt::Value names[] = {Value(names::transfer::VRQMRPPTREXPORTSEP::Msg::DATEFROM()),
                         Value(names::transfer::VRQMRPPTREXPORTSEP::Msg::DATEUPTO())};
    if (user_sets_available())
        RESTPARAMSOFCLASSUSER(self, Value("VRQPTR.REP"), rt::Args(names, 2));
    else {
        std::vector<Value*> vars{&DATEFROM, &DATEUPTO};
        RESTPARAMSREP(Value("VRQPTR.REP"), vars);
        // A restored value that is not a date becomes the empty date, so the rows below start from
        // a date value either way.
        if (!DATEFROM.is_date()) DATEFROM = Value::empty_date();
        if (!DATEUPTO.is_date()) DATEUPTO = Value::empty_date();
    }
    Value months;
    GETMONTHARRAY(months);
    using core::ParamKind;
    const Value help("Report PARAMETERS, Reporting Month");
    // The two date rows are named by the symbols of the fields themselves, and PUSHOKBUTTON passes
    // the same symbols to take_period to find the entries.
    core::add_param_rows(self, {{.row = 1.7,
                                 .caption = "From:",
                                 .caption_width = 5,
                                 .field = names::transfer::VRQMRPPTREXPORTSEP::Msg::DATEFROM(),
                                 .field_width = 15,
                                 .value = DATEFROM,
                                 .spec = DBFSERVER::spec(::names::platform_dbf::cls::DATEFS()),
                                 .kind = ParamKind::ComboBox,
                                 .extra = months,
                                 .help = help},
                                {.row = 1.7,
                                 .col = 24,
                                 .caption = "UpTo:",
                                 .caption_width = 5,
                                 .field = names::transfer::VRQMRPPTREXPORTSEP::Msg::DATEUPTO(),
                                 .field_width = 15,
                                 .value = DATEUPTO,
                                 .spec = DBFSERVER::spec(::names::platform_dbf::cls::DATEFS()),
                                 .kind = ParamKind::ComboBox,
                                 .extra = months,
                                 .help = help},
                                {.row = 0.9,
                                 .col = 1,
                                 .caption = "Enter Date Range",
                                 .caption_width = 28,
                                 .field = ::names::transfer_windows::control::MDATERANGE(),
                                 .field_width = 17,
                                 .kind = ParamKind::GroupBox,
                                 .extra_lines = 1.1,
                                 .position = 3},
                                mrpptr_empty_line(2.8)});
    DRAWPARAM({Value("Export MRP/PTR Data To VRQ Files")});
    PARAMETERDATAWINDOW::SHOW({});
    SHOWINCENTER({});
    return Value();
}

std::string VRQMRPPTREXPORTSEP::file_name(char letter) const { return mrpptr_file_name(letter, MSTKCODE, DATEUPTO); }

// Reads and checks both entries before assigning anything, so a refused entry leaves DATEFROM and
// DATEUPTO as they were.
bool VRQMRPPTREXPORTSEP::take_period(rt::Symbol from_row, rt::Symbol upto_row, Value (*entered)[2]) {
    const Value from = param_value(Value(from_row));
    const Value upto = param_value(Value(upto_row));
    for (const Value* v : {&from, &upto}) {
        // An entry is refused when it is not a date at all, or when it is a date with day number
        // 0.
        if (!v->is_date() || v->date_value() == 0) {
            util::error_box("Empty Date");
            return false;
        }
    }
    // Only the start is moved: 15 March to 20 April becomes 1 March to 20 April.
    const rt::Ymd f = rt::day_to_ymd(from.date_value());
    DATEFROM = Value::date(rt::ymd_to_day(f.year, f.month, 1));
    DATEUPTO = upto;
    // The caller gets the start as chosen, 15 March in that example, not the rounded one, so the
    // saved choice matches what the user picked.
    if (entered) {
        (*entered)[0] = from;
        (*entered)[1] = upto;
    }
    return true;
}

Value VRQMRPPTREXPORTSEP::PUSHOKBUTTON(rt::Args a) {
    rt::Value saved[2];
    if (!take_period(names::transfer::VRQMRPPTREXPORTSEP::Msg::DATEFROM(),
                     names::transfer::VRQMRPPTREXPORTSEP::Msg::DATEUPTO(), &saved))
        return Value(false);
    // The choices are saved before the export runs, so they are kept even if it fails.
    if (user_sets_available())
        SAVEPARAMSUSER(Value("VRQPTR.REP"), rt::Args(saved, 2));
    else
        SAVEPARAMSREP(Value("VRQPTR.REP"), rt::Args(saved, 2));
    // Created before the export because its declined() is consulted afterwards.
    transfer::ExportRun run;
    // Only exactly "U" takes the first export. If the result is false and declined() is false, the
    // method stops with FALSE; a declined run goes on to the base class's OK, just as a completed
    // one does.
    const bool done = rt::is_true(LPACKAGE == "U" ? EXPORTPURCHASE() : EXPORTPURCHASEBRASK());
    // A refused run keeps the window and its choices.
    if (!done && !run.declined()) return Value(false);
    return PARAMETERDATAWINDOW::PUSHOKBUTTON(a);
}

// Replaces output_ even when create() fails; the callback in run() clears it in both cases.
bool VRQMRPPTREXPORTSEP::CREATEFILES(const Value& file) {
    output_ = std::make_shared<OutputTable>(::names::transfer::cls::VRQPRICE(), rt::string_or_empty(file));
    return output_->create();
}

bool VRQMRPPTREXPORTSEP::CREATEFILESBRASK(const Value& file) {
    output_ = std::make_shared<OutputTable>(::names::transfer::cls::VRQRMRP(), rt::string_or_empty(file));
    return output_->create();
}

// The run's output table is the one CREATEFILES (CREATEFILESBRASK) makes.
MrpPtrExport VRQMRPPTREXPORTSEP::run() {
    // Built anew for each export from the fields' current values. The callback captures this
    // window, so the window must outlive the export that uses it.
    return MrpPtrExport{DATEFROM, DATEUPTO, MSTKCODE, [this](char letter, const std::string& name) {
                            const bool created =
                                letter == 'M' ? CREATEFILES(Value(name)) : CREATEFILESBRASK(Value(name));
                            // Moving the pointer out leaves output_ null whether or not creation
                            // succeeded, so the window does not keep the table alive after the
                            // run. A null result tells the export that creation failed.
                            std::shared_ptr<OutputTable> output = std::move(output_);
                            return created ? output : nullptr;
                        }};
}

Value VRQMRPPTREXPORTSEP::EXPORTPURCHASE() { return run().export_purchase(); }

Value VRQMRPPTREXPORTSEP::EXPORTPURCHASEBRASK() { return run().export_purchase_brask(); }

Value VRQMRPPTREXPORT::SHOW(rt::Args a) {
    // If the date row already exists, the window has been built: it is only shown again, with its
    // entries and stockist code untouched, and no second set of rows is added.
    if (control_named(Value(::names::ui_core::control::MDATEFROM())).is_object()) return PARAMETERDATAWINDOW::SHOW({});
    MSTKCODE = rt::string_or_empty(a[0]);
    LPACKAGE = "U";
    // These dates are only the rows' starting values; OK reads the rows again and overwrites both
    // fields.
    const ProposedPeriod period = proposed_period(util::current_date());
    DATEFROM = Value::date(period.from);
    DATEUPTO = Value::date(period.upto);
    const auto range = period_rows(DATEFROM, DATEUPTO, {.numbered = true, .help = true});
    core::add_param_rows(Value(this), range);
    core::add_param_rows(Value(this), {mrpptr_empty_line(2.8)});
    DRAWPARAM({Value("Export MRP/PTR Data To VRQ Files")});
    PARAMETERDATAWINDOW::SHOW({});
    SHOWINCENTER({});
    return Value(true);
}

// Calls the base window's OK directly, not the parent class's, which would save the choices and
// run its own export. No entered dates are requested, since nothing here stores them.
Value VRQMRPPTREXPORT::PUSHOKBUTTON(rt::Args a) {
    if (!take_period(::names::ui_core::control::MDATEFROM(), ::names::ui_core::control::MDATEUPTO()))
        return Value(false);
    transfer::ExportRun run;
    // A refused run keeps the window and its choices.
    if (!rt::is_true(EXPORTPURCHASE()) && !run.declined()) return Value(false);
    return PARAMETERDATAWINDOW::PUSHOKBUTTON(a);
}

// The class object is built once, on the first call. Asking for the parent's static_class() inside
// the initializer makes sure the parent is built first.
const rt::Class& VRQMRPPTREXPORT::static_class() {
    static const rt::Class& c = rt::ClassDef<VRQMRPPTREXPORT>("VRQMRPPTREXPORT", VRQMRPPTREXPORTSEP::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& VRQMRPPTREXPORTSEP::static_class() {
    static const rt::Class& c =
        rt::ClassDef<VRQMRPPTREXPORTSEP>("VRQMRPPTREXPORTSEP", ui::PARAMETERDATAWINDOW::static_class())
            .creatable()
            .declared()
            .build();
    return c;
}

}  // namespace transfer
