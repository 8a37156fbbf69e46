/*
 * Lets a user test a table's indexed fields for damaged or empty values and then pick the records
 * to remove. Choosing a table opens it into OSERVER and fills FIELDLISTARR, one row per field with
 * three tick flags, and the grid shows that same array. The scan reads the ticks, writes a backup,
 * walks the table and collects the failing records in CORRUPTEDDATAARR. The second window receives
 * both arrays, turns them into a grid of its own and hands that grid's server on to the removal
 * routine. Given a table server in place of the arrays, the second window merely browses the data.
 * The check window keeps the table open through all these steps and closes it when another table
 * is chosen or when it is destroyed.
 */
#include "admin/corruption/windows/checkwindow.h"

#include <algorithm>
#include <memory>

#include "admin/corruption/fieldcheck.h"
#include "admin/corruption/names.file.h"
#include "admin/corruption/names.msg.h"
#include "admin/corruption/removal.h"
#include "admin/corruption/windows/checkwindow.names.h"
#include "admin/corruption/windows/names.cls.h"
#include "core/arraydecl.h"
#include "core/context.h"
#include "core/dbfmaintain.h"
#include "core/dbfserver.h"
#include "core/tabletools.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/names.msg.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/picklists/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace CHECKCORRUPTIONWINDOW_decl {

using gui::ControlKind;

// Rectangles read left, top, width, height: the grid at {2, 22, 371, 167} ends at 22 + 167 = 189,
// just above the button row at 192.
constexpr ui::ControlDecl kControls[] = {
    {107, "ODCSC_FILENAME", &uic::TBFIXEDTEXT, ControlKind::Text, "File Name", {2, 4, 42, 13}, 0, "File Name"},
    {100,
     "ODCMFILENAME",
     &names::ui_picklists::cls::FILESLE,
     ControlKind::Edit,
     "",
     {46, 5, 128, 12},
     0,
     "File Name"},
    {101, "ODCFIELDSBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {2, 22, 371, 167}, 0, "Fields Browser"},
    {103, "OCCPBSELECT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Select", {4, 192, 34, 16}, 0, "Select"},
    {104,
     "OCCPBSELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Select &All",
     {39, 192, 47, 16},
     0,
     "Select All"},
    {105,
     "OCCPBINVERTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Invert All",
     {86, 192, 47, 16},
     0,
     "Invert All"},
    {106,
     "OCCPBDESELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Deselect All",
     {134, 192, 51, 16},
     0,
     "Deselect All"},
    {108,
     "OCCPBBROWSEDATA",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Bowse Data",
     {244, 192, 56, 12},
     0,
     "Bowse Data"},
    {102,
     "OCCCHECKCORRUPTION",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Chec&k Corruption",
     {300, 192, 73, 12},
     0,
     "Check Corruption"},
};
constexpr ui::WindowDecl kWindow{
    "CheckCorruptionWindow", {0, 0, 377, 210}, "Check Corruption", {"MS Shell Dlg", 8}, kControls};

// A control, by its window's constant.
const rt::NameConstant kBold[] = {
    &names::CHECKCORRUPTIONWINDOW::Ctl::ODCSC_FILENAME,    &names::CHECKCORRUPTIONWINDOW::Ctl::OCCPBSELECT,
    &names::CHECKCORRUPTIONWINDOW::Ctl::OCCPBSELECTALL,    &names::CHECKCORRUPTIONWINDOW::Ctl::OCCPBINVERTALL,
    &names::CHECKCORRUPTIONWINDOW::Ctl::OCCPBDESELECTALL,  &names::CHECKCORRUPTIONWINDOW::Ctl::OCCPBBROWSEDATA,
    &names::CHECKCORRUPTIONWINDOW::Ctl::OCCCHECKCORRUPTION};

// The field rows' structure: {name, type, length, decimals}.
constexpr core::ArrayFieldDecl kFields[] = {
    {"CHKEMPTY", "L", 1, 0}, {"SELECTED", "L", 1, 0}, {"CHRASNUM", "L", 1, 0}, {"DESC", "C", 80, 0},
    {"FLDNAME", "C", 11, 0}, {"TYPE", "C", 1, 0},     {"WIDTH", "N", 5, 0},    {"DECIMAL", "N", 2, 0},
};

// The grid's column of each field row element, in the structure's order.
struct FieldColumn {
    // Held as the address of a name constant and called at run time, so the table itself can be
    // constexpr.
    rt::NameConstant name;
    const char* caption;
    int width;
    // True for the three tick columns; POSTINIT closes the others to editing after the grid as a
    // whole has been opened to it.
    bool editable;
};
// The flags must stay the first three columns: set_flags takes the grid's current column number as
// the index of the row element to change.
constexpr FieldColumn kFieldColumns[] = {
    {&names::CHECKCORRUPTIONWINDOW::Fld::CHKEMPTY, "Check Empty", 12, true},
    {&names::CHECKCORRUPTIONWINDOW::Fld::SELECTED, "Check Corruption", 12, true},
    {&names::CHECKCORRUPTIONWINDOW::Fld::CHRASNUM, "Check as Numeric", 10, true},
    {&names::CHECKCORRUPTIONWINDOW::Fld::DESC, "Field Desc.", 25, false},
    {&names::CHECKCORRUPTIONWINDOW::Fld::FLDNAME, "Field Name", 10, false},
    {&names::CHECKCORRUPTIONWINDOW::Fld::TYPE, "Type", 5, false},
    {&names::CHECKCORRUPTIONWINDOW::Fld::WIDTH, "Width", 8, false},
    {&names::CHECKCORRUPTIONWINDOW::Fld::DECIMAL, "Decimals", 8, false},
};
// Compares just the number of entries. The order of the two tables, and of the enum below, which
// starts at 1 because rt::Array counts from 1, has to be kept in step by hand.
static_assert(std::size(kFields) == std::size(kFieldColumns));

// Field-row elements.
enum { kChkEmpty = 1, kSelected, kChrAsNum, kDesc, kFldName, kType, kWidth, kDecimal };

}  // namespace CHECKCORRUPTIONWINDOW_decl

