/*
 * Provides two windows that export data to Hestrel files, one for transactions or schemes over a
 * period and one for master data, with the menus that go with them. In both windows SHOW restores
 * the values saved last time, adds the rows and draws the window; PUSHOKBUTTON reads the rows
 * back, checks and saves them, and runs the export through HestrelExport for package "U". The base
 * window's button handler runs only after that, so an early false leaves the window open with its
 * entries. The menu is described by constant tables, and SYSTEMCONTROL adds or removes its
 * principal entry at run time.
 */
#include "transfer/windows/hestrel.h"

#include <vector>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/group.names.h"
#include "transfer/exportrun.h"
#include "transfer/vrqnames.h"
#include "transfer/windows/hestrel.names.h"
#include "transfer/windows/names.cls.h"
#include "transfer/windows/names.upper.h"
#include "transfer/windows/periodrows.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/framework/menudecl.h"
#include "ui/picklists/grouplist.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/names.msg.h"
#include "util/params.h"
#include "util/ui.h"

namespace transfer {

namespace hestrelwin_detail {

using rt::Value;

// Tells whether the main window offers a per-user table. The object test must come first, as the
// method lookup dereferences the window. hw_save and hw_restore both ask here, so values are read
// from the same kind of store they were written to.
bool hw_user_sets() {
    return GOMAINWINDOW.is_object() &&
           rt::is_method(*GOMAINWINDOW.object_value(), ::names::util::msg::GETURFILETABLE());
}

// The user's saved values of the set (the report-parameter file of that
// name where the main window keeps no per-user table).
void hw_save(const char* set, std::vector<Value> values) {
    if (hw_user_sets())
        SAVEPARAMSUSER(Value(set), rt::Args(values.data(), values.size()));
    else
        SAVEPARAMSREP(Value(set), rt::Args(values.data(), values.size()));
}

// Fields are matched to saved values by position in the parameter file, so their order must equal
// the order given to hw_save: for "HSTTRAN.REP" that is from date, up-to date, path.
void hw_restore(rt::Object& win, const char* set, std::vector<rt::Symbol> fields) {
    if (hw_user_sets()) {
        std::vector<Value> names;
        for (rt::Symbol s : fields) names.push_back(Value(s));
        // On this route the window and the field names are handed over, and no assignment is
        // needed here.
        RESTPARAMSOFCLASSUSER(Value(&win), Value(set), rt::Args(names.data(), names.size()));
        return;
    }
    // Sized in full before the pointers are taken; growing the vector later would leave the slots
    // pointing at freed memory.
    std::vector<Value> values(fields.size());
    std::vector<Value*> slots;
    for (Value& v : values) slots.push_back(&v);
    RESTPARAMSREP(Value(set), slots);
    // A slot still nil had no saved value, and its field keeps what it holds, such as the empty
    // date set by INIT.
    for (size_t i = 0; i < fields.size(); ++i)
        if (!values[i].is_nil()) rt::assign(Value(&win), fields[i], values[i]);
}

// One description of the path row for both windows; only the row number differs, 3 below the dates
// and 1 where it stands alone. The transaction window reads it back under its own PATH symbol, so
// the field must have the same name in both classes.
core::ParamRow hw_path_row(double row, const std::string& path) {
    return {.row = row,
            .caption = "Specify Path",
            .caption_width = 15,
            .field = names::transfer::HESTRELEXPORTTXTMASTER::Msg::PATH(),
            .field_width = 30,
            .value = Value(path),
            .spec = DBFSERVER::spec(::names::core::cls::CHARACTER40()),
            .kind = core::ParamKind::Edit,
            .extra = Value(false),
            .actual = rt::is_class(::names::ui_controls::cls::TBFOLDERDIALOGSLE())
                          ? core::ParamName(::names::ui_controls::cls::TBFOLDERDIALOGSLE())
                          : core::ParamName()};
}

// Reads what is in the row now, not the window's field; a value that is not there comes back as
// empty text.
std::string hw_param_text(rt::Object& w, rt::Symbol s) {
    return rt::string_or_empty(rt::send(w, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(s)}));
}

// Covers a value that is no date at all as well as a date holding day 0.
bool hw_empty_date(const Value& v) { return !v.is_date() || v.date_value() == 0; }

}  // namespace hestrelwin_detail

