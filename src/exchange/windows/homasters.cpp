// The head office's masters window and its schedule entry window.
#include "exchange/windows/homasters.h"

#include <algorithm>
#include <cmath>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/order.h"
#include "core/tableof.h"
#include "exchange/consolidation/sums.h"
#include "exchange/windows/homasters.names.h"
#include "exchange/windows/names.cls.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/values.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace SHOWVELMORAMASTER_decl {
using gui::ControlKind;
// The schedules and the head-office accounts side by side, the branch
// accounts of the current head-office account under them.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMSCHMASTBROWSER",
     &grc::TBBROWSER,
     ControlKind::Custom,
     "",
     {4, 16, 226, 180},
     gui::WS_BORDER,
     "Schedules"},
    {101,
     "ODCMACCMASTBROWSER1",
     &grc::TBBROWSER,
     ControlKind::Custom,
     "",
     {234, 16, 326, 180},
     gui::WS_BORDER,
     "Head Office Accounts"},
    {102,
     "ODCMACCMASTBROWSER2",
     &grc::TBBROWSER,
     ControlKind::Custom,
     "",
     {4, 200, 556, 110},
     gui::WS_BORDER,
     "Branch Accounts"},
    {103, "ODCFIXEDTEXT1", &uic::TBFIXEDTEXT, ControlKind::Text, "Schedule", {4, 4, 120, 11}},
    {104, "ODCFIXEDTEXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "Account Master", {234, 4, 120, 11}},
    {105, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Ok", {232, 316, 50, 14}, 0, "Ok"},
    {106,
     "OCCPBADD",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Add Schedule",
     {286, 316, 60, 14},
     0,
     "Add Schedule"},
};
// The rows fit inside the 334 units of height: the branch grid runs from 200 to 310, and the two
// buttons from 316 to 330. A grid made taller needs the buttons and this height moved with it.
constexpr ui::WindowDecl kWindow{"ShowVelmoraMaster", {0, 0, 564, 334}, "Masters", {"MS Shell Dlg", 8}, kControls};
// These columns are put on the grid of SCHMASTTBL, though the names are taken from ACCMAST's
// scope; PBOK writes the fields SCNEWISNO and SCNAME in SCHMAST as well.
constexpr ui::ColumnDecl kScheduleColumns[] = {
    {"ScNewisno", &names::ACCMAST::Fld::SCNEWISNO, 10},
    {"ScName", &names::ACCMAST::Fld::SCNAME, 40},
};
// AcNewisno is shown but not typed here: POSTINIT opens the other two columns for typing. The
// number ties the branch rows to the account, so it is changed from the branch grid, one row at a
// time.
constexpr ui::ColumnDecl kAccountColumns[] = {
    {"AcNewisno", &names::ACCMAST::Fld::ACNEWISNO, 10},
    {"AcNewName", &names::ACCMAST::Fld::ACNEWNAME, 40},
    {"ScNewisno", &names::ACCMAST::Fld::SCNEWISNO, 10},
};
// AcNewisno is the column of this grid that POSTINIT opens for typing. The name and schedule
// beside it follow from the number, as spread copies them from another row that carries it.
constexpr ui::ColumnDecl kBranchColumns[] = {
    {"Acisno", &names::ACCMAST::Fld::ACISNO, 8},        {"AcName", &names::ACCMAST::Fld::ACNAME, 30},
    {"BrCode", &names::ACCMAST::Fld::BRCODE, 7},        {"AcScisno", &names::ACCMAST::Fld::ACSCISNO, 9},
    {"AcNewisno", &names::ACCMAST::Fld::ACNEWISNO, 11}, {"ScNewisno", &names::ACCMAST::Fld::SCNEWISNO, 11},
    {"AcNewName", &names::ACCMAST::Fld::ACNEWNAME, 40},
};
}  // namespace SHOWVELMORAMASTER_decl