namespace REMOVECORRUPTIONWINDOW_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCCORRUPTEDDATABROWSER",
     &grc::TBBROWSER,
     ControlKind::Custom,
     "",
     {2, 6, 371, 195},
     0,
     "Corrupted Data Browser"},
    {102, "OCCPBSELECT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Select", {5, 204, 35, 16}, 0, "Select"},
    {103,
     "OCCPBSELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Select &All",
     {40, 204, 47, 16},
     0,
     "Select All"},
    {104,
     "OCCPBINVERTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Invert All",
     {88, 204, 46, 16},
     0,
     "Invert All"},
    {105,
     "OCCPBDESELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Deselect All",
     {135, 204, 51, 16},
     0,
     "Deselect All"},
    {101,
     "OCCREMOVECORRUPTION",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Remove Corruption",
     {293, 205, 81, 12},
     0,
     "Remove Corruption"},
};
constexpr ui::WindowDecl kWindow{
    "RemoveCorruptionWindow", {0, 0, 378, 224}, "Remove Corruption", {"MS Shell Dlg", 8}, kControls};

// Used twice: INIT makes these buttons bold, and POSTINIT hides them when the window is opened for
// browsing, so a button added here gets both.
const rt::NameConstant kButtons[] = {
    &names::REMOVECORRUPTIONWINDOW::Ctl::OCCPBSELECT, &names::REMOVECORRUPTIONWINDOW::Ctl::OCCPBSELECTALL,
    &names::REMOVECORRUPTIONWINDOW::Ctl::OCCPBINVERTALL, &names::REMOVECORRUPTIONWINDOW::Ctl::OCCPBDESELECTALL,
    &names::REMOVECORRUPTIONWINDOW::Ctl::OCCREMOVECORRUPTION};

}  // namespace REMOVECORRUPTIONWINDOW_decl

namespace checkwindow_cpp {

using namespace CHECKCORRUPTIONWINDOW_decl;

// Null when the control is absent or is no BBROWSER, so callers test the result before use.
gui::BBROWSER* grid_of(rt::Object& w, const rt::Symbol& member) {
    const Value g = ui::control(w, member);
    return g.is_object() ? dynamic_cast<gui::BBROWSER*>(g.object_value()) : nullptr;
}

// Takes a null grid so that it can be chained onto grid_of. The result is also null when the grid
// shows a table and not an array.
gui::BARRAYSERVER* array_server(gui::BBROWSER* g) {
    if (!g) return nullptr;
    const Value& s = g->server_object();
    return s.is_object() ? dynamic_cast<gui::BARRAYSERVER*>(s.object_value()) : nullptr;
}

// Builds a row in the same element order as kFields, for columns known only at run time.
Value structure_row(const std::string& name, const std::string& type, int length, int decimals) {
    return Value(rt::Array{Value(name), Value(type), Value(length), Value(decimals)});
}

// `what` is either the symbol of a field or a block that computes the cell, as the record number
// column of the browse mode does.
Value column_row(const std::string& caption, const Value& what, int width) {
    return Value(rt::Array{Value(caption), what, Value(width)});
}

// Works on the columns the grid has open, so it has an effect only after USEWITHFS has given the
// grid its columns.
void set_editable(gui::BBROWSER& g, rt::Symbol field, bool on) {
    for (gui::BDATACOLUMN* c : g.open_columns())
        if (c->field == field) c->editable = on;
}

bool flag(const rt::Array& row, int i) { return rt::is_true(row.get(static_cast<size_t>(i))); }
std::string text(const rt::Array& row, int i) { return rt::string_or_empty(row.get(static_cast<size_t>(i))); }
// An element that is not a number reads as 0, so a missing width or decimal count does not stop
// the caller.
int number(const rt::Array& row, int i) {
    const Value& v = row.get(static_cast<size_t>(i));
    return v.is_number() ? static_cast<int>(v.as_int()) : 0;
}

// Pads on the left to seven places, so 42 becomes five blanks and 42 and the progress text keeps
// its length while the number grows.
std::string right7(long i) { return rt::padl(std::to_string(i), 7); }

}  // namespace checkwindow_cpp
using namespace checkwindow_cpp;

