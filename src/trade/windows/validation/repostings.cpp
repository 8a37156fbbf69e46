/*
 * Runs the packing-slip and purchase-challan repostings through one set of shared functions, to
 * which each class lends its fields by reference and its own repair function. SHOW fills in the
 * financial year and opens the parameter window, whose OK button comes back to UPDATEPARAM; PBOK
 * stores the dates it is given and calls UPDATEPARAM itself. The direct flag tells the two ways
 * apart, so it has to be set before UPDATEPARAM runs. What the repair still finds wrong gathers in
 * the object's error list. The packing class also works out net amounts of slips, apart from that
 * path.
 */
#include "trade/windows/validation/repostings.h"

#include <functional>

#include "accounts/names.control.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "trade/names.control.h"
#include "trade/sales.h"
#include "trade/validation/challans.h"
#include "trade/validation/packing.h"
#include "trade/windows/names.control.h"
#include "trade/windows/names.fn.h"
#include "trade/windows/validation/repostings.names.h"
#include "ui/core/names.control.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"

using rt::Value;

namespace repostings_cpp {

// The fields the two reposting objects share, seen through one view.
struct Fields {
    // The members are references, so a Fields passed by value still writes into the object. It
    // must not outlive the call it was made for.
    Value& window;
    Value& from;
    Value& to;
    // True for a run without the window: the dates are then taken as they stand and no "Completed"
    // box follows. Both classes start with it true, and show clears it.
    bool& direct;
    Value& errors;
    // One entry a series, each an array holding just the letter.
    Value& series;
    // The same series in the same order as full rows; those made here hold the letter, a TRUE and
    // the default location.
    Value& series_rows;
};

Value year_day(const rt::Symbol& name) { return core::setting(GOGLOBALCONST, name); }

// A value that is not a date, such as one never set, becomes day 0 and goes to the repair as that.
int32_t day_of(const Value& v) { return v.is_date() ? v.date_value() : 0; }

// Adds to both lists and clears neither, which keeps them in step. PBOK relies on this: its series
// stays when the packing run adds the default one after it.
void add_series(Fields f, const Value& letter) {
    f.series.array_value().add(Value(rt::Array{letter}));
    f.series_rows.array_value().add(
        Value(rt::Array{letter, Value(true), core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::DEFLOCATION())}));
}

// Builds and runs the parameter window for either class. With fixed_text the window gets a text
// line; without it, a series button if several series are kept. The result is whatever the
// window's own SHOW answers.
Value show(Fields f, rt::Object& self, const std::string& caption, bool fixed_text) {
    // Cleared before the window opens, because OK is pressed while SHOW is still running and
    // update_param reads the flag then.
    f.direct = false;
    f.from = year_day(names::GLOBALCONSTCLASS::Msg::STARTFY());
    f.to = year_day(names::GLOBALCONSTCLASS::Msg::ENDFY());
    f.window = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {GOMAINWINDOW}));
    const Value date = DBFSERVER::spec(names::platform_dbf::cls::DATEFS());
    std::vector<core::ParamRow> rows{{.row = 1,
                                      .col = 2,
                                      .caption = Value("Date From "),
                                      .caption_width = 10,
                                      .field = names::accounts::control::IDATE(),
                                      .field_width = 10,
                                      .value = f.from,
                                      .spec = date,
                                      .kind = core::ParamKind::Edit},
                                     {.row = 1,
                                      .col = 24,
                                      .caption = Value("UpTo      "),
                                      .caption_width = 5,
                                      .field = names::trade::control::LDATE(),
                                      .field_width = 10,
                                      .value = f.to,
                                      .spec = date,
                                      .kind = core::ParamKind::Edit}};
    // Only the challan window reaches the button. Its name is taken from PACKINGREPOSTING, but
    // PBSERIES is a method of both classes.
    if (fixed_text)
        rows.push_back({.row = 3,
                        .col = 2,
                        .caption = Value(""),
                        .field = names::trade_windows::control::REPOST(),
                        .field_width = 30,
                        .kind = core::ParamKind::Text});
    else if (tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTISERIES()))
        rows.push_back({.row = 2,
                        .col = 2,
                        .caption = Value("&Series..."),
                        .caption_width = 11,
                        .field = names::trade_windows::PACKINGREPOSTING::Msg::PBSERIES(),
                        .kind = core::ParamKind::PushButton});
    // The rows go in before DRAWPARAM, which is also handed the object itself so that the window's
    // buttons can reach its methods.
    core::add_param_rows(f.window, rows);
    rt::send(f.window, names::core::msg::DRAWPARAM(),
             {Value(caption), Value(rt::Array{Value(0), Value(0)}), Value(&self)});
    return rt::send(f.window, gui::msg::SHOW());
}

