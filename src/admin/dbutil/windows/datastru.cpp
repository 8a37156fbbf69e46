/*
 * Edits a table's structure as rows of an in-memory array server and makes the table from them on
 * OK. INIT sets up the controls and the grid, SHOW fills the server from an open table's entry or
 * starts with one new row, and the grid then works on those rows. KEYDOWN adds and removes rows,
 * while CELLEDIT checks what is typed and fits width and decimals to the type. Until PBOK has
 * turned the rows into a plan and got a file name, no table is touched. Name, type, width and
 * decimals keep the same order in the field declaration, the row indices and the rows that are
 * built.
 */
#include "admin/dbutil/windows/datastru.h"

#include <string>
#include <vector>

#include "admin/dbutil/entry.h"
#include "admin/dbutil/structure.h"
#include "admin/dbutil/windows/datastru.names.h"
#include "admin/dbutil/windows/dbuwindow.h"
#include "admin/dbutil/windows/names.control.h"
#include "admin/dbutil/windows/names.msg.h"
#include "core/arraydecl.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/commondlg.names.h"
#include "platform/gui/grid.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/names.fn.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace DATASTRUWINDOW_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCSTRUCTUREBROWSER",
     &grc::TBBROWSER,
     ControlKind::Custom,
     "",
     {4, 4, 222, 150},
     gui::WS_BORDER,
     "StructureBrowser"},
    {101, "OCCPBCANCEL", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Cancel", {176, 160, 50, 14}, 0, "PBCANCEL"},
    {102, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "OK", {120, 160, 50, 14}, 0, "PBOK"},
};
constexpr ui::WindowDecl kWindow{"DataStruWindow", {0, 0, 230, 178}, "Database Structure", {"MS Sans Serif", 8}, kControls};

// The rows' fields, {name, type, length, decimals, name as stored}, and the
// grid's columns.
constexpr core::ArrayFieldDecl kFields[] = {{"FIELDNAME", "C", 10, 0, "FieldName"},
                                            {"TYPE", "C", 10, 0, "Type"},
                                            {"LEN", "N", 3, 0},
                                            {"DEC", "N", 3, 0, "Dec"}};
static_assert(core::spelt_as_named(kFields));
constexpr ui::ColumnDecl kColumns[] = {{"Field Name", &names::DATASTRUWINDOW::Fld::FIELDNAME, 10},
                                       {"Type", &names::DATASTRUWINDOW::Fld::TYPE, 10},
                                       {"Width", &names::DATASTRUWINDOW::Fld::LEN, 6},
                                       {"Dec", &names::DATASTRUWINDOW::Fld::DEC, 6}};

}  // namespace DATASTRUWINDOW_decl

namespace {

// Positions in a row array, counted from 1. They have to follow the order of kFields and of the
// rows built in SHOW and ONINSERT.
constexpr int kName = 1, kType = 2, kWidth = 3, kDec = 4;

// Finds a column by the field it shows, so callers do not depend on column order. The grid keeps
// ownership, and the result is null when no column shows the field.
gui::BDATACOLUMN* column_of(ui::TBBROWSER& g, rt::Symbol field) {
    for (const auto& c : g.columns())
        if (c->field == field) return c.get();
    return nullptr;
}

// Gives one name for each row, an empty one where a row is no array, so that index i always
// belongs to record i + 1. CELLEDIT relies on this to leave its own row out of the duplicate
// check.
std::vector<std::string> names_of(gui::BARRAYSERVER& s) {
    std::vector<std::string> out;
    for (const Value& r : s.rows().items())
        out.push_back(r.is_array() ? rt::string_or_empty(r.array_value().get(kName)) : std::string());
    return out;
}

}  // namespace

ui::TBBROWSER* DATASTRUWINDOW::grid() {
    Value g = ui::control(*this, names::DATASTRUWINDOW::Ctl::ODCSTRUCTUREBROWSER());
    return g.is_object() ? dynamic_cast<ui::TBBROWSER*>(g.object_value()) : nullptr;
}

// Null until SHOW has created the server, so the methods that use it test for that first.
gui::BARRAYSERVER* DATASTRUWINDOW::rows() {
    return OARRAYSERVER.is_object() ? dynamic_cast<gui::BARRAYSERVER*>(OARRAYSERVER.object_value()) : nullptr;
}