using rt::Value;

// ---- The transaction window

Value HESTRELEXPORTTXTSALES::INIT(rt::Args a) {
    // Typed empty dates are set before the base class starts, so SHOW can tell "nothing saved"
    // from a real period.
    DATEFROM = Value::empty_date();
    DATEUPTO = Value::empty_date();
    return PARAMETERDATAWINDOW::INIT(a);
}

// Takes the package and then the scheme flag. Restoring must come before the rows are added, since
// they are built from the fields.
Value HESTRELEXPORTTXTSALES::SHOW(rt::Args a) {
    using namespace hestrelwin_detail;
    MPACKAGE = rt::string_or_empty(a[0]);
    MSCHEME = rt::is_true(a[1]);
    hw_restore(*this, "HSTTRAN.REP",
               {names::transfer::HESTRELEXPORTTXTSALES::Msg::DATEFROM(),
                names::transfer::HESTRELEXPORTTXTSALES::Msg::DATEUPTO(),
                names::transfer::HESTRELEXPORTTXTMASTER::Msg::PATH()});
    // Only the from date is tested, but both are replaced, so the period stays whole: opened on 15
    // March, it becomes 1 to 31 March.
    if (hw_empty_date(DATEFROM)) {
        const rt::Ymd t = rt::day_to_ymd(rt::today());
        DATEFROM = Value::date(rt::ymd_to_day(t.year, t.month, 1));
        DATEUPTO = LASTDAYOFMONTH(Value::date(rt::today()));
    }
    const auto range = period_rows(DATEFROM, DATEUPTO, entered_range_layout(true));
    core::add_param_rows(Value(this), range);
    core::add_param_rows(Value(this), {hw_path_row(3, PATH)});
    STKCODE = stockist_code();
    DRAWPARAM({Value("Export Data to Hestrel Files")});
    return PARAMETERDATAWINDOW::SHOW({});
}

// Works in a fixed order: read, check, save, export, then the base handler.
Value HESTRELEXPORTTXTSALES::PUSHOKBUTTON(rt::Args a) {
    using namespace hestrelwin_detail;
    const EnteredRange range = entered_range(*this);
    DATEFROM = range.from;
    DATEUPTO = range.upto;
    PATH = hw_param_text(*this, names::transfer::HESTRELEXPORTTXTSALES::Msg::PATH());
    // A null answer means there is nothing to refuse. Since the check precedes the save, refused
    // entries never replace the stored ones.
    if (const char* refusal = transfer_refusal(PATH, DATEFROM, DATEUPTO)) {
        util::error_box(refusal);
        return Value(false);
    }
    // Saved before the export starts, so the choices are remembered even when the run fails.
    hw_save("HSTTRAN.REP", {DATEFROM, DATEUPTO, Value(PATH)});
    if (MPACKAGE == "U") {
        // Must exist before the export begins and outlive it, because it is asked afterwards
        // whether the run was declined.
        transfer::ExportRun run;
        // The scheme flag given to SHOW decides which of the two exports runs over the same period
        // and path.
        const bool done = MSCHEME ? EXPORTSCHEME() : EXPORTTRANSACTION();
        // A refused run keeps the window and its choices.
        if (!done && !run.declined()) return Value(false);
    }
    // Reached after a finished export, after a declined one, and for packages other than "U",
    // which start no export here.
    return PARAMETERDATAWINDOW::PUSHOKBUTTON(a);
}