// Takes from, to and series in that order. An object shown earlier still holds its window, so
// direct must be true before run is called, or the window's dates would replace the ones given
// here.
Value pbok(Fields f, rt::Args a, const std::function<Value()>& run) {
    f.from = a[0];
    f.to = a[1];
    add_series(f, a[2]);
    f.direct = true;
    return run();
}

// Replaces both series lists with what the user picks. They are emptied first, so a cancelled
// list, or a program without GETSERIESLIST, leaves no series rather than the earlier ones.
void pick_series(Fields f, const Value& owner) {
    f.series = Value(rt::Array());
    f.series_rows = Value(rt::Array());
    if (!rt::is_function(names::trade_windows::fn::GETSERIESLIST())) return;
    rt::Array shown, rows;
    // GETSERIESLIST fills the arrays it is given, and rows is read after the call. The list
    // belongs to the owner passed in, or to the parameter window if that is not an object.
    const Value picked = rt::call_function(names::trade_windows::fn::GETSERIESLIST(),
                                           {Value(shown), Value(rows), Value(false), Value(true), Value("Series List"),
                                            Value(), Value(), Value(), owner.is_object() ? owner : f.window});
    if (!rt::is_true(picked)) return;
    for (const Value& row : rows) {
        if (!row.is_array()) continue;
        // Arrays count from 1, so this is the row's first element, the series letter.
        f.series.array_value().add(Value(rt::Array{row.array_value().get(1)}));
        f.series_rows.array_value().add(row);
    }
}

const char* const kWarning =
    "This Process Will take Quiet some Time\r\n\r\nPlease Take Backup before\r\nRunning this option\r\n\r\n"
    "Press <OK> to Continue\r\nor  <Cancel> TO QUIT";

// The run of either reposting: the dates of the window, the series, the
// question, the repair, the list and the closing box.
Value update_param(Fields f, bool packing, const std::function<trade::RepostResult(int32_t, int32_t)>& repair) {
    // Both parts are needed: a new object has no window yet, and one shown before and then run by
    // PBOK has a window that must not be read.
    const bool windowed = f.window.is_object() && !f.direct;
    if (windowed) {
        // The values are asked for by the field names the rows were given in show, so the names
        // must change together.
        f.from = rt::send(f.window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                          {Value(names::ui_core::control::IDATE())});
        f.to = rt::send(f.window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                        {Value(names::trade::control::LDATE())});
    }
    // Only the packing run fills the series here. A direct run with "B" ends with two entries, "B"
    // and then the default series.
    if (packing) {
        if (windowed && tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTISERIES()))
            pick_series(f, f.window);
        else
            add_series(f, core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::DEFAULTSSR()));
    }
    rt::Ref<rt::Object> box =
        rt::create(names::ui_dialogs::cls::TBOKCANCELBOX(), {GOMAINWINDOW, Value("Warning!!"), Value(kWarning)});
    // Cancel leaves before the repair, and FALSE keeps the window open for another try.
    if (!rt::is_true(rt::send(*box, gui::msg::SHOW()))) return Value(false);
    core::ui().status_text("Updating Stock");
    const trade::RepostResult r = repair(day_of(f.from), day_of(f.to));
    // This shares its storage with the object's list, so entries added below stay in the object.
    // The list is not emptied between runs.
    rt::Array errors = f.errors.array_value();
    for (const std::string& e : r.errors) {
        bool held = false;
        // A disagreement found again by a later run is held once.
        for (const Value& v : errors) held = held || rt::string_or_empty(v) == e;
        if (!held) errors.add(Value(e));
    }
    // The whole list is shown, with entries from earlier runs or from CHECKSTRECORDS among them.
    if (!errors.empty()) {
        std::vector<std::string> all;
        for (const Value& v : errors) all.push_back(rt::string_or_empty(v));
        trade::show_repost_errors(all);
    }
    core::ui().status_text("");
    // "Completed" only after a whole run: a refused or undone one said why.
    if (windowed && r.done) core::ui().info_box(f.window, "Information", "Completed");
    // TRUE says that the question was accepted; it is also the answer when r.done is false.
    return Value(true);
}

// The repair over the object's dates, what still disagrees added to its
// errors.
Value check_records(Fields f, const std::function<trade::RepostResult(int32_t, int32_t)>& repair) {
    // No question is asked and nothing is shown. The entries are added without looking for equal
    // ones, unlike in update_param.
    const trade::RepostResult r = repair(day_of(f.from), day_of(f.to));
    for (const std::string& e : r.errors) f.errors.array_value().add(Value(e));
    return Value(true);
}

// A value that is not an array counts as an empty list, which is still passed on.
Value show_errors(const Value& list) {
    std::vector<std::string> all;
    if (list.is_array())
        for (const Value& v : list.array_value()) all.push_back(rt::string_or_empty(v));
    trade::show_repost_errors(all);
    return Value(true);
}

