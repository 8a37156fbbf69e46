// TBWINREPORTKN: creation and the picker methods of its parameter windows.

#include <string>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kn/pickers.h"
#include "reports/names.fn.h"
#include "reports/names.var.h"
#include "reports/tbwinreport.h"
#include "reports/tbwinreport.names.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/events.h"
#include "tables/kn-masters/msr.names.h"
#include "util/arrays.h"
#include "util/context.h"
#include "util/names.setting.h"

using reports::kn::Shown;
using rt::Value;

namespace tbwinreportkn_cpp {

// A setting the holder does not have comes back as NIL, which the wrappers below turn into an
// empty text or FALSE.
Value setting(const Value& holder, const rt::Symbol& name) { return util::setting_of(holder, name, Value()); }
std::string sys_text(const rt::Symbol& name) { return rt::string_or_empty(setting(GOSYSCONST, name)); }
bool sys_flag(const rt::Symbol& name) { return rt::is_true(setting(GOSYSCONST, name)); }
// A list field that holds something other than an array counts as an empty list, which the pickers
// take as not built yet.
rt::Array array_of(const Value& v) { return v.is_array() ? v.as_array() : rt::Array(); }
// Only a real logical overrides the fallback, so an omitted argument, a number or a text leaves
// the caller's default in force.
bool flag_or(const Value& v, bool fallback) { return v.is_logical() ? v.logical_value() : fallback; }
// A property of a control, NIL when it has none.
Value read(const Value& o, rt::Symbol name) {
    // The access test comes first, so a control without the property gives NIL instead of being
    // asked for something it does not know.
    return o.is_object() && rt::is_access(*o.as_object(), name) ? rt::access(o, name) : Value();
}
// The schedule-name lookup a report may have placed in its window.
Value schedule_edit(const Value& window) {
    // A report may have no parameter window, or one that cannot look up controls; either way the
    // caller falls back to the schedule number in the settings.
    if (!window.is_object() || !rt::is_method(*window.as_object(), names::TBWINREPORT::Msg::GETCONTROL()))
        return Value();
    const Value edit =
        rt::send(window, names::TBWINREPORT::Msg::GETCONTROL(), {Value(::names::TBWINREPORTKN::Msg::MSCNAME())});
    // A lookup left blank counts as absent. Without this test its return value would be used as
    // the schedule although the user has chosen none.
    return edit.is_object() && !rt::alltrim(rt::string_or_empty(read(edit, gui::msg::VALUE()))).empty() ? edit
                                                                                                        : Value();
}
// Zero, negative and non-numeric values all give 0, the schedule number that stands for no
// particular schedule. A fraction is cut off, so 12.7 gives 12.
uint32_t uint_of(const Value& v) {
    return v.is_number() && v.number_value() > 0 ? static_cast<uint32_t>(v.number_value()) : 0;
}

}  // namespace tbwinreportkn_cpp

using namespace tbwinreportkn_cpp;

// The macro visits the list fields and gives each its own new array. An empty array makes the
// pickers build the list on first use.
TBWINREPORTKN::TBWINREPORTKN() {
#define TBWINREPORTKN_EMPTY(N) N = Value(rt::Array());
    TBWINREPORTKN_LISTS(TBWINREPORTKN_EMPTY)
#undef TBWINREPORTKN_EMPTY
}

// REPORTINBOX is set before the base INIT runs, so it is already in place there. The list options
// follow it, so nothing the base INIT leaves in them survives. MSCISNO is read here once and used
// later by PBPOSTINGACLIST, so a setting changed afterwards does not reach this report object.
Value TBWINREPORTKN::INIT(rt::Args a) {
    REPORTINBOX = sys_flag(names::SYSCONSTCLASS::Msg::SALESINBOX());
    Value r = TBWINREPORT::INIT(a);
    CUSTLISTOPT = sys_text(names::SYSCONSTCLASS::Msg::REPCUSTLISTOPT());
    MSCISNO = uint_of(setting(GOKNCONST, names::KNCONSTCLASS::Msg::REPSSCISNO()));
    SUPLISTOPT = sys_text(names::SYSCONSTCLASS::Msg::REPSUPLISTOPT());
    return r;
}

Value TBWINREPORTKN::param_window() { return PARAMWINDOW(); }

// Places a list at the right edge of the parameter window: a window 400 wide gives the point (400,
// 0), and no window gives (0, 0). Because the point is never NIL, the pickers' own default origin
// does not apply.
Value TBWINREPORTKN::list_origin() {
    const Value w = param_window();
    int width = 0;
    if (w.is_object()) width = gui::to_size(rt::access(w, gui::msg::SIZE())).width;
    return gui::make_point({width, 0});
}