Value DATASTRUWINDOW::INIT(rt::Args a) {
    begin(DATASTRUWINDOW_decl::kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const rt::Symbol& b : {names::DATASTRUWINDOW::Ctl::OCCPBOK(), names::DATASTRUWINDOW::Ctl::OCCPBCANCEL()})
        rt::assign(ui::control(*this, b), gui::msg::FONT(), bold);
    if (ui::TBBROWSER* g = grid()) {
        g->editable = true;
        g->auto_skip = true;
        g->auto_close = false;
    }
    // ACOL holds the column declarations as plain arrays of caption, field name and width, for
    // example {"Width", "LEN", 6}.
    rt::Array c;
    for (const auto& k : DATASTRUWINDOW_decl::kColumns)
        c.add(Value(rt::Array{Value(k.caption), Value(k.field.symbol().name()), Value(int64_t{k.width})}));
    ASTRU = Value(core::array_structure(DATASTRUWINDOW_decl::kFields));
    ACOL = Value(c);
    finish(DATASTRUWINDOW_decl::kWindow, a);
    return Value();
}

Value DATASTRUWINDOW::SHOW(rt::Args a) {
    // PBCANCEL destroys the window while this call is still running, so a reference is held until
    // it returns.
    rt::Ref<DATASTRUWINDOW> keep(this);
    rt::Array data;
    MFILENAME = Value("");
    // Without an entry MFILENAME stays empty and there are no rows, which is how the code below
    // and PBOK recognise a new table.
    if (a[1].is_array() && !a[1].array_value().empty()) {
        MFILENAME = Value(rt::alltrim(rt::string_or_empty(a[1].array_value().get(2))));
        for (const dbutil::FieldPlan& p : dbutil::plan_of(a[1].array_value()))
            data.add(Value(rt::Array{Value(p.name), Value(p.type), Value(int64_t{p.width}), Value(int64_t{p.decimals})}));
    }
    ADATA = Value(data);
    OARRAYSERVER = Value(rt::create(::names::platform_gui::cls::BARRAYSERVER(), {ASTRU, ADATA}));
    ui::TBBROWSER* g = grid();
    if (g && rows()) {
        // The columns are bound to the server just created, so this has to come before column_of
        // can find them and before their width and value list are set.
        ui::use_columns(Value(g), OARRAYSERVER, DATASTRUWINDOW_decl::kColumns);
        g->frozen = 1;
        g->editable = true;
        if (gui::BDATACOLUMN* n = column_of(*g, Fld::FIELDNAME())) n->width = 140;
        if (gui::BDATACOLUMN* t = column_of(*g, Fld::TYPE())) t->value_list = Value(dbutil::type_list());
        g->REFRESH({});
        // A new table opens with the name of its first field in edit.
        if (rt::string_or_empty(MFILENAME).empty()) ONINSERT();
    }
    // The entry has been used up, so just the show state is passed on. The dialog is modal: rows
    // and columns must be ready here, because the call returns after it has closed.
    return ui::TBDIALOGWINDOW::SHOW({a[0]});
}

// Appends a character field of width 10 under a name not yet in the list, moves to it and opens
// its name for editing. False means that no row was added, and KEYDOWN then lets the key go on to
// the base class.
bool DATASTRUWINDOW::ONINSERT() {
    ui::TBBROWSER* g = grid();
    gui::BARRAYSERVER* s = rows();
    if (!g || !s) return false;
    const std::string name = dbutil::new_field_name(names_of(*s));
    // The record count before and after tells whether the server took the row; if it did not, the
    // current row is left alone.
    const int before = s->last_rec();
    s->append(rt::Array{Value(name), Value("C"), Value(int64_t{10}), Value()});
    if (s->last_rec() == before) return false;
    s->go_to(s->last_rec());
    s->notify(9);
    // The grid has to catch up with the server's new position before a cell is opened, or the edit
    // would not be on the new row.
    g->sync();
    g->set_column(1);
    g->begin_edit(2);
    return true;
}