// Builds the group list, lets the user tick groups unless told not to show it, and stores the
// outcome in MGARRAY, MGRNGARRAY and MGLIST. False means the groups could not be opened or read
// through; a cancelled or empty list still answers true.
Value HESTRELEXPORTTXTSALES::PBGROUPLIST(rt::Args a) {
    // No row of the window offers the picker and no export reads the
    // groups; the choice is kept in the window's fields only.
    const bool show = a.size() == 0 || !a[0].is_logical() || a[0].logical_value();
    const bool select_all = a.size() > 1 && rt::is_true(a[1]);
    rt::Ref<DBFSERVER> group = open_groups();
    if (!group) return Value(false);
    rt::Array display, rows;
    core::Walk w(*group);
    for (; w.on(); w.next()) {
        const std::string code = rt::string_or_empty(group->get(names::GROUP::Fld::GPCODE()));
        // The slashes on both sides make the match exact: with "/10/20/" stored, code "10" is
        // found, while code "1" looks for "/1/" and is not. select_all counts only while MGLIST is
        // empty.
        const bool chosen = MGLIST.empty() ? select_all : MGLIST.find("/" + code + "/") != std::string::npos;
        // Each row holds code, tick and name, and display gets the name at the same position; the
        // two arrays must grow together.
        rows.add(Value(rt::Array{Value(code), Value(chosen), group->get(names::GROUP::Fld::GPNAME())}));
        display.add(Value(rt::Array{group->get(names::GROUP::Fld::GPNAME())}));
    }
    // The walk also stops when it cannot move on, so reaching the end of the loop does not prove
    // that all groups were read. The message is built while the table is still open.
    if (w.failed()) {
        // A list read in part would offer only some groups.
        util::ui().error_box(GOMAINWINDOW, core::unfit_index_text(group->area(), "GROUP"));
        group->CLOSE();
        return Value(false);
    }
    group->CLOSE();
    // With the list hidden, an empty table is no special case: empty arrays are stored and MGLIST
    // becomes "/".
    if (show && rows.empty()) {
        ui::tell_no_product_groups(Value(this));
        return Value(true);
    }
    // Cancelling returns before the fields are touched, so the earlier choice stays.
    if (show && !util::ui().select_rows_at(Value(this), display, rows, "Group List", transfer::beside_the_window(*this),
                                           10, 40))
        return Value(true);
    MGARRAY = Value(display);
    MGRNGARRAY = Value(rows);
    // The leading slash gives the first code its left border. With nothing ticked the result is
    // "/", which is not empty, so the next call treats it as a choice made and ignores select_all.
    std::string list = "/";
    // Elements are counted from 1 here: 2 is the tick, 1 the code.
    for (const Value& r : rows)
        if (rt::is_true(r.array_value().get(2))) list += rt::string_or_empty(r.array_value().get(1)) + "/";
    MGLIST = list;
    return Value(true);
}