// Runs one picker on a display and selection pair and stores the result only when the picker
// answers TRUE; Cancel leaves both fields and the product lists alone. It serves the lists that
// narrow the product list: attributes, groups, master groups and categories.
template <class F>
void TBWINREPORTKN::pick_pair(Value& display, Value& selection, F list_function) {
    rt::Array d = array_of(display);
    // The window writes ticks into the rows it is given, so it gets a clone. The old rows must
    // stay as they were for the comparison further down.
    rt::Array s = array_of(selection).clone();
    Shown w;
    w.show = true;
    w.origin = list_origin();
    w.owner = param_window();
    if (!list_function(d, s, w)) return;
    // A changed selection makes the built product list out of date, so the product pair is emptied
    // and the next product pick builds it anew. Confirming without changing a tick keeps the
    // products and their ticks. The comparison has to come before the assignments below, after
    // which both sides would hold the same rows.
    if (!COMPARRAYS(Value(s), selection)) {
        PDARRAY = Value(rt::Array());
        PDRNGARRAY = Value(rt::Array());
    }
    display = Value(d);
    selection = Value(s);
}

Value TBWINREPORTKN::PBATTRIBLIST(rt::Args) {
    pick_pair(ATARRAY, ATRNGARRAY,
              [](rt::Array& d, rt::Array& s, const Shown& w) { return reports::kn::GETATTRIBLIST(d, s, w); });
    return Value(true);
}

// Builds the attribute pair without a window, since a default Shown has show off. The new empty
// arrays force a build, so ticks made earlier are replaced by the fully ticked list.
Value TBWINREPORTKN::FILLATARRAY(rt::Args) {
    rt::Array d, s;
    reports::kn::GETATTRIBLIST(d, s, Shown{});
    ATARRAY = Value(d);
    ATRNGARRAY = Value(s);
    return Value(true);
}

namespace tbwinreportkn_cpp {

// GETMGLIST of the window layer, called by name: (table, @display, @rows,
// caption, kind, show, origin, rows, width, owner, first tick, chosen).
bool group_list(const Value& table, rt::Array& d, rt::Array& s, const char* caption, int kind, const Shown& w,
                bool first_tick) {
    // Without the window layer's function the answer is FALSE, and pick_pair then leaves the
    // fields untouched.
    if (!rt::is_function(names::reports::fn::GETMGLIST())) return false;
    std::vector<Value> v{table,    Value(d),  Value(s),  Value(caption), Value(kind),       Value(w.show),
                         w.origin, Value(10), Value(40), w.owner,        Value(first_tick), Value()};
    // The positions count from 0, so 1 and 2 are the display and selection arrays. The function
    // may put other arrays in their place, which is why both are read back from v after the call
    // and not from the values passed in.
    rt::ByRefCall call(v, {1, 2});
    const bool ok = rt::is_true(rt::call_function(names::reports::fn::GETMGLIST(), call.args()));
    d = array_of(v[1]);
    s = array_of(v[2]);
    return ok;
}

}  // namespace tbwinreportkn_cpp

// The optional arguments are a[1], whether to show the window (default TRUE), and a[2], the
// first-tick flag (default FALSE). The lambda takes its Shown by value because pick_pair sets show
// to TRUE and the caller's wish must replace it.
Value TBWINREPORTKN::PBGROUPLIST(rt::Args a) {
    const bool show = flag_or(a[1], true), first = flag_or(a[2], false);
    pick_pair(GPARRAY, GPRNGARRAY, [&](rt::Array& d, rt::Array& s, Shown w) {
        w.show = show;
        return group_list(GROUPTBL, d, s, "Group List", 1, w, first);
    });
    return Value(true);
}

// Works like PBGROUPLIST, but reads the master group table and passes kind 2 in place of 1.
Value TBWINREPORTKN::PBMSGROUPLIST(rt::Args a) {
    const bool show = flag_or(a[1], true), first = flag_or(a[2], false);
    pick_pair(MGARRAY, MGRNGARRAY, [&](rt::Array& d, rt::Array& s, Shown w) {
        w.show = show;
        return group_list(MGRPTBL, d, s, "Master Group List", 2, w, first);
    });
    return Value(true);
}