// On an empty list the server is at eof, so nothing is removed and the result is false.
bool DATASTRUWINDOW::ONDELETE() {
    ui::TBBROWSER* g = grid();
    gui::BARRAYSERVER* s = rows();
    if (!g || !s || s->eof()) return false;
    s->remove_current();
    s->notify(9);
    g->sync();
    g->REFRESH({});
    return true;
}

Value DATASTRUWINDOW::KEYDOWN(gui::KEYEVENT* e) {
    ui::TBBROWSER* g = grid();
    gui::BARRAYSERVER* s = rows();
    // While a cell is in edit, Down and Delete belong to the editor and go to the base class
    // untouched.
    if (e && g && s && !g->editing()) {
        // Any named row will do, not just the last one. On a row with a blank name Down keeps its
        // ordinary meaning, so unnamed rows do not pile up.
        if (e->KEYCODE() == gui::VK_DOWN && !s->eof() &&
            !rt::alltrim(rt::string_or_empty(s->field(kName))).empty()) {
            if (ONINSERT()) return Value(0);
        } else if (e->KEYCODE() == gui::VK_DELETE) {
            ONDELETE();
            // Delete counts as handled even when there was no row to remove.
            return Value(0);
        }
    }
    return ui::TBDIALOGWINDOW::KEYDOWN(e);
}

// Answers the grid's edit events, where false refuses the value and true lets it pass. In mode 5 a
// name is checked and a chosen type is applied; in mode 7 the accepted name is written to the row
// in its stored form. Other modes, and events without a usable cell or column, pass unchanged.
Value DATASTRUWINDOW::CELLEDIT(rt::Args a) {
    auto* ev = a[0].is_object() ? dynamic_cast<gui::CELLEDITEVENT*>(a[0].object_value()) : nullptr;
    ui::TBBROWSER* g = grid();
    gui::BARRAYSERVER* s = rows();
    if (!ev || !g || !s || (ev->EDITMODE != 5 && ev->EDITMODE != 7)) return Value(true);
    auto* cell = ev->EDITCELL.is_object() ? dynamic_cast<gui::BCELL*>(ev->EDITCELL.object_value()) : nullptr;
    if (!cell) return Value(true);
    // The event gives a column number, which the grid turns into the column object; the tests
    // below then go by its field rather than its position.
    const Value c = rt::send(*g, names::gui::BBROWSER::Msg::GETOPENCOLUMN(), {Value(int64_t{cell->COLUMN})});
    auto* col = c.is_object() ? dynamic_cast<gui::BDATACOLUMN*>(c.object_value()) : nullptr;
    if (!col) return Value(true);
    if (col->field == Fld::FIELDNAME() && ev->EDITMODE == 7) {
        // The row holds the name as the table will: trimmed, upper case.
        s->set_field(kName, Value(dbutil::field_name_of(rt::string_or_text(ev->VALUE))));
        s->notify(1);
        return Value(true);
    }
    if (ev->EDITMODE != 5) return Value(true);
    if (col->field == Fld::FIELDNAME()) {
        const std::string name = dbutil::field_name_of(rt::string_or_text(ev->VALUE));
        const std::vector<std::string> names = names_of(*s);
        // Record numbers start at 1 and the list at 0, so record 3 is index 2. Passing it keeps a
        // row from being reported as a duplicate of itself.
        const size_t row = static_cast<size_t>(s->recno() - 1);
        if (dbutil::duplicate_name(names, name, row)) {
            util::ui().error_box(GOMAINWINDOW, dbutil::kDuplicateFieldText);
            return Value(false);
        }
        // The check is made on the trimmed, upper-case form, the same one that mode 7 stores and
        // PBOK puts in the plan.
        if (!dbutil::plain_field_name(name)) {
            util::ui().error_box(GOMAINWINDOW, dbutil::kBadFieldNameText);
            return Value(false);
        }
        return Value(true);
    }
    if (col->field == Fld::TYPE()) {
        const std::string chosen = rt::alltrim(rt::string_or_text(ev->VALUE));
        dbutil::TypeSpec spec{};
        // Choosing the same type again changes nothing; otherwise a character field widened to 25
        // would fall back to the type's own width. A type that type_spec does not know leaves the
        // row as it is too.
        if (chosen != rt::alltrim(rt::string_or_empty(s->field(kType))) && dbutil::type_spec(chosen, spec)) {
            s->set_field(kWidth, Value(int64_t{spec.width}));
            s->set_field(kDec, Value(int64_t{spec.decimals}));
            if (gui::BDATACOLUMN* w = column_of(*g, ::names::platform_runtime::fn::LEN()))
                w->editable = spec.width_editable;
            if (gui::BDATACOLUMN* d = column_of(*g, Fld::DEC())) d->editable = spec.decimals_editable;
            s->notify(1);
        }
    }
    return Value(true);
}