Value series_button(Fields f, const Value& owner) {
    pick_series(f, owner);
    return Value(true);
}

}  // namespace repostings_cpp

namespace trade_windows {

using namespace repostings_cpp;

// The fields are matched to Fields by position. Several have the same type, so two exchanged here
// would still compile and would, for example, swap the dates.
#define REPOST_FIELDS Fields{OPARAMWIN, IDATE, LDATE, LDIRECTFLAG, AERR, MSRARRAY, MSRRNGARRAY}

// ---- Packing slips

Value PACKINGREPOSTING::SHOW(rt::Args) { return show(REPOST_FIELDS, *this, "Repost Packing Slip", true); }

Value PACKINGREPOSTING::PBOK(rt::Args a) {
    return pbok(REPOST_FIELDS, a, [this] { return UPDATEPARAM({}); });
}

Value PACKINGREPOSTING::UPDATEPARAM(rt::Args) { return update_param(REPOST_FIELDS, true, trade::repost_packing_slips); }

Value PACKINGREPOSTING::CHECKSTRECORDS(rt::Args) { return check_records(REPOST_FIELDS, trade::repost_packing_slips); }

Value PACKINGREPOSTING::DISPAERROR(rt::Args a) { return show_errors(a[0]); }

Value PACKINGREPOSTING::PBSERIES(rt::Args a) { return series_button(REPOST_FIELDS, a[0]); }

Value PACKINGREPOSTING::UPDATEPKNETAMT(rt::Args a) {
    // Anything but a logical value, a missing argument included, means that the question is asked.
    const bool ask = a[0].is_logical() ? a[0].logical_value() : true;
    if (ask && !core::ui().yes_no_box(GOMAINWINDOW, "Validation", "Recalulate Packing Slip Amount?"))
        return Value(false);
    trade::update_packing_net_amounts([](const std::string& t) { core::ui().status_text(t); });
    return Value(true);
}

// Without the slip lines or a SITAXSYSTEM it returns early, and MINVNETAMT keeps its earlier
// value.
Value PACKINGREPOSTING::CALCTOTAMT(rt::Args a) {
    DBFSERVER* lines = tables::table_of(PACKTBL1);
    auto* engine = dynamic_cast<SITAXSYSTEM*>(TAXSYSTEM.is_object() ? TAXSYSTEM.object_value() : nullptr);
    if (!lines || !engine) return Value();
    // Notifications are held back while the calculation works on the lines, and RESETNOTIFICATION
    // must follow to end that.
    lines->SUSPENDNOTIFICATION({});
    MINVNETAMT = trade::packing_slip_net_amount(*lines, *engine, TAXTBL1, BATCHTBL1, rt::string_or_empty(a[2]),
                                                tables::num(a[0]), a[1]);
    lines->RESETNOTIFICATION({});
    return Value();
}

// Takes the totals the tax system already holds and reads no slip lines, so the engine must have
// been filled before.
Value PACKINGREPOSTING::CALCINVAMT(rt::Args a) {
    if (auto* engine = dynamic_cast<SITAXSYSTEM*>(TAXSYSTEM.is_object() ? TAXSYSTEM.object_value() : nullptr))
        MINVNETAMT = trade::packing_net_of_engine(*engine, a[0]);
    return Value();
}

// ---- Purchase challans

Value PCHALLANREPOSTING::SHOW(rt::Args) { return show(REPOST_FIELDS, *this, "Repost Purchase Challan", false); }

Value PCHALLANREPOSTING::PBOK(rt::Args a) {
    return pbok(REPOST_FIELDS, a, [this] { return UPDATEPARAM({}); });
}

Value PCHALLANREPOSTING::UPDATEPARAM(rt::Args) {
    return update_param(REPOST_FIELDS, false, trade::repost_purchase_challans);
}

Value PCHALLANREPOSTING::CHECKSTRECORDS(rt::Args) {
    return check_records(REPOST_FIELDS, trade::repost_purchase_challans);
}

Value PCHALLANREPOSTING::DISPAERROR(rt::Args a) { return show_errors(a[0]); }

Value PCHALLANREPOSTING::PBSERIES(rt::Args a) { return series_button(REPOST_FIELDS, a[0]); }

#undef REPOST_FIELDS

const rt::Class& PACKINGREPOSTING::static_class() {
    using B = PACKINGREPOSTING;
    // Built on the first call and kept from then on. The string is the name by which rt::create
    // finds the class.
    static const rt::Class& c = rt::ClassDef<B>("PACKINGREPOSTING")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PCHALLANREPOSTING::static_class() {
    using B = PCHALLANREPOSTING;
    static const rt::Class& c = rt::ClassDef<B>("PCHALLANREPOSTING")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace trade_windows