Value TBWINREPORTKN::PBCATEGORYLIST(rt::Args) {
    pick_pair(CATARRAY, CATRNGARRAY,
              [](rt::Array& d, rt::Array& s, const Shown& w) { return reports::kn::GETCATEGORYLIST(d, s, w); });
    return Value(true);
}

// Schedule 0 and a blank sales person ask for every customer. The pair goes in as it stands, so a
// list left by PBSCACLIST or PBPOSTINGACLIST, which fill the same fields, is shown again and not
// rebuilt.
Value TBWINREPORTKN::PBCUSTLIST(rt::Args) {
    rt::Array d = array_of(CUARRAY), s = array_of(CURNGARRAY);
    Shown w;
    w.show = true;
    w.caption = Value("Customer List");
    w.origin = list_origin();
    w.width = Value(60);
    w.owner = param_window();
    if (reports::kn::GETSCACCU(0, "", "", CUSTTBL, d, s, w)) {
        CUARRAY = Value(d);
        CURNGARRAY = Value(s);
    }
    return Value(true);
}

// Takes the schedule from the lookup in the parameter window when that is filled in, otherwise
// from the settings, where only the number is kept and the name has to be looked up.
Value TBWINREPORTKN::PBSCACLIST(rt::Args) {
    uint32_t schedule = 0;
    std::string name;
    const Value window = param_window();
    const Value edit = schedule_edit(window);
    if (edit.is_object()) {
        schedule = uint_of(read(edit, names::reports::var::RETURNVALUE()));
        name = rt::string_or_empty(read(edit, names::reports::var::DISPLAYVALUE()));
    } else {
        schedule = uint_of(setting(GOKNCONST, names::KNCONSTCLASS::Msg::REPSCISNO()));
        name = reports::kn::SCHEDULENAME(schedule);
    }
    // The pair starts empty, because the list in the fields may belong to another schedule or to
    // all customers.
    rt::Array d, s;
    Shown w;
    w.show = true;
    w.caption = Value("CUSTOMER LIST");
    w.origin = list_origin();
    w.width = Value(60);
    w.owner = window;
    if (reports::kn::GETSCACCU(schedule, name, "", CUSTTBL, d, s, w)) {
        CUARRAY = Value(d);
        CURNGARRAY = Value(s);
    }
    return Value(true);
}

// With a[1] FALSE no window opens. The pair handed in is the customer pair itself, which the
// picker replaces with the customers of the ticked accounts.
Value TBWINREPORTKN::PBPOSTINGACLIST(rt::Args a) {
    rt::Array d = array_of(CUARRAY), s = array_of(CURNGARRAY);
    Shown w;
    w.show = flag_or(a[1], true);
    w.caption = Value("Account List");
    w.origin = list_origin();
    w.owner = param_window();
    // The account group the customer group row keeps, when one was chosen.
    if (reports::kn::GETCUPOSTAC(MSCISNO, d, s, w)) {
        CUARRAY = Value(d);
        CURNGARRAY = Value(s);
    }
    return Value(true);
}

// A pair that is already filled is shown as it is, so new group or attribute ticks take effect
// through pick_pair, which empties the product pair when they change.
Value TBWINREPORTKN::PBPRODUCTLIST(rt::Args a) {
    rt::Array d = array_of(PDARRAY), s = array_of(PDRNGARRAY);
    reports::kn::ProductPick p;
    p.order = PRODLISTORDER;
    // Groups stay NIL unless the report lists products by group, and the group ticks then have no
    // part in the list.
    if (PRODLISTBYGROUP) p.groups = GPRNGARRAY;
    p.attributes = ATRNGARRAY;
    p.window.show = flag_or(a[1], true);
    p.window.origin = list_origin();
    p.window.owner = param_window();
    if (reports::kn::GETPDLIST(PRODTBL, d, s, p)) {
        PDARRAY = Value(d);
        PDRNGARRAY = Value(s);
    }
    return Value(true);
}