const rt::Class& HESTRELEXPORTTXTSALES::static_class() {
    using W = HESTRELEXPORTTXTSALES;
    // Asking for the parent's class here makes sure it is built before this one.
    static const rt::Class& c = rt::ClassDef<W>("HESTRELEXPORTTXTSALES", ui::PARAMETERDATAWINDOW::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- The master window

Value HESTRELEXPORTTXTMASTER::INIT(rt::Args a) {
    DATEFROM = Value::empty_date();
    DATEUPTO = Value::empty_date();
    return PARAMETERDATAWINDOW::INIT(a);
}

// Takes the rural flag first and the package second, whereas the transaction window has the
// package first.
Value HESTRELEXPORTTXTMASTER::SHOW(rt::Args a) {
    using namespace hestrelwin_detail;
    LRURAL = rt::is_true(a[0]);
    MPACKAGE = rt::string_or_empty(a[1]);
    // Only the path is stored for this window; its dates stay as INIT left them.
    hw_restore(*this, "HSTMAST.REP", {names::transfer::HESTRELEXPORTTXTMASTER::Msg::PATH()});
    core::add_param_rows(Value(this), {hw_path_row(1, PATH)});
    STKCODE = stockist_code();
    DRAWPARAM({Value(LRURAL ? "Export Master Data to Hestrel Rural Files" : "Export Master Data to Hestrel Files")});
    return PARAMETERDATAWINDOW::SHOW({});
}

Value HESTRELEXPORTTXTMASTER::PUSHOKBUTTON(rt::Args a) {
    using namespace hestrelwin_detail;
    PATH = hw_param_text(*this, names::transfer::HESTRELEXPORTTXTMASTER::Msg::PATH());
    // There is no period to check, so the path is tested here directly; blanks alone count as
    // missing.
    if (rt::alltrim(PATH).empty()) {
        util::error_box("Enter Path");
        return Value(false);
    }
    hw_save("HSTMAST.REP", {Value(PATH)});
    // The rural variant and packages other than "U" skip the export and go straight to the base
    // handler.
    if (!LRURAL && MPACKAGE == "U") {
        transfer::ExportRun run;
        // A refused run keeps the window and its choices.
        if (!EXPORTMASTERDATA() && !run.declined()) return Value(false);
    }
    return PARAMETERDATAWINDOW::PUSHOKBUTTON(a);
}

const rt::Class& HESTRELEXPORTTXTMASTER::static_class() {
    using W = HESTRELEXPORTTXTMASTER;
    static const rt::Class& c = rt::ClassDef<W>("HESTRELEXPORTTXTMASTER", ui::PARAMETERDATAWINDOW::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- The menu

namespace hestrelwin_detail {

// Named because SYSTEMCONTROL also needs them to find, remove and reinsert the entry; the other
// numbers occur only in their tables.
constexpr int kPrincipalId = 10392;
constexpr int kCompanyId = 10393;

// The pop-ups carry numbers and names in the layout but, unlike the
// items, are not registered.
constexpr ui::MenuRow kExportData[] = {
    {.id = 10386, .caption = "Export Master Data ", .name = "HESTRELEXPORTTXTMASTER"},
    {.id = 10387, .caption = "Export Transaction Data", .name = "HESTRELEXPORTTXTSALES"},
    {.id = 10388, .caption = "Export Scheme", .name = "HESTRELEXPORTTXTSCHEME"},
};
constexpr ui::MenuRow kEmail[] = {{.id = 10390, .caption = "Send E-Mail", .name = "EMAILWIN"}};
// SYSTEMCONTROL puts the principal entry back with the same caption and ahead of the company
// entry, so a change here must be repeated there.
constexpr ui::MenuRow kSystem[] = {
    {.id = kPrincipalId, .caption = "Change &Principal", .name = "PCOMPANYBROWSER"},
    {.id = kCompanyId, .caption = "&Change Company", .name = "CHANGECOMPANY"},
};
constexpr ui::MenuRow kWindow[] = {
    {.id = 10395,
     .caption = "&Cascade",
     .name = "WINDOWCASCADE",
     .description = "Arranges Window in a Cascading Display"},
    {.id = 10396,
     .caption = "&Tile Horizontally",
     .name = "WINDOWTILEHORIZONTAL",
     .description = "Arranges Window in a Horizontally Tiled Display"},
    {.id = 10397,
     .caption = "Tile  &Vertically",
     .name = "WINDOWTILEVERTICAL",
     .description = "Arranges Window in a Vertically Tiled Display"},
    ui::kMenuSeparator,
    {.id = 10399, .caption = "Close  &All", .name = "CLOSEALLWINDOW", .description = "Closes All Open Windows"},
};
constexpr ui::MenuRow kExit[] = {
    {.id = 10401, .caption = "&Yes", .name = "ENDWINDOW"},
    {.id = 10402, .caption = "&No", .name = "EXIT_NO"},
};
// Each bar entry refers to one of the tables above, which therefore have to be defined first.
constexpr ui::MenuRow kBar[] = {
    {.id = 10385, .caption = "&Export Data", .name = "_EXPORT_DATA", .popup = kExportData},
    {.id = 10389, .caption = "&E-Mail", .name = "_EMAIL", .popup = kEmail},
    {.id = 10391, .caption = "S&ystem  ", .name = "EVENT_NAME", .popup = kSystem},
    {.id = 10394, .caption = "&Window", .name = "_WINDOW", .popup = kWindow},
    {.id = 10400, .caption = "Ex&it", .name = "_EXIT", .popup = kExit},
};
// Used twice: static_class registers it as the layout, and INIT loads the menu by its resource and
// registers the items.
constexpr ui::MenuDecl kMenu{names::transfer_windows::cls::HESTRELMAINMENU, "HestrelMainMenu", kBar, false};

}  // namespace hestrelwin_detail

// The menu is loaded before its items are registered on it.
Value HESTRELMAINMENU::INIT(rt::Args) {
    using namespace hestrelwin_detail;
    gui::MENU::INIT({Value(kMenu.resource)});
    ui::register_menu_items(*this, kMenu);
    SETAUTOUPDATE({Value(3)});
    return Value();
}

// Brings the principal entry in line with util::multi_principal(). It first looks at what is
// shown, so repeated calls neither insert the entry twice nor delete one that is gone.
Value HESTRELMAINMENU::SYSTEMCONTROL(rt::Args) {
    using namespace hestrelwin_detail;
    const bool shown = rt::is_true(ISVISIBLE({Value(kPrincipalId)}));
    if (util::multi_principal()) {
        if (!shown)
            INSERTITEM({Value(kPrincipalId), Value("Change &Principal"),
                        Value(::names::transfer_windows::upper::PCOMPANYBROWSER()), Value(kCompanyId)});
    } else if (shown) {
        DELETEITEM({Value(kPrincipalId)});
    }
    return Value(true);
}

Value HESTRELSALEMAINMENU::INIT(rt::Args a) {
    // The package is the second argument; when it is not given, the field becomes empty text.
    MPACKAGE = rt::string_or_empty(a.size() > 1 ? a[1] : Value());
    HESTRELMAINMENU::INIT(a);
    // Has to follow the base INIT, because the entry can be looked up only once the menu is
    // loaded.
    SYSTEMCONTROL({});
    return Value();
}

const rt::Class& HESTRELMAINMENU::static_class() {
    // The lambda ties registering the layout to building the class, so both happen once, in this
    // order, on the first call.
    static const rt::Class& c = []() -> const rt::Class& {
        ui::register_menu_layout(hestrelwin_detail::kMenu);
        return rt::ClassDef<HESTRELMAINMENU>("HESTRELMAINMENU", gui::MENU::static_class())
            .creatable()
            .declared()
            .build();
    }();
    return c;
}

const rt::Class& HESTRELSALEMAINMENU::static_class() {
    static const rt::Class& c =
        rt::ClassDef<HESTRELSALEMAINMENU>("HESTRELSALEMAINMENU", HESTRELMAINMENU::static_class())
            .creatable()
            .declared()
            .build();
    return c;
}

// Each export gets a fresh HestrelExport filled from the window's fields, so PUSHOKBUTTON must
// have stored the entries before calling it.
bool HESTRELEXPORTTXTSALES::EXPORTTRANSACTION() { return HestrelExport{DATEFROM, DATEUPTO, PATH}.export_transaction(); }

bool HESTRELEXPORTTXTSALES::EXPORTSCHEME() { return HestrelExport{DATEFROM, DATEUPTO, PATH}.export_scheme(); }

// The dates passed along are the empty ones from INIT, as this window has no period rows.
bool HESTRELEXPORTTXTMASTER::EXPORTMASTERDATA() { return HestrelExport{DATEFROM, DATEUPTO, PATH}.export_master_data(); }

}  // namespace transfer