// Reads the rows into a plan, asks for the file, creates the table and closes the dialog. A false
// result leaves the dialog open with its rows.
bool DATASTRUWINDOW::PBOK() {
    gui::BARRAYSERVER* s = rows();
    // A cell still in edit is committed first, or the plan would miss what was just typed. If the
    // edit cannot be ended, the dialog stays open.
    if (ui::TBBROWSER* g = grid(); g && g->editing() && !g->end_edit(true)) return false;
    std::vector<dbutil::FieldPlan> plan;
    if (s)
        for (const Value& r : s->rows().items()) {
            if (!r.is_array()) continue;
            const rt::Array row = r.array_value();
            dbutil::FieldPlan p;
            p.name = dbutil::field_name_of(rt::string_or_empty(row.get(kName)));
            p.type = rt::alltrim(rt::string_or_empty(row.get(kType)));
            // Values that are no numbers count as 0. A row from ONINSERT has nil decimals, so
            // {name, "C", 10, nil} gives width 10 and decimals 0.
            p.width = row.get(kWidth).is_number() ? static_cast<long>(row.get(kWidth).as_int()) : 0;
            p.decimals = row.get(kDec).is_number() ? static_cast<long>(row.get(kDec).as_int()) : 0;
            // A name that is no field name never reaches the table: the
            // rows stay for the user to mend.
            if (!dbutil::plain_field_name(p.name)) {
                util::ui().error_box(GOMAINWINDOW, dbutil::kBadFieldNameText);
                return false;
            }
            plan.push_back(std::move(p));
        }
    // An edited table proposes its own file, so accepting the proposal saves over it; a new one
    // starts from the pattern.
    const std::string proposed = rt::string_or_empty(MFILENAME);
    rt::Ref<rt::Object> d = rt::create(::names::platform_gui::cls::SAVEASDIALOG(),
                                       {Value(this), Value(proposed.empty() ? std::string("*.DBF") : proposed)});
    rt::assign(Value(d), names::gui::OPENDIALOG::Msg::INITIALDIRECTORY(), Value(rt::settings().default_dir));
    rt::send(*d, dbf::msg::SETFILTER(), {Value(rt::Array{Value("*.DBF")}), Value(rt::Array{Value("Database Files")})});
    rt::send(*d, gui::msg::SHOW());
    const std::string file =
        rt::alltrim(rt::string_or_empty(rt::access(Value(d), names::KNCONSTCLASS::Msg::FILENAME())));
    // With no file chosen no table is made, and the dialog still closes through PBCANCEL below.
    if (!file.empty()) {
        // A table of the utility saved over is let go while its records
        // are carried over, and opened again with its new fields.
        Value owner = this->owner();
        auto* dbu = owner.is_object() ? dynamic_cast<DBUWINDOW*>(owner.object_value()) : nullptr;
        // True just when the file was among the utility's open tables. A table that was not listed
        // there is therefore not added to the tree afterwards.
        const bool reopen = dbu && dbu->close_table(file);
        try {
            dbutil::create_table(file, plan);
        } catch (rt::Error& e) {
            // The error ends here instead of leaving the method, so a table that was let go above
            // is still opened again.
            rt::handle_error(e);
        }
        if (reopen) {
            const rt::Array entry = dbutil::open_entry(file);
            // An empty entry means that the table did not open, and then no item is added.
            if (!entry.empty()) dbu->add_entry(entry);
        }
    }
    return PBCANCEL();
}

// The common way out for Cancel and for a finished OK.
bool DATASTRUWINDOW::PBCANCEL() {
    DESTROY({});
    return true;
}

const rt::Class& DATASTRUWINDOW::static_class() {
    using W = DATASTRUWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("DATASTRUWINDOW", ui::TBDIALOGWINDOW::static_class(), DATASTRUWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