Value TBWINREPORTKN::PBMONTHLIST(rt::Args) {
    rt::Array d = array_of(MNTHARRAY), s = array_of(MNTHRNGARRAY);
    // Lists of unequal length are rebuilt as well, since a display row and its selection row are
    // matched by position.
    if (d.empty() || s.empty() || d.size() != s.size()) {
        d = rt::Array();
        s = rt::Array();
        static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        const rt::Ymd start =
            rt::day_to_ymd(rt::date_or_zero(setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY())));
        // When the setting yields no valid month, the year is taken to start in April.
        const int first = start.month >= 1 ? start.month : 4;
        for (int i = 1; i <= 12; ++i) {
            // Counts twelve months on from the first one and wraps after December. With a start in
            // April 2023, i = 1 gives month 4 of 2023, and i = 10 gives (3 + 9) % 12 + 1 = 1,
            // which is below 4 and so falls in 2024.
            const int m = (first - 1 + i - 1) % 12 + 1;
            const int y = start.year + (m < first ? 1 : 0);
            const int32_t from = rt::ymd_to_day(y, m, 1);
            // No month has more than 31 days, so 32 days after the first is always in the next
            // month. Taking off that date's day number steps back to the last day of this month: 1
            // February 2024 gives 4 March, and 4 days less gives 29 February, leap years included.
            const int32_t after = from + 32;
            const int32_t to = after - rt::day_to_ymd(after).day;
            const std::string text = std::string(kMonths[m - 1]) + " " + std::to_string(y);
            d.add(Value(rt::Array{Value(text)}));
            // The tick must be element 2, where the window writes it; the first and last day of
            // the month follow it.
            s.add(Value(rt::Array{Value(text), Value(false), Value::date(from), Value::date(to)}));
        }
        MNTHARRAY = Value(d);
        MNTHRNGARRAY = Value(s);
    }
    // The report's own lists are shown: ticks stay whatever the answer.
    Shown w;
    w.origin = list_origin();
    w.owner = param_window();
    // The caption, rows and width in w are NIL, so the values given here apply.
    reports::kn::select(w, d, s, " Month ", 12, 1);
    return Value(true);
}

// Kind "M" selects the representatives, for which no manager table is passed.
Value TBWINREPORTKN::PBMSRLIST(rt::Args) {
    rt::Array d = array_of(MRARRAY), s = array_of(MRRNGARRAY).clone();
    Shown w;
    w.show = true;
    w.origin = list_origin();
    w.owner = param_window();
    if (reports::kn::GETRMDMMRLIST(Value(), MSRTBL, "M", d, s, w)) {
        MRARRAY = Value(d);
        MRRNGARRAY = Value(s);
    }
    return Value(true);
}

// Builds its list here instead of through a picker, with all rows unticked, and shows it through
// select. A pair already filled is shown with its earlier ticks.
Value TBWINREPORTKN::PBASMLIST(rt::Args) {
    rt::Array d = array_of(DMARRAY), s = array_of(DMRNGARRAY).clone();
    if (d.empty() || s.empty()) {
        d = rt::Array();
        s = rt::Array();
        const rt::Ref<DBFSERVER> dms = tables::attached(DMTBL);
        // With no table attached both lists stay empty; the window then reports that there are no
        // items and the fields are kept.
        if (core::TableOf<DM>* t = dms.get()) {
            // The table is shared with the report, so its index order is noted before switching to
            // name order and put back after the loop.
            const Value saved = Value(t->indexord());
            t->lib_setorder(names::DM::Tag::Dm_nm());
            for (t->go_top(); !t->eof(); t->skip(1)) {
                d.add(Value(rt::Array{t->get(names::DM::Fld::DMNAME())}));
                s.add(Value(rt::Array{t->get(names::DM::Fld::DMCODE()), Value(false)}));
                tables::let_window_events_run();
            }
            t->lib_setorder(saved);
        }
    }
    Shown w;
    w.origin = list_origin();
    w.owner = param_window();
    if (reports::kn::select(w, d, s, "A.S.M. LIST", 12, 1)) {
        DMARRAY = Value(d);
        DMRNGARRAY = Value(s);
    }
    return Value(true);
}

// The supplier counterpart of PBSCACLIST. Its fallback schedule comes from GOSYSCONST, not
// GOKNCONST, and no schedule name is needed. SUPLISTOFMASTERAC decides whether posting accounts
// are listed instead of suppliers.
Value TBWINREPORTKN::PBSCSUPLIST(rt::Args) {
    uint32_t schedule = 0;
    const Value window = param_window();
    const Value edit = schedule_edit(window);
    if (edit.is_object())
        schedule = uint_of(read(edit, names::reports::var::RETURNVALUE()));
    else
        schedule = uint_of(setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::SUPSCISNO()));
    rt::Array d, s;
    Shown w;
    w.show = true;
    w.caption = Value("SUPPLIER LIST");
    w.origin = list_origin();
    w.width = Value(50);
    w.owner = window;
    if (reports::kn::GETSCACSUP(schedule, "", SUPTBL, d, s, SUPLISTOFMASTERAC, w)) {
        SUARRAY = Value(d);
        SURNGARRAY = Value(s);
    }
    return Value(true);
}