namespace SCMSTWIN_decl {
using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCFIXEDTEXT1", &uic::TBFIXEDTEXT, ControlKind::Text, "ScNewIsno", {6, 8, 50, 10}},
    {101, "ODCMSCNEWISNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 6, 30, 12}, kEdit, "ScNewIsno"},
    {102, "ODCFIXEDTEXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "ScName", {6, 24, 50, 10}},
    {103, "ODCMSCNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 22, 170, 12}, kEdit, "ScName"},
    {104, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Save", {68, 42, 50, 14}, 0, "Save"},
    {105, "OCCPBCANCEL", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Cancel", {122, 42, 50, 14}, 0, "Cancel"},
};
constexpr ui::WindowDecl kWindow{"ScMstWin", {0, 0, 238, 62}, "DataWindow Caption", {"MS Shell Dlg", 8}, kControls};
// INIT uses these pairs to give the edits their field specs and to blank them, and PBOK to blank
// them again after a save. Saving does not go through them: PBOK reads the two controls and writes
// the fields itself.
constexpr ui::FieldBinding kBindings[] = {
    {&names::SCMSTWIN::Ctl::ODCMSCNEWISNO, &names::SCHMAST::Fld::SCNEWISNO},
    {&names::SCMSTWIN::Ctl::ODCMSCNAME, &names::SCHMAST::Fld::SCNAME},
};
constexpr ui::FieldsDecl kFields{&names::tables_exchange::cls::SCHMAST, kBindings};
}  // namespace SCMSTWIN_decl

namespace homasters_cpp {

namespace sv = SHOWVELMORAMASTER_decl;

// Null for a nil value, for an object that is not a table and for a table no longer in use. The
// window's methods get their tables through this check, so after a failed open, or once DESTROY
// has set the members to nil, they skip their work instead of using a dead table.
DBFSERVER* hm_table(const Value& v) {
    auto* t = v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr;
    return t && t->used() ? t : nullptr;
}

// An open that gives no table and one that gives a table not in use both come back as a null
// reference, so callers have one case to test.
rt::Ref<DBFSERVER> hm_open(rt::Symbol cls, const core::Order& order, bool readonly = false) {
    rt::Ref<DBFSERVER> t = tables::open_checked(cls, order, readonly);
    return t && t->used() ? t : nullptr;
}

double hm_number(DBFSERVER& t, const rt::Symbol& field) { return tables::num(t.get(field)); }

// The head-office schedule as the first three characters of the account
// order's key ("017" for 17).
std::string hm_schedule_key(double n) {
    // The number is rounded, not cut, before it is padded: 7 gives "007" and 17 gives "017". A
    // number of more than three digits is left whole, so 1234 gives "1234".
    const long v = std::lround(n);
    std::string s = std::to_string(v);
    return s.size() >= 3 ? s : std::string(3 - s.size(), '0') + s;
}

// Null when the control is missing or is not a grid; callers test for it or compare it with a grid
// they already hold.
gui::BBROWSER* hm_grid(rt::Object& window, const rt::Symbol& member) {
    const Value g = ui::control(window, member);
    return g.is_object() ? dynamic_cast<gui::BBROWSER*>(g.object_value()) : nullptr;
}

void hm_info(const std::string& text) { util::ui().info_box(GOMAINWINDOW, "Masters", text); }

// A head-office number as ACCMAST keys it: the typed text padded to the
// field's seven characters, so that a short number never finds a longer
// one that begins with it.
std::string hm_number_key(const std::string& n) { return rt::padr(rt::rtrim(n), 7); }

// Filled by hm_rows_of. check_value uses the records to know which rows to lock, spread uses
// first_other to know which row to copy the name and schedule from.
struct MapRows {
    std::vector<long> records;  // every map row carrying the number
    long first_other = 0;       // the first of them, in number order, other than the edited row
};

// The map rows of a head-office number, read through a view of their own so
// that neither grid's table moves while an edit is open.
MapRows hm_rows_of(const std::string& number, long edited) {
    // The view is opened read-only in the order of the head-office number and is closed again on
    // every return by the ClosedAtEnd guard. Pass the record being edited as edited, so that
    // first_other never names that row itself.
    MapRows rows;
    rt::Ref<DBFSERVER> view = hm_open(::names::tables_exchange::cls::ACCMAST(), names::ACCMAST::Tag::HA_NE(), true);
    tables::ClosedAtEnd closed{&view};
    if (!view) return rows;
    const std::string key = hm_number_key(number);
    // Rows of one number stand together in this order, so the walk starts at the first match and
    // stops at the first row with another key. Both sides are padded before they are compared:
    // "12" becomes "12" and five blanks, which differs from "123" and four.
    for (bool found = view->seek(Value(key), false); found && !view->eof(); view->skip(1)) {
        if (hm_number_key(tables::field_as_text(*view, names::ACCMAST::Fld::ACNEWISNO())) != key) break;
        const long r = view->recno();
        rows.records.push_back(r);
        // Record numbers start at 1, so 0 can stand for "none yet". With rows 5, 8 and 12 found in
        // that order and 5 being edited, first_other is 8, and 12 does not replace it.
        if (!rows.first_other && r != edited) rows.first_other = r;
    }
    return rows;
}

}  // namespace homasters_cpp

namespace hm = homasters_cpp;

// ---- SHOWVELMORAMASTER ---------------------------------------------------------------

Value SHOWVELMORAMASTER::INIT(rt::Args a) {
    begin(hm::sv::kWindow, a);
    const Value label = ui::bold_font(9, "Microsoft Sans Serif");
    for (const rt::Symbol* member : {&Ctl::ODCFIXEDTEXT1(), &Ctl::ODCFIXEDTEXT2()})
        rt::assign(ui::control(*this, *member), gui::msg::FONT(), label);
    finish(hm::sv::kWindow, a);
    return Value();
}

// Opens the tables, gives each grid its columns, links the tables and then fills the grids.
// ACCMAST is opened twice, in two orders, so that the account grid and the branch grid each have a
// current row and a scope of their own.
Value SHOWVELMORAMASTER::POSTINIT(rt::Args a) {
    namespace xcls = ::names::tables_exchange::cls;
    SCHMASTTBL = Value(hm::hm_open(xcls::SCHMAST(), names::SCHMAST::Tag::HS_NE()));
    ACCMASTTBL = Value(hm::hm_open(xcls::ACCMAST(), names::ACCMAST::Tag::HA_SA()));
    ACCMASTTBL1 = Value(hm::hm_open(xcls::ACCMAST(), names::ACCMAST::Tag::HA_NE()));
    // The window still opens after this message. link does nothing unless all three tables are
    // there, and follow passes over a pair with a table missing.
    if (!hm::hm_table(SCHMASTTBL) || !hm::hm_table(ACCMASTTBL) || !hm::hm_table(ACCMASTTBL1))
        hm::hm_info("The maps SCHMAST and ACCMAST cannot be opened: nothing can be shown or changed");
    ui::use_columns(ui::control(*this, names::SHOWVELMORAMASTER::Ctl::ODCMSCHMASTBROWSER()), SCHMASTTBL,
                    hm::sv::kScheduleColumns);
    ui::use_columns(ui::control(*this, names::SHOWVELMORAMASTER::Ctl::ODCMACCMASTBROWSER1()), ACCMASTTBL,
                    hm::sv::kAccountColumns);
    ui::use_columns(ui::control(*this, names::SHOWVELMORAMASTER::Ctl::ODCMACCMASTBROWSER2()), ACCMASTTBL1,
                    hm::sv::kBranchColumns);
    // The relations must be in place before follow(0) below, which relies on them to limit the
    // accounts to the schedule and the branch rows to the account.
    link();
    // Only the head-office name and schedule of an account, and the
    // head-office number of a branch account, are typed.
    const std::pair<const rt::Symbol*, std::vector<rt::NameConstant>> editable[] = {
        {&Ctl::ODCMACCMASTBROWSER1(), {&names::ACCMAST::Fld::ACNEWNAME, &names::ACCMAST::Fld::SCNEWISNO}},
        {&Ctl::ODCMACCMASTBROWSER2(), {&names::ACCMAST::Fld::ACNEWISNO}},
    };
    // The grid's own flag and each column's flag are both set here. Columns that are not named in
    // the list are set to not editable, so a column added to a grid stays closed to typing until
    // its field is named above.
    for (const auto& [member, fields] : editable)
        if (gui::BBROWSER* g = hm::hm_grid(*this, *member)) {
            g->editable = true;
            for (gui::BDATACOLUMN* c : g->open_columns())
                c->editable =
                    std::any_of(fields.begin(), fields.end(), [&](rt::NameConstant f) { return c->field == f(); });
        }
    // The first filling: the accounts of the current schedule, then the branch rows of the first
    // of those accounts.
    follow(0);
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value SHOWVELMORAMASTER::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

// The entry window works on its own opening of SCHMAST, so this window is not told of a new
// schedule. It shows up when this window is activated again, because ACTIVATE refreshes the
// schedule grid.
bool SHOWVELMORAMASTER::PBADD() {
    rt::Ref<rt::Object> w = rt::create(::names::exchange_windows::cls::SCMSTWIN(), {GOMAINWINDOW});
    if (w) rt::send(*w, gui::msg::SHOW());
    return true;
}

// Sets both relations or neither. It is the counterpart of unlink and is called once the tables
// are open and again after each edit, before follow fills the grids.
void SHOWVELMORAMASTER::link() {
    DBFSERVER* schedules = hm::hm_table(SCHMASTTBL);
    DBFSERVER* accounts = hm::hm_table(ACCMASTTBL);
    DBFSERVER* branches = hm::hm_table(ACCMASTTBL1);
    if (!schedules || !accounts || !branches) return;
    // A schedule lists the accounts whose key begins with its number as
    // three digits; a head-office account the branch rows of its number.
    rt::Ref<DBFSERVER> from(schedules);
    // The block holds a reference of its own to the schedule table and reads the row that is
    // current when the block is run, not the one current now. On a schedule numbered 17 it gives
    // "017", which the order of ACCMASTTBL has at the start of its keys.
    const Value schedule_key(rt::make_block(
        [from](rt::Args) -> Value {
            return Value(hm::hm_schedule_key(tables::num(from->get(names::SCHMAST::Fld::SCNEWISNO()))));
        },
        "PadL(SCNEWISNO,3,'0')"));
    rt::send(Value(schedules), names::DBSERVER::Msg::SETSELECTIVERELATION(), {Value(accounts), schedule_key});
    rt::send(Value(accounts), names::DBSERVER::Msg::SETSELECTIVERELATION(),
             {Value(branches), Value(names::ACCMAST::Fld::ACNEWISNO())});
}

// Only the schedule and account tables are parents, so ACCMASTTBL1 has no relation to clear. The
// rows of the child tables are no longer moved by their parents until link is called again.
void SHOWVELMORAMASTER::unlink() {
    for (const Value& t : {SCHMASTTBL, ACCMASTTBL})
        if (DBFSERVER* s = hm::hm_table(t)) s->clear_relation();
}

// Refills the grids below the one numbered from: 0 is the schedules, 1 the accounts, 2 the branch
// rows. follow(0) sets the accounts and then the branch rows, follow(1) the branch rows alone. The
// order is from the top down, because each grid's first row decides what the next one lists.
void SHOWVELMORAMASTER::follow(int from) {
    const rt::NameConstant grids[] = {&Ctl::ODCMSCHMASTBROWSER, &Ctl::ODCMACCMASTBROWSER1, &Ctl::ODCMACCMASTBROWSER2};
    const Value tables[] = {SCHMASTTBL, ACCMASTTBL, ACCMASTTBL1};
    // The grids' own moves while they are set here are not followed again.
    const bool was = following_;
    // The earlier value is put back at the end rather than false, so that a call made while
    // another is still running does not switch the guard off too soon.
    following_ = true;
    for (int i = from + 1; i < 3; ++i) {
        DBFSERVER* parent = hm::hm_table(tables[i - 1]);
        DBFSERVER* child = hm::hm_table(tables[i]);
        if (!parent || !child) continue;
        // Under a parent at its end nothing is listed (the relation leaves
        // the child's scope as the last row set it).
        if (parent->eof()) {
            // A top of "1" above a bottom of "0" leaves no key between them, so the child grid
            // comes out empty. Under a parent with a current row the relation sets the scope
            // instead.
            child->set_top_scope(Value("1"));
            child->set_bottom_scope(Value("0"));
        }
        rt::send(ui::control(*this, grids[i]()), dbf::msg::GOTOP());
    }
    // The starting grid is only redrawn, not sent to its top, so the row the user chose stays
    // current.
    rt::send(ui::control(*this, grids[from]()), gui::msg::REFRESH());
    following_ = was;
}

// Moving in the schedule grid refills the accounts and the branch rows, moving in the account grid
// the branch rows only, and moving in the branch grid nothing. Moves are ignored while an edit is
// open, since the relations are then cleared, and while follow itself is setting the grids.
Value SHOWVELMORAMASTER::CELLSELECT(rt::Args a) {
    auto* e = a[0].is_object() ? dynamic_cast<gui::CONTROLEVENT*>(a[0].object_value()) : nullptr;
    if (!e || !edited_.is_nil() || following_) return Value();
    const rt::Object* g = e->control.is_object() ? e->control.object_value() : nullptr;
    if (g && g == hm::hm_grid(*this, Ctl::ODCMSCHMASTBROWSER()))
        follow(0);
    else if (g && g == hm::hm_grid(*this, Ctl::ODCMACCMASTBROWSER1()))
        follow(1);
    return Value();
}

Value SHOWVELMORAMASTER::ACTIVATE(gui::EVENT* e) {
    Value r = ui::TBDATAWINDOW::ACTIVATE(e);
    // During an edit the grids are left alone, and after closing there is no table left to show.
    // Otherwise the redraw brings in schedules added meanwhile through Add Schedule.
    if (!closed_ && edited_.is_nil())
        rt::send(ui::control(*this, names::SHOWVELMORAMASTER::Ctl::ODCMSCHMASTBROWSER()), gui::msg::REFRESH());
    return r;
}

// Ends an edit however it came out and may be called when none is open, as DESTROY does. The
// edited row may be locked through either opening of ACCMAST, the other rows through ACCMASTTBL,
// so both are unlocked. A nil edited_ is what tells CELLSELECT and ACTIVATE that no edit is open.
void SHOWVELMORAMASTER::let_go() {
    if (DBFSERVER* t = hm::hm_table(edited_)) t->unlock();
    if (DBFSERVER* t = hm::hm_table(ACCMASTTBL)) t->unlock();
    held_.clear();
    edited_ = Value();
    edited_recno_ = 0;
}

// Mode 5: whether the value may be stored; the rows it changes besides the
// edited one are locked in ACCMASTTBL first, so that it is stored only when
// every one of them can be made alike.
bool SHOWVELMORAMASTER::check_value(rt::Symbol grid, rt::Symbol field, const Value& value) {
    core::TableOf<ACCMAST>* accounts = hm::hm_table(ACCMASTTBL);
    core::TableOf<ACCMAST>* edited = hm::hm_table(edited_);
    if (!accounts || !edited) return false;
    std::string number;
    // From the account grid the number is the one the edited row already carries, since name and
    // schedule are what is typed there. From the branch grid the typed value is itself the number.
    if (grid == names::SHOWVELMORAMASTER::Ctl::ODCMACCMASTBROWSER1()) {
        if (field == names::ACCMAST::Fld::SCNEWISNO()) {
            core::TableOf<SCHMAST>* schedules = hm::hm_table(SCHMASTTBL);
            if (!schedules) return false;
            // The search moves the table behind the schedule grid, so its row is remembered and
            // put back at once. The relations were cleared when the edit began, so the accounts do
            // not move along with it.
            const long at = schedules->recno();
            const bool known = schedules->seek(Value(tables::num(value)), false);
            schedules->go_to(at);
            if (!known) {
                // An account moved to a number without a schedule would be
                // listed under none.
                hm::hm_info("There is no head-office schedule " + hm::hm_schedule_key(tables::num(value)) +
                            ": add it with Add Schedule first");
                return false;
            }
        }
        number = tables::field_as_text(*edited, names::ACCMAST::Fld::ACNEWISNO());
        // Rows without a head-office number are not one account.
        if (rt::alltrim(number).empty()) return true;
    } else {
        number = rt::string_or_text(value);
        if (rt::alltrim(number).empty()) {
            hm::hm_info("A branch account is mapped to a head-office number: type one");
            return false;
        }
    }
    const hm::MapRows rows = hm::hm_rows_of(number, edited_recno_);
    for (long r : rows.records) {
        // The edited row has been locked since the edit began, so it is neither locked again nor
        // put in held_.
        if (r == edited_recno_) continue;
        if (!accounts->rlock(static_cast<uint32_t>(r))) {
            // All the rows or none: if rows 4 and 9 were locked and 12 is refused, 4 and 9 are
            // freed again. The edited row keeps its lock until let_go, so the user can try again
            // or give up.
            for (long h : held_) accounts->unlock(static_cast<uint32_t>(h));
            held_.clear();
            hm::hm_info("The head-office account " + rt::alltrim(number) +
                        " is being changed at another station: nothing was stored, try again");
            return false;
        }
        held_.push_back(r);
    }
    return true;
}

// Mode 7: every map row of the head-office account takes the name and
// schedule of the account: of the edited row when a head-office account was
// edited, of the first other row carrying the number when a branch account
// was re-mapped to it (its own when no other row carries it).
void SHOWVELMORAMASTER::spread(rt::Symbol grid, rt::Symbol) {
    core::TableOf<ACCMAST>* accounts = hm::hm_table(ACCMASTTBL);
    core::TableOf<ACCMAST>* edited = hm::hm_table(edited_);
    if (!accounts || !edited) return;
    // The grid may have moved on from a row whose key the value changed.
    edited->go_to(edited_recno_);
    const std::string number = tables::field_as_text(*edited, names::ACCMAST::Fld::ACNEWISNO());
    if (rt::alltrim(number).empty()) return;
    // These are the values to spread when a head-office account was edited. For a branch account
    // they are replaced below if another row already carries the number.
    Value name = edited->get(names::ACCMAST::Fld::ACNEWNAME());
    Value schedule = edited->get(names::ACCMAST::Fld::SCNEWISNO());
    if (grid == names::SHOWVELMORAMASTER::Ctl::ODCMACCMASTBROWSER2()) {
        const hm::MapRows rows = hm::hm_rows_of(number, edited_recno_);
        if (rows.first_other) {
            // Example: row 12 is re-mapped to a number that row 8 already carries. first_other is
            // 8, so row 12 takes the name and schedule of row 8. Without this it would keep those
            // of the account it came from.
            accounts->go_to(rows.first_other);
            name = accounts->get(names::ACCMAST::Fld::ACNEWNAME());
            schedule = accounts->get(names::ACCMAST::Fld::SCNEWISNO());
        }
        edited->put(names::ACCMAST::Fld::ACNEWNAME(), name);
        edited->put(names::ACCMAST::Fld::SCNEWISNO(), schedule);
        edited->commit();
    }
    const std::string key = hm::hm_number_key(number);
    // held_ has the rows check_value locked for this value, without the edited one. Writing just
    // these keeps the change to rows this station holds.
    for (long r : held_) {
        accounts->go_to(r);
        // A row another station re-mapped before it was locked is left.
        if (hm::hm_number_key(tables::field_as_text(*accounts, names::ACCMAST::Fld::ACNEWISNO())) != key) continue;
        accounts->put(names::ACCMAST::Fld::ACNEWNAME(), name);
        accounts->put(names::ACCMAST::Fld::SCNEWISNO(), schedule);
    }
    // The rows are written out while their locks are still held; CELLEDIT calls let_go only after
    // this method returns.
    accounts->commit();
}

// Carries one edit through its steps: modes 1 and 2 lock the row and clear the relations, 5 checks
// the value and locks the other rows, 7 spreads it, and 3 and 4 end the edit without spreading
// anything. Modes 3, 4 and 7 all free the locks, link the tables again and refill the grids. False
// refuses the step; other modes are ignored.
Value SHOWVELMORAMASTER::CELLEDIT(rt::Args a) {
    auto* e = a[0].is_object() ? dynamic_cast<gui::CELLEDITEVENT*>(a[0].object_value()) : nullptr;
    if (!e || closed_) return Value();
    auto* grid = e->CONTROL_.is_object() ? dynamic_cast<gui::BBROWSER*>(e->CONTROL_.object_value()) : nullptr;
    auto* cell = e->EDITCELL.is_object() ? dynamic_cast<gui::BCELL*>(e->EDITCELL.object_value()) : nullptr;
    if (!grid) return Value();
    const rt::Symbol which =
        grid == hm::hm_grid(*this, Ctl::ODCMACCMASTBROWSER1())   ? names::SHOWVELMORAMASTER::Ctl::ODCMACCMASTBROWSER1()
        : grid == hm::hm_grid(*this, Ctl::ODCMACCMASTBROWSER2()) ? names::SHOWVELMORAMASTER::Ctl::ODCMACCMASTBROWSER2()
                                                                 : rt::Symbol();
    // The schedule grid also ends here: its cells are not opened for typing by this window.
    if (which.is_null()) return Value();
    const Value table = which == names::SHOWVELMORAMASTER::Ctl::ODCMACCMASTBROWSER1() ? ACCMASTTBL : ACCMASTTBL1;
    rt::Symbol field;
    const auto columns = grid->open_columns();
    // COLUMN counts from 1, the list from 0. With no cell, or a column outside the list, the field
    // stays null, and check_value then does not look for a schedule.
    if (cell && cell->COLUMN >= 1 && static_cast<size_t>(cell->COLUMN) <= columns.size())
        field = columns[static_cast<size_t>(cell->COLUMN) - 1]->field;
    switch (e->EDITMODE) {
        case 1:
        case 2: {
            DBFSERVER* t = hm::hm_table(table);
            // There is no row to lock or change at the end of the table, as when the grid is
            // empty.
            if (!t || t->eof()) return Value(false);
            // The row is held for the edit: another station's change of it
            // is not written over, nor this one refused after typing.
            if (!t->rlock_current()) {
                hm::hm_info("This account is being changed at another station: try again later");
                return Value(false);
            }
            // Set only once the lock is held, so a refused edit leaves no trace. The record number
            // is kept because the table may move off the row before the value is spread.
            edited_ = table;
            edited_recno_ = t->recno();
            held_.clear();
            // While a key is typed the grids stop following one another.
            unlink();
            return Value(true);
        }
        case 3:
        case 4:
            // The order matters: let_go ends the edit first, link restores the relations, and
            // follow then fills the grids through them.
            let_go();
            link();
            follow(0);
            return Value();
        case 5:
            return Value(check_value(which, field, e->VALUE));
        case 7: {
            // Taken before the calls below, because spread and follow move ACCMASTTBL and let_go
            // sets edited_recno_ to 0. After a branch edit it is the account row that was current,
            // or 0 without a table, which skips the step back to it.
            const long account = which == names::SHOWVELMORAMASTER::Ctl::ODCMACCMASTBROWSER1() ? edited_recno_
                                 : hm::hm_table(ACCMASTTBL) ? hm::hm_table(ACCMASTTBL)->recno()
                                                            : 0;
            spread(which, field);
            let_go();
            link();
            follow(0);
            // The head-office account edited stays current while it is
            // still under the schedule shown.
            core::TableOf<ACCMAST>* accounts = hm::hm_table(ACCMASTTBL);
            core::TableOf<SCHMAST>* schedules = hm::hm_table(SCHMASTTBL);
            if (accounts && schedules && account > 0 && !schedules->eof()) {
                // follow(0) has left the accounts at the first row of the schedule shown. With
                // schedule 17 shown, an account still in 17 becomes current again; one just moved
                // to 18 is no longer in the list, so the first row is taken back.
                const long top = accounts->recno();
                accounts->go_to(account);
                if (hm::hm_number(*accounts, names::ACCMAST::Fld::SCNEWISNO()) !=
                    hm::hm_number(*schedules, names::SCHMAST::Fld::SCNEWISNO()))
                    accounts->go_to(top);
                // The account row may have changed since follow(0), so the branch rows are listed
                // anew for it and the account grid is redrawn.
                follow(1);
            }
            return Value();
        }
        default:
            return Value();
    }
}

Value SHOWVELMORAMASTER::DESTROY(rt::Args a) {
    // Holds the window alive to the end of this method, even if closing lets go of the last other
    // reference to it.
    rt::Ref<SHOWVELMORAMASTER> keep(this);
    if (!closed_) {
        // Set before the work, so that a second call goes straight to the base class and edit
        // events arriving during the closing are ignored. Locks and relations are dropped first,
        // while the tables are still open.
        closed_ = true;
        let_go();
        unlink();
        for (Value* t : {&SCHMASTTBL, &ACCMASTTBL, &ACCMASTTBL1}) {
            if (DBFSERVER* s = hm::hm_table(*t)) s->CLOSE();
            *t = Value();
        }
        // The consolidated accounts follow the names and schedules edited.
        problem_ = consolidation::UPDATEACSUM();
        // An empty text means there is nothing to report; otherwise the user is told, and the
        // window closes all the same.
        if (!problem_.empty()) hm::hm_info(problem_);
    }
    return ui::TBDATAWINDOW::DESTROY(a);
}

const rt::Class& SHOWVELMORAMASTER::static_class() {
    // Built on the first call and shared by later ones.
    static const rt::Class& c =
        ui::window_class<SHOWVELMORAMASTER>("SHOWVELMORAMASTER", ui::TBDATAWINDOW::static_class(), hm::sv::kWindow)
            .declared()
            .build();
    return c;
}

// ---- SCMSTWIN ----------------------------------------------------------------------

Value SCMSTWIN::INIT(rt::Args a) {
    begin(SCMSTWIN_decl::kWindow, a);
    ui::give_field_specs(*this, SCMSTWIN_decl::kFields);
    ui::blank_fields(*this, SCMSTWIN_decl::kFields);
    finish(SCMSTWIN_decl::kWindow, a);
    return Value();
}

// Adds one schedule and keeps the window open for the next. Each refusal returns false with the
// typed values left in place, so they can be corrected and saved again.
bool SCMSTWIN::PBOK() {
    const Value number_edit = ui::control(*this, names::SCMSTWIN::Ctl::ODCMSCNEWISNO());
    const Value name_edit = ui::control(*this, names::SCMSTWIN::Ctl::ODCMSCNAME());
    const double number = tables::num(rt::access(number_edit, gui::msg::VALUE()));
    const Value name = rt::access(name_edit, gui::msg::VALUE());
    // Shows the reason, puts the cursor in the given edit and returns false, so that a failed
    // check can be a single return.
    auto refuse = [&](const char* caption, const std::string& text, const Value& focus) {
        util::ui().info_box(GOMAINWINDOW, caption, text);
        rt::try_send(focus, gui::msg::SETFOCUS());
        return false;
    };
    // Accounts without a schedule carry 0: it is no schedule's number.
    if (number == 0) return refuse("Error", "Enter the schedule's number", number_edit);
    rt::Ref<DBFSERVER> schedules =
        homasters_cpp::hm_open(::names::tables_exchange::cls::SCHMAST(), names::SCHMAST::Tag::HS_SR());
    // Closes the table on every way out below, the refusals included.
    tables::ClosedAtEnd closed{&schedules};
    if (!schedules) return refuse("Error", "The schedules SCHMAST cannot be opened: nothing was saved", number_edit);
    // The check and the new row under the file's lock: two stations never
    // both add one number.
    if (!schedules->flock())
        return refuse("Error", "The schedules are being changed at another station: nothing was saved, try again",
                      number_edit);
    // The new row carries its number in both SCISNO and SCNEWISNO, so the number is searched in
    // two orders and is refused if either finds it.
    bool used = schedules->seek(Value(number), false);
    if (!used) {
        schedules->lib_setorder(names::SCHMAST::Tag::HS_NE());
        used = schedules->seek(Value(number), false);
    }
    if (used) {
        schedules->unlock();
        return refuse("Error", "Duplicate Code", name_edit);
    }
    // Nothing has been written yet when no row is added, so freeing the file's lock is all there
    // is to undo.
    if (!schedules->APPEND(Value())) {
        schedules->unlock();
        return refuse("Error", "The schedule was not saved: SCHMAST took no new row", number_edit);
    }
    schedules->put(names::SCHMAST::Fld::SCISNO(), Value(number));
    schedules->put(names::SCHMAST::Fld::SCNEWISNO(), Value(number));
    schedules->put(names::SCHMAST::Fld::SCNAME(), name);
    schedules->COMMITANDUNLOCK();
    schedules->unlock();
    // Clears both edits so that the next schedule can be typed straight away, starting at its
    // number.
    ui::blank_fields(*this, SCMSTWIN_decl::kFields);
    rt::try_send(number_edit, gui::msg::SETFOCUS());
    return true;
}

bool SCMSTWIN::PBCANCEL() {
    // A window already gone is not destroyed a second time.
    if (alive()) DESTROY({});
    return true;
}

const rt::Class& SCMSTWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<SCMSTWIN>("SCMSTWIN", ui::TBDATAWINDOW::static_class(), SCMSTWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}