// ---------------------------------------------------------------- the check window

Value CHECKCORRUPTIONWINDOW::INIT(rt::Args a) {
    // Must come first: the loop after it fetches the controls by name to set their font.
    begin(CHECKCORRUPTIONWINDOW_decl::kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (rt::NameConstant b : CHECKCORRUPTIONWINDOW_decl::kBold)
        rt::assign(ui::control(*this, b()), gui::msg::FONT(), bold);
    finish(CHECKCORRUPTIONWINDOW_decl::kWindow, a);
    return Value();
}

// Sets the grid up with an empty field list; the rows arrive once a table name has been validated.
Value CHECKCORRUPTIONWINDOW::POSTINIT(rt::Args a) {
    rt::Array structure = core::array_structure(kFields), columns;
    for (const FieldColumn& c : kFieldColumns) columns.add(column_row(c.caption, Value(c.name()), c.width));
    FIELDLISTARR = Value(rt::Array());
    // The server is built on FIELDLISTARR itself, so that ticks made in the grid are the ones the
    // scan reads.
    const Value server(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(), {Value(structure), FIELDLISTARR}));
    if (gui::BBROWSER* g = grid_of(*this, names::CHECKCORRUPTIONWINDOW::Ctl::ODCFIELDSBROWSER())) {
        rt::send(*g, names::ui::TBBROWSER::Msg::USEWITHFS(), {server, Value(), Value(), Value(), Value(columns)});
        // The grid as a whole has to accept edits for the flags to be ticked; the descriptive
        // columns are then closed one at a time.
        rt::assign(*g, ::names::gui::BBROWSER::Msg::EDITABLE(), Value(true));
        for (const FieldColumn& c : kFieldColumns)
            if (!c.editable) set_editable(*g, c.name(), false);
    }
    // CREATETABLE is sent only if the control's class has such a method, so a plain edit in this
    // place is left as it is.
    const Value edit = ui::control(*this, ::names::CHECKCORRUPTIONWINDOW::Ctl::ODCMFILENAME());
    if (edit.is_object() && rt::is_method(*edit.object_value(), names::reports::msg::CREATETABLE()))
        rt::send(edit, names::reports::msg::CREATETABLE(), {Value(), Value(), Value(true)});
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value CHECKCORRUPTIONWINDOW::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

// An empty result means that no table is named, which the scan, the browse button and the
// validation test for.
std::string CHECKCORRUPTIONWINDOW::table_name() {
    const Value edit = ui::control(*this, ::names::CHECKCORRUPTIONWINDOW::Ctl::ODCMFILENAME());
    if (!edit.is_object()) return {};
    return rt::alltrim(rt::string_or_empty(rt::access(edit, gui::msg::TEXTVALUE())));
}

// Null unless OSERVER holds a table in use. A name that failed, a table that did not open and a
// closed table therefore look alike to callers.
DBFSERVER* CHECKCORRUPTIONWINDOW::table() const {
    auto* t = OSERVER.is_object() ? dynamic_cast<DBFSERVER*>(OSERVER.object_value()) : nullptr;
    return t && t->used() ? t : nullptr;
}

// Opens the named table and lists those of its fields that occur in an index key. An empty name
// leaves the earlier table and list in place; a name that cannot be opened gives an empty list.
// The answer is true in either case, so the user can leave the edit, and a table that did not open
// is reported when the check is run.
bool CHECKCORRUPTIONWINDOW::TBSLEVALID_MFILENAME(rt::Args) {
    const std::string name = table_name();
    if (!name.empty()) {
        rt::Array rows;
        // The object of an earlier choice is closed: no browse window can
        // still show it (the removal window is modal).
        if (DBFSERVER* old = table()) old->CLOSE();
        // Dropped before the lookup, so that a name which fails leaves table() null and not
        // pointing at the earlier choice.
        OSERVER = Value();
        // A name typed in the edit: looked up only when it can be a class's.
        const rt::Class* cls = rt::is_plain_name(name) ? rt::find_class(rt::Symbol(name)) : nullptr;
        // A class that is not a DBFSERVER is not created, even when its name was typed correctly.
        // A failed creation leaves OSERVER nil.
        if (cls && cls->is(DBFSERVER::static_class())) {
            rt::Ref<rt::Object> made = rt::try_create(rt::Symbol(name));
            OSERVER = made ? Value(made) : Value();
        }
        if (DBFSERVER* t = table()) {
            const rt::Array tags = core::INDEXLISTARRAY(*t, Value(), Value());
            const rt::Array fields = t->FIELDDESCSTRUCTWITHREMARK();
            for (const Value& f : fields) {
                const rt::Array field = f.array_value();
                // Element 1 is the name as stored in the file, which index keys are searched for;
                // element 6 is the symbol by which the value is later read. The list shows and
                // keeps the symbol.
                const std::string stored = rt::upper(rt::string_or_name(field.get(1)));
                const std::string symbol = rt::upper(rt::alltrim(rt::string_or_name(field.get(6))));
                for (const Value& tg : tags) {
                    const std::string key = rt::upper(rt::string_or_empty(tg.array_value().get(2)));
                    // The name may stand anywhere in the key: with the key
                    // UPPER(PDNAME)+DTOS(PDDATE), both PDNAME and PDDATE qualify. Both sides were
                    // put in upper case, so case does not matter.
                    if (stored.empty() || key.find(rt::alltrim(stored)) == std::string::npos) continue;
                    // Guards against two field descriptions with the same symbol, which would
                    // otherwise be listed and tested twice.
                    const bool listed = std::any_of(rows.begin(), rows.end(), [&](const Value& r) {
                        return rt::upper(rt::alltrim(text(r.array_value(), kFldName))) == symbol;
                    });
                    if (!listed) {
                        std::string type = rt::string_or_name(field.get(2));
                        // Other type letters are treated as numbers. M is kept as it is, and since
                        // the scan has no type test for it, a memo field can be tested for
                        // emptiness alone.
                        if (type != "C" && type != "D" && type != "L" && type != "M") type = "N";
                        // The elements follow the enum order. The three flags start off, so
                        // nothing is tested in a field until the user ticks it.
                        rows.add(Value(rt::Array{Value(false), Value(false), Value(false),
                                                 Value(rt::string_or_empty(field.get(5))), Value(symbol), Value(type),
                                                 field.get(3), field.get(4)}));
                    }
                    // One matching key is enough; further tags would only find the same field
                    // again.
                    break;
                }
            }
        }
        FIELDLISTARR = Value(rows);
    }
    // FIELDLISTARR may now hold a new array, so the grid's server has to be pointed at it before
    // the refresh; otherwise the grid would go on showing the old rows.
    if (gui::BARRAYSERVER* s = array_server(grid_of(*this, names::CHECKCORRUPTIONWINDOW::Ctl::ODCFIELDSBROWSER())))
        rt::send(*s, gui::msg::USE(), {FIELDLISTARR});
    if (gui::BBROWSER* g = grid_of(*this, names::CHECKCORRUPTIONWINDOW::Ctl::ODCFIELDSBROWSER()))
        rt::send(*g, gui::msg::REFRESH());
    return true;
}

// `how` is 1 to set, 0 to clear and -1 to invert the flag in all rows, and 2 to invert it in the
// current row. The flag is the one in the column the cursor stands in: in column 2 the rows'
// SELECTED changes, in column 4, the description, nothing does.
void CHECKCORRUPTIONWINDOW::set_flags(int how) {
    gui::BBROWSER* g = grid_of(*this, names::CHECKCORRUPTIONWINDOW::Ctl::ODCFIELDSBROWSER());
    if (!g || !FIELDLISTARR.is_array()) return;
    const int column = g->current_column();
    if (column >= kChkEmpty && column <= kChrAsNum) {
        rt::Array rows = FIELDLISTARR.array_value();
        auto change = [&](size_t i) {
            // The change has to land in the row that FIELDLISTARR holds, so this relies on
            // array_value giving a handle to the shared row and not a copy.
            rt::Array row = rows.get(i).array_value();
            const bool now = flag(row, column);
            row.at(static_cast<size_t>(column)) = Value(how == 1 ? true : how == 0 ? false : !now);
        };
        if (how == 2) {
            gui::BARRAYSERVER* s = array_server(g);
            // Position 0 stands for no server. The range test keeps an empty list or a position
            // past the end from being used as an index.
            const int at = s ? s->recno() : 0;
            if (!rows.empty() && at >= 1 && static_cast<size_t>(at) <= rows.size()) change(static_cast<size_t>(at));
        } else {
            for (size_t i = 1; i <= rows.size(); ++i) change(i);
        }
    }
    rt::send(*g, gui::msg::REFRESH());
}

// Code 2 inverts, so pressing the button a second time on the same row takes the tick away again.
bool CHECKCORRUPTIONWINDOW::PBSELECT() {
    set_flags(2);
    return true;
}
bool CHECKCORRUPTIONWINDOW::PBSELECTALL() {
    set_flags(1);
    return true;
}
bool CHECKCORRUPTIONWINDOW::PBINVERTALL() {
    set_flags(-1);
    return true;
}
bool CHECKCORRUPTIONWINDOW::PBDESELECTALL() {
    set_flags(0);
    return true;
}

bool CHECKCORRUPTIONWINDOW::CHECKCORRUPTION() {
    // Keeps this object alive to the end of the method, even if the window is closed while the
    // check runs.
    rt::Ref<CHECKCORRUPTIONWINDOW> keep(this);
    bool removal = false;
    util::ui().run_progress(GOMAINWINDOW, "Checking Corruption...", true,
                            [&](util::Progress& p) { removal = scan(&p); });
    // The removal window comes after the progress window has closed.
    if (removal) show_removal();
    return true;
}

// The same check without a progress window, so it runs to the end of the table and cannot be
// stopped. False means that no table was named; a check that could not start still answers true,
// after its message.
bool CHECKCORRUPTIONWINDOW::GETCORRUPTEDDATA(const Value&) {
    if (table_name().empty()) return false;
    if (scan(nullptr)) show_removal();
    return true;
}

void CHECKCORRUPTIONWINDOW::show_removal() {
    rt::Ref<rt::Object> w = rt::create(names::admin_corruption_windows::cls::REMOVECORRUPTIONWINDOW(),
                                       {GOMAINWINDOW, Value(rt::Array{FIELDLISTARR, CORRUPTEDDATAARR})});
    auto* r = dynamic_cast<REMOVECORRUPTIONWINDOW*>(w.get());
    if (!r) return;
    // These are set before SHOW because the window is modal: the removal takes place before SHOW
    // returns, and it needs the table name.
    r->OSERVER = OSERVER;
    r->MFILENAME = table_name();
    // Said before the list appears, so that the user does not take a partial list for the whole
    // result.
    if (!last_run_complete)
        util::ui().info_box(GOMAINWINDOW, "Check Corruption",
                            "The check was stopped: the list holds the records found up to there.");
    rt::send(*r, gui::msg::SHOW());
}

// True means that the records were walked, even if none failed or the user stopped; the removal
// window is then shown. False means that nothing was checked: no name, no open table or no backup.
bool CHECKCORRUPTIONWINDOW::scan(util::Progress* p) {
    if (table_name().empty()) return false;
    rt::Array found;
    // Stored while still empty, so that an early return leaves no result of an earlier check. Rows
    // added to `found` later are meant to show here as well, through the shared array.
    CORRUPTEDDATAARR = Value(found);
    last_run_complete = false;
    DBFSERVER* t = table();
    if (!t) {
        // A name that is no table of the program, or a table that could not
        // be opened: nothing was checked, and the user is told so.
        util::ui().info_box(GOMAINWINDOW, "Check Corruption", "Table " + table_name() + " could not be opened.");
        return false;
    }
    // Order 0 walks the records as they lie in the file. Under an index the walk would depend on
    // keys built from the very fields being tested.
    t->lib_setorder(Value(0));
    // Done before the walk starts, as it moves the record pointer; go_top in the loop then sets
    // the position anew.
    if (!SERVERBACKUP()) {
        util::ui().info_box(GOMAINWINDOW, "Check Corruption",
                            "No backup copy of " + t->CNAMEWITHOUTEXT() + " could be written: nothing was checked.");
        return false;
    }
    const rt::Array fields = FIELDLISTARR.is_array() ? FIELDLISTARR.array_value() : rt::Array();
    const long total = static_cast<long>(t->reccount());
    long i = 0;
    bool stopped = false;
    for (t->go_top(); !t->eof(); t->skip(1)) {
        ++i;
        if (p) {
            p->update(i, total, "Checking Record No. " + right7(i), false);
            // A stop leaves the record just announced untested, but the rows found before it are
            // kept and shown.
            if (!p->ok()) {
                stopped = true;
                break;
            }
        }
        // The CHECK methods report through this member and can only set it to true, so it has to
        // be cleared for each record or one bad record would mark all that follow.
        LCORRUPTEDREC = false;
        // Stops at the first field that fails, so a record is listed once however many of its
        // fields are damaged.
        for (size_t k = 1; k <= fields.size() && !LCORRUPTEDREC; ++k) {
            const rt::Array row = fields.get(k).array_value();
            const std::string name = rt::alltrim(text(row, kFldName));
            const std::string type = text(row, kType);
            const Value v = t->get(rt::Symbol(name));
            if (flag(row, kChkEmpty)) {
                // With the numeric tick a text is empty when its number is 0: "000" fails, while
                // "007" gives 7 and passes. Without the tick the value itself is asked whether it
                // is empty.
                if (flag(row, kChrAsNum) && type == "C")
                    CHECKEMPTYVAL(rt::val(rt::string_or_empty(v)));
                else
                    CHECKEMPTY(v);
            }
            // An exempt name skips the type test only; the test for emptiness above has already
            // been made for it.
            if (!flag(row, kSelected) || LCORRUPTEDREC || corruption::exempt_from_type_test(name)) continue;
            if (type == "C") {
                const std::string s = rt::alltrim(rt::string_or_empty(v));
                if (flag(row, kChrAsNum))
                    CHECKCHARNUMCORRUPTION(s);
                else
                    CHECKCHARACTERCORRUPTION(s);
            } else if (type == "N") {
                // The number is tested as text in the field's own width and decimals: 12.5 at
                // width 8 with 2 decimals becomes three blanks and 12.50. A value that is no
                // number is tested as 0.
                CHECKNUMERICCORRUPTION(
                    rt::str(v.is_number() ? v : Value(0), number(row, kWidth), number(row, kDecimal)));
            } else if (type == "D") {
                CHECKDATECORRUPTION(rt::dtoc(v.is_date() ? v.date_value() : 0));
            } else if (type == "L") {
                CHECKLOGICCORRUPTION(rt::is_true(v) ? "T" : "F");
            }
        }
        if (LCORRUPTEDREC) {
            // The order must match the structure the removal window builds: tick, record number,
            // then the fields in list order. With three fields listed a row has five elements. All
            // the fields are copied, not just the one that failed.
            rt::Array r{Value(false), Value(t->recno())};
            for (const Value& f : fields) r.add(t->get(rt::Symbol(rt::alltrim(text(f.array_value(), kFldName)))));
            found.add(Value(r));
        }
    }
    // Set only here, so the early returns above leave the run marked as incomplete.
    last_run_complete = !stopped;
    return true;
}

// Copies the open table to a new file in the default folder. Success is judged by whether the file
// exists afterwards, not by an answer from COPYDB.
bool CHECKCORRUPTIONWINDOW::SERVERBACKUP() {
    DBFSERVER* t = table();
    if (!t) return false;
    std::string folder = rt::settings().default_dir;
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    const std::string name = corruption::next_backup_name(folder, t->CNAMEWITHOUTEXT());
    if (name.empty()) return false;
    last_backup = name;
    t->go_top();
    core::COPYDB(*t, {Value(folder + name)});
    t->go_top();
    return core::file_exists(folder + name);
}

// Like the other CHECK methods it sets the shared flag and does not clear it, so a later test that
// passes cannot undo an earlier failure.
void CHECKCORRUPTIONWINDOW::CHECKEMPTY(const Value& v) {
    if (v.is_nil() || v.is_empty()) LCORRUPTEDREC = true;
}
// A value that is no number counts as empty too, the same as 0.
void CHECKCORRUPTIONWINDOW::CHECKEMPTYVAL(const Value& n) {
    if (!n.is_number() || n.number_value() == 0) LCORRUPTEDREC = true;
}
// Takes text and not a number: the scan lays the value out first. The predicates in the corruption
// namespace decide, so a change of rule belongs there.
void CHECKCORRUPTIONWINDOW::CHECKNUMERICCORRUPTION(const std::string& s) {
    if (!corruption::numeric_text_ok(s)) LCORRUPTEDREC = true;
}
void CHECKCORRUPTIONWINDOW::CHECKLOGICCORRUPTION(const std::string& s) {
    if (!corruption::logical_text_ok(s)) LCORRUPTEDREC = true;
}
void CHECKCORRUPTIONWINDOW::CHECKDATECORRUPTION(const std::string& s) {
    if (!corruption::date_text_ok(s)) LCORRUPTEDREC = true;
}
void CHECKCORRUPTIONWINDOW::CHECKCHARNUMCORRUPTION(const std::string& s) {
    if (!corruption::digits_text_ok(s)) LCORRUPTEDREC = true;
}
void CHECKCORRUPTIONWINDOW::CHECKCHARACTERCORRUPTION(const std::string& s) {
    if (!corruption::character_text_ok(s)) LCORRUPTEDREC = true;
}

// An array holding the table server alone is what makes the second window browse; show_removal
// passes two arrays in its place.
bool CHECKCORRUPTIONWINDOW::PBBROWSEDATA() {
    if (table_name().empty()) return false;
    rt::Ref<rt::Object> w = rt::create(names::admin_corruption_windows::cls::REMOVECORRUPTIONWINDOW(),
                                       {GOMAINWINDOW, Value(rt::Array{OSERVER})});
    rt::send(*w, gui::msg::SHOW());
    return true;
}

Value CHECKCORRUPTIONWINDOW::KEYUP(gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    // VK_MENU is the Alt key. Alt+Esc and Ctrl+Esc belong to Windows, so an Escape released while
    // either key is down does not close the window.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) && alive()) {
        // DESTROY may drop the last reference to this window while its own method is still
        // running; this one outlives the call.
        rt::Ref<CHECKCORRUPTIONWINDOW> keep(this);
        DESTROY({});
        return Value();
    }
    return ui::TBDATAWINDOW::KEYUP(e);
}

Value CHECKCORRUPTIONWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    Value r = ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
    // Tested after the base class has handled the event, since that handling may have closed the
    // window.
    if (e && alive()) {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f) LASTCONTROLVALIDATION({f->control, Value(f->gotfocus), Value(this)});
    }
    return r;
}

Value CHECKCORRUPTIONWINDOW::DESTROY(rt::Args a) {
    // The table is closed here and not by the removal window, which merely borrows it. Clearing
    // OSERVER makes a second call find no table to close.
    if (DBFSERVER* t = table()) t->CLOSE();
    OSERVER = Value();
    return ui::TBDATAWINDOW::DESTROY(a);
}

const rt::Class& CHECKCORRUPTIONWINDOW::static_class() {
    using W = CHECKCORRUPTIONWINDOW;
    // Built on the first call and kept for the life of the program, so later calls return the same
    // class object.
    static const rt::Class& c = ui::window_class<W>("CHECKCORRUPTIONWINDOW", ui::TBDATAWINDOW::static_class(),
                                                    CHECKCORRUPTIONWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}

// ---------------------------------------------------------------- the removal window

Value REMOVECORRUPTIONWINDOW::INIT(rt::Args a) {
    begin(REMOVECORRUPTIONWINDOW_decl::kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (rt::NameConstant b : REMOVECORRUPTIONWINDOW_decl::kButtons)
        rt::assign(ui::control(*this, b()), gui::msg::FONT(), bold);
    finish(REMOVECORRUPTIONWINDOW_decl::kWindow, a);
    return Value();
}

// The second argument comes in two shapes: [field rows, found rows] to pick records for removal,
// or [table server] to browse. Whether its first element is an array decides between them. With no
// argument or no grid, only the base class's work is done.
Value REMOVECORRUPTIONWINDOW::POSTINIT(rt::Args a) {
    const Value& arg = a[1];
    gui::BBROWSER* g = grid_of(*this, names::REMOVECORRUPTIONWINDOW::Ctl::ODCCORRUPTEDDATABROWSER());
    if (arg.is_array() && !arg.array_value().empty() && g) {
        const rt::Array given = arg.array_value();
        if (given.get(1).is_array()) {
            namespace removals = names::admin_corruption::file::REMOVALS;
            // The two fixed columns come first, followed by one per tested field, because the scan
            // builds its rows in that order.
            rt::Array structure{structure_row(removals::SELECTED().name(), "L", 1, 0),
                                structure_row(removals::RECORD().name(), "N", 5, 0)};
            rt::Array columns{column_row("Select to Remove", Value(removals::SELECTED()), 15),
                              column_row("Rec.No.", Value(removals::RECORD()), 10)};
            for (const Value& f : given.get(1).array_value()) {
                const rt::Array row = f.array_value();
                const std::string name = rt::alltrim(text(row, CHECKCORRUPTIONWINDOW_decl::kFldName));
                // Also sets the column's width on screen, with 4 added: a field 10 wide gets a
                // column of 14.
                const int width = number(row, CHECKCORRUPTIONWINDOW_decl::kWidth);
                structure.add(structure_row(name, text(row, CHECKCORRUPTIONWINDOW_decl::kType), width,
                                            number(row, CHECKCORRUPTIONWINDOW_decl::kDecimal)));
                columns.add(
                    column_row(text(row, CHECKCORRUPTIONWINDOW_decl::kDesc), Value(rt::Symbol(name)), width + 4));
            }
            CORRUPTEDDATAARR = given.get(2).is_array() ? given.get(2) : Value(rt::Array());
            const Value server(
                rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(), {Value(structure), CORRUPTEDDATAARR}));
            rt::send(*g, names::ui::TBBROWSER::Msg::USEWITHFS(), {server, Value(), Value(), Value(), Value(columns)});
            rt::assign(*g, ::names::gui::BBROWSER::Msg::EDITABLE(), Value(true));
            const auto open = g->open_columns();
            // open_columns counts from 0, unlike rt::Array, so starting at 1 leaves the tick
            // column editable and closes the rest.
            for (size_t i = 1; i < open.size(); ++i) open[i]->editable = false;
            // A check that found nothing says so where the rows would be.
            rt::send(*g, ::names::gui::BBROWSER::Msg::SETINFO(), {Value(3), Value("No Corruption Found")});
        } else {
            browse_mode = true;
            OSERVER = given.get(1);
            auto* t = OSERVER.is_object() ? dynamic_cast<DBFSERVER*>(OSERVER.object_value()) : nullptr;
            if (t && t->used()) {
                // File order, so that the record numbers in the first column run upwards.
                t->lib_setorder(Value(0));
                rt::Array columns;
                // The record number is not a field, so a block reads it from the server it is
                // handed; without an object it gives nil.
                columns.add(column_row(
                    "Rec.No.",
                    Value(rt::make_block(
                        [](rt::Args b) { return b[0].is_object() ? rt::access(b[0], dbf::msg::RECNO()) : Value(); },
                        "{|s| s:RECNO}", 1)),
                    10));
                for (const Value& f : t->FIELDDESCSTRUCTWITHREMARK()) {
                    const rt::Array field = f.array_value();
                    columns.add(column_row(rt::string_or_name(field.get(1)), field.get(6),
                                           static_cast<int>(field.get(3).as_int()) + 4));
                }
                rt::send(*g, names::ui::TBBROWSER::Msg::USEWITHFS(),
                         {OSERVER, Value(), Value(), Value(), Value(columns)});
                t->go_top();
                rt::send(*g, dbf::msg::GOTOP());
            }
            // There is no list of found records to act on when browsing, so the selection and
            // removal buttons go, whether or not the table is open.
            for (rt::NameConstant b : REMOVECORRUPTIONWINDOW_decl::kButtons)
                rt::send(ui::control(*this, b()), gui::msg::HIDE());
        }
    }
    return ui::TBDATADIALOG::POSTINIT(a);
}

// The codes of set_flags, but the tick is element 1 whatever column the cursor is in. When
// browsing there is no array and nothing happens.
void REMOVECORRUPTIONWINDOW::set_all(int how) {
    if (!CORRUPTEDDATAARR.is_array()) return;
    gui::BBROWSER* g = grid_of(*this, names::REMOVECORRUPTIONWINDOW::Ctl::ODCCORRUPTEDDATABROWSER());
    rt::Array rows = CORRUPTEDDATAARR.array_value();
    auto change = [&](size_t i) {
        rt::Array row = rows.get(i).array_value();
        row.at(1) = Value(how == 1 ? true : how == 0 ? false : !flag(row, 1));
    };
    if (how == 2) {
        gui::BARRAYSERVER* s = array_server(g);
        const int at = s ? s->recno() : 0;
        if (!rows.empty() && at >= 1 && static_cast<size_t>(at) <= rows.size()) change(static_cast<size_t>(at));
    } else {
        for (size_t i = 1; i <= rows.size(); ++i) change(i);
    }
    if (g) rt::send(*g, gui::msg::REFRESH());
}

bool REMOVECORRUPTIONWINDOW::PBSELECT() {
    set_all(2);
    return true;
}
bool REMOVECORRUPTIONWINDOW::PBSELECTALL() {
    set_all(1);
    return true;
}
bool REMOVECORRUPTIONWINDOW::PBINVERTALL() {
    set_all(-1);
    return true;
}
bool REMOVECORRUPTIONWINDOW::PBDESELECTALL() {
    set_all(0);
    return true;
}

bool REMOVECORRUPTIONWINDOW::REMOVECORRUPTION() {
    rt::Ref<REMOVECORRUPTIONWINDOW> keep(this);
    gui::BBROWSER* g = grid_of(*this, names::REMOVECORRUPTIONWINDOW::Ctl::ODCCORRUPTEDDATABROWSER());
    gui::BARRAYSERVER* s = array_server(g);
    // The whole server is handed on below, ticked and unticked rows alike, so only an entirely
    // empty list is caught here.
    if (!s || s->last_rec() == 0) {
        util::ui().info_box(GOMAINWINDOW, "Remove Corruption", "No Corruption to Remove");
    } else if (GOMAINWINDOW.is_object() &&
               rt::is_method(*GOMAINWINDOW.object_value(), names::admin_corruption::msg::REMOVECORRUPTION())) {
        // A main window with a REMOVECORRUPTION method of its own takes the job; otherwise the
        // free function gets the same two arguments.
        rt::send(GOMAINWINDOW, names::admin_corruption::msg::REMOVECORRUPTION(),
                 {g->server_object(), Value(MFILENAME)});
    } else {
        corruption::REMOVECORRUPTION(g->server_object(), Value(MFILENAME));
    }
    // The window closes in all three cases, since its list no longer matches the table after a
    // removal. The test covers a window already destroyed during the call.
    if (alive()) DESTROY({});
    return true;
}

Value REMOVECORRUPTIONWINDOW::KEYUP(gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) && alive()) {
        // Needed for the same reason as in the check window: the object must outlast its own
        // DESTROY.
        rt::Ref<REMOVECORRUPTIONWINDOW> keep(this);
        DESTROY({});
        return Value();
    }
    return ui::TBDATADIALOG::KEYUP(e);
}

const rt::Class& REMOVECORRUPTIONWINDOW::static_class() {
    using W = REMOVECORRUPTIONWINDOW;
    static const rt::Class& c = ui::window_class<W>("REMOVECORRUPTIONWINDOW", ui::TBDATADIALOG::static_class(),
                                                    REMOVECORRUPTIONWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}