// Uses the same fields as PBSCSUPLIST, so a list picked there by schedule is shown again here;
// schedule 0 matters when the pair is still empty.
Value TBWINREPORTKN::PBSUPLIST(rt::Args) {
    rt::Array d = array_of(SUARRAY), s = array_of(SURNGARRAY);
    Shown w;
    w.show = true;
    w.caption = Value("Supplier List");
    w.origin = list_origin();
    w.owner = param_window();
    if (reports::kn::GETSCACSUP(0, "", SUPTBL, d, s, SUPLISTOFMASTERAC, w)) {
        SUARRAY = Value(d);
        SURNGARRAY = Value(s);
    }
    return Value(true);
}

// Lets the user tick return and note types and keeps the result as one text of joined codes in
// SALERTNTYPES. Argument a[1] adds the credit and debit rows, and a[2] switches to the purchase
// captions and codes.
Value TBWINREPORTKN::PBCDTYPELIST(rt::Args a) {
    const bool crdr = flag_or(a[1], false), purchase = flag_or(a[2], false);
    struct Kind {
        const char* caption;
        const char* code;
        bool shown;
    };
    const bool yom = rt::is_true(setting(GOKNCONST, names::KNCONSTCLASS::Msg::YOMFLAG()));
    // The table is made anew on each call because captions, codes and visibility depend on the
    // arguments and settings of the moment.
    const Kind kinds[] = {
        {purchase ? "Purchase Return" : "Sales Return", purchase ? "N" : "R", true},
        {"Expiry      ", "E", sys_flag(names::SYSCONSTCLASS::Msg::USEEXPIRY())},
        {"Breakage    ", "B", true},
        {"Price Diff. ", "P", true},
        {purchase ? "Repl.Received" : "Replacement ", purchase ? "T" : "M", true},
        {"Credit      ", "C", crdr},
        {"Debit       ", "D", crdr},
        {"Credit Note(A/c)", "CN", yom},
        {"Debit Note(A/c) ", "DN", yom},
    };
    rt::Array d, s;
    for (const Kind& k : kinds) {
        // A hidden kind is skipped in both lists, which keeps their rows in step.
        if (!k.shown) continue;
        d.add(Value(rt::Array{Value(k.caption)}));
        s.add(Value(rt::Array{Value(k.code), Value(SALERTNTYPES.find(k.code) != std::string::npos)}));
    }
    Shown w;
    w.origin = list_origin();
    w.owner = param_window();
    if (reports::kn::select(w, d, s, "Select Types", 5, 40)) {
        // The codes are joined in row order: ticking Sales Return and Breakage gives "RB", and the
        // next call ticks those two rows from it. Confirming with nothing ticked stores an empty
        // text, while Cancel keeps the old one.
        std::string types;
        for (const Value& r : s)
            if (rt::is_true(r.as_array().get(2))) types += rt::string_or_empty(r.as_array().get(1));
        SALERTNTYPES = types;
    }
    return Value(true);
}

// Passes the first argument through so that the two flags land at a[1] and a[2], where
// PBCDTYPELIST looks for them.
Value TBWINREPORTKN::PBCDTYPELISTWITHCRDR(rt::Args a) { return PBCDTYPELIST({a[0], Value(true), Value(false)}); }

// Gives the {caption, code} rows of a rate choice. Here the arguments start at a[0], unlike in the
// picker methods above.
Value TBWINREPORTKN::FILLVALUEARRAY(rt::Args a) {
    rt::Array out;
    auto pair = [&](const std::string& caption, const char* code) {
        out.add(Value(rt::Array{Value(caption), Value(code)}));
    };
    const std::string caption = rt::string_or_empty(a[0]), code = rt::string_or_empty(a[1]);
    // The caller's own entry comes first and is left out only when both its caption and code are
    // empty. Its code is not compared with the fixed ones below, so a repeated code gives two
    // rows.
    if (!caption.empty() || !code.empty()) out.add(Value(rt::Array{Value(caption), Value(code)}));
    pair(rt::alltrim(sys_text(names::SYSCONSTCLASS::Msg::SALEPRMPT())), "S");
    pair(rt::alltrim(sys_text(names::SYSCONSTCLASS::Msg::TRADEPRMPT())), "T");
    pair("M.R.P.", "M");
    pair("Purchase Rate", "P");
    pair("Net Rate", "N");
    pair(sys_text(names::SYSCONSTCLASS::Msg::MSRRT()) + " Rate", "K");
    pair(sys_text(names::SYSCONSTCLASS::Msg::OTHPRICE()) + " Rate", "I");
    // The user rate is offered only when REPUSERRATECB holds some text; its caption is a separate
    // setting.
    if (!rt::alltrim(sys_text(names::SYSCONSTCLASS::Msg::REPUSERRATECB())).empty())
        pair(sys_text(names::SYSCONSTCLASS::Msg::REPUSERRATEPROMPT()), "U");
    return Value(out);
}

Value TBWINREPORTKN::PBSHELFLIST(rt::Args) {
    // GETSHELFLIST adds rows to the lists it is given, so both are cloned and the fields receive
    // the additions only on a TRUE answer.
    rt::Array d = array_of(SHELFARRAY).clone(), s = array_of(SHELFRNGARRAY).clone();
    Shown w;
    w.show = true;
    w.caption = Value("Shelf List");
    w.origin = list_origin();
    w.width = Value(50);
    w.owner = param_window();
    if (reports::kn::GETSHELFLIST(d, s, w)) {
        SHELFARRAY = Value(d);
        SHELFRNGARRAY = Value(s);
    }
    return Value(true);
}

Value TBWINREPORTKN::PBGENRICLIST(rt::Args) {
    // Nothing is carried over from an earlier pick: the list opens fully ticked, and the old ticks
    // remain in the fields only if the user cancels.
    rt::Array d, s;
    Shown w;
    w.show = true;
    w.caption = Value("Genric List");
    w.origin = list_origin();
    w.width = Value(50);
    w.owner = param_window();
    if (reports::kn::GETGENLIST(Value(), d, s, w)) {
        GENARRAY = Value(d);
        GENRNGARRAY = Value(s);
    }
    return Value(true);
}

// The master-group picker's choice list is left as it is: the product
// builders hand back no master-group rows, and emptying it would make the
// next master-group pick forget the user's ticks. The group pickers list
// the products of the ticked groups of the group picker.
Value TBWINREPORTKN::advanced_pick(rt::Args a, bool by_group, bool category_window) {
    rt::Array d = array_of(PDARRAY), s = array_of(PDRNGARRAY), group_rows;
    reports::kn::AdvancedPick p;
    // The ticked rows that limit the products come from the group picker or the master-group
    // picker, so that pick has to be made first.
    p.selection = by_group ? GPRNGARRAY : MGRNGARRAY;
    p.attributes = ATRNGARRAY;
    p.tick = PRODSELECTEDFLAG;
    p.order = ADVPRODLISTORDER;
    // An optional block from the caller that shapes the selection rows; NIL gives the picker's
    // default row, whose tick is PRODSELECTEDFLAG.
    p.row_block = a[1];
    p.window.show = flag_or(a[2], true);
    p.window.origin = list_origin();
    p.window.owner = param_window();
    p.category_window = category_window;
    // The category ticks are passed only when the group picker does not run its own category
    // pre-selection. For master groups the field stays NIL.
    if (by_group && !category_window) p.categories = CATRNGARRAY;
    // The rebuild flag keeps its default of TRUE, so the products are listed anew even when the
    // pair is already filled.
    const bool ok = by_group ? reports::kn::GETADVGROUPPDLIST(PRODTBL, GROUPTBL, p, d, s, group_rows)
                             : reports::kn::GETADVPDLIST(PRODTBL, GROUPTBL, p, d, s, group_rows);
    if (ok) {
        PDARRAY = Value(d);
        PDRNGARRAY = Value(s);
    }
    return Value(true);
}

Value TBWINREPORTKN::PBADVPRODLIST(rt::Args a) { return advanced_pick(a, false, false); }
// Differs from PBADVGROUPCATPRODLIST in where the categories come from: here the picker asks for
// them, there the ticks of PBCATEGORYLIST are used.
Value TBWINREPORTKN::PBADVGROUPPRODLIST(rt::Args a) { return advanced_pick(a, true, true); }
Value TBWINREPORTKN::PBADVGROUPCATPRODLIST(rt::Args a) { return advanced_pick(a, true, false); }

const rt::Class& TBWINREPORTKN::static_class() {
    using T = TBWINREPORTKN;
    // The class is built once, on the first call. The base class is requested while building, so
    // it exists first whatever order the program's statics start in.
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<T> d("TBWINREPORTKN", TBWINREPORT::static_class());
        d.creatable();
        d.declared();
        return d.build();
    }();
    return c;
}
