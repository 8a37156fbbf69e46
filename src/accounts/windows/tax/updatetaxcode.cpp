/*
 * Shows the tax codes to be replaced in a grid and passes the rows to accounts::change_tax_codes
 * on Ok. POSTINIT gathers the rows into ATAXARRAY and creates the grid's server over it; the
 * marking buttons then write into element 1 of a row and refresh the grid. Nothing is rewritten
 * until CHANGETAXCODEINTRN runs, so Exit and Esc merely drop the marks. OTAXTYPE is the window's
 * own open tax type table, held from POSTINIT until the change starts or the window is destroyed.
 */
#include "accounts/windows/tax/updatetaxcode.h"

#include <string>
#include <vector>

#include "accounts/tax/taxcodes.h"
#include "accounts/windows/tax/updatetaxcode.names.h"
#include "admin/names.msg.h"
#include "core/arraydecl.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/grid.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "trade/names.fn.h"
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

namespace UPDATETAXCODE_decl {

using gui::ControlKind;

// A button's name is OCC followed by the method of this class that answers it: OCCPBOK goes with
// PBOK. Rename the two together.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCTAXBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {2, 1, 504, 243}, 0, "Tax Codes"},
    {101, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {338, 252, 34, 15}, 0, "Cancel"},
    {102, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {296, 252, 36, 15}, 0, "ok"},
    {103,
     "OCCPBDESELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Deselect All",
     {244, 252, 51, 15},
     0,
     "Deselect All"},
    {104,
     "OCCPBINVERTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Invert All",
     {196, 252, 47, 15},
     0,
     "Invert All"},
    {105,
     "OCCPBSELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Select &All",
     {149, 252, 47, 15},
     0,
     "Select All"},
    {106, "OCCPBSELECT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Select", {112, 252, 35, 15}, 0, "Select"},
};
// The grid ends at 1 + 243 = 244 and the buttons stand in one row from 252 to 267, inside the
// height of 276.
constexpr ui::WindowDecl kWindow{"UpdateTaxCode", {0, 0, 512, 276}, "Update Tax Codes", {"MS Shell Dlg", 8}, kControls};

// The rows of the tax codes' array: {name, type, width, decimals}.
constexpr core::ArrayFieldDecl kFields[] = {
    {"SELECTED", "L", 1, 0},  {"TXSEQNO", "C", 7, 0},    {"TXTYPE", "C", 1, 0}, {"TXRATEW", "C", 1, 0},
    {"TXCSTFLAG", "L", 1, 0}, {"TXFORMTYPE", "C", 1, 0}, {"TXRATE", "C", 1, 0}, {"TXABTRATE", "N", 5, 2},
    {"TXRSTRATE", "N", 5, 2}, {"NTXSEQNO", "C", 7, 0},   {"TXFLAG", "C", 1, 0}, {"TXMRPFLAG", "L", 1, 0},
    {"REMARK", "C", 80, 0},
};

}  // namespace UPDATETAXCODE_decl

namespace updatetaxcode_win_cpp {

// The grid's columns, their fields the array's own.
const std::vector<ui::ColumnDecl>& columns() {
    using F = ::names::UPDATETAXCODE::Fld;
    // Built on the first call and kept, so the reference handed out stays valid. Two columns are
    // captioned "Tax Rate", one over TXRATEW and one over TXRSTRATE: tell them apart by field, not
    // by caption.
    static const std::vector<ui::ColumnDecl> c{
        {"", &F::SELECTED, 5},
        {"Tax Code", &F::TXSEQNO, 10},
        {"Tax Type", &F::TXTYPE, 15},
        {"Tax Rate", &F::TXRATEW, 15},
        {"Inter State", &F::TXCSTFLAG, 4},
        {"Form Type", &F::TXFORMTYPE, 15},
        {"Rate", &F::TXRATE, 5},
        {"I.C.Rate", &F::TXABTRATE, 8},
        {"Tax Rate", &F::TXRSTRATE, 10},
        {"Sug.TaxCode", &F::NTXSEQNO, 10},
        {"Category", &F::TXFLAG, 5},
        {"MRP Flag", &F::TXMRPFLAG, 5},
        {"Remark", &F::REMARK, 20},
    };
    return c;
}

Value grid_of(rt::Object& w) { return ui::control(w, ::names::UPDATETAXCODE::Ctl::ODCTAXBROWSER()); }

// Calls a function by name if one is registered and otherwise does nothing, so the window also
// opens in a program without it. The result is dropped.
void call_if_there(rt::Symbol fn) {
    if (rt::is_function(fn)) rt::call_function(fn, {});
}

// Every row's mark through `turn`, then the grid shows them.
template <class F>
void marks(UPDATETAXCODE& w, F turn) {
    // With no array there is nothing to mark, and the grid is not refreshed either.
    if (!w.ATAXARRAY.is_array()) return;
    // Rows count from 1 in the order of kFields, so element 1 is SELECTED. The turn function gets
    // the present mark and returns the new one, which lets one loop select, deselect and invert.
    for (const Value& row : w.ATAXARRAY.array_value())
        if (row.is_array()) row.array_value().at(1) = Value(turn(rt::is_true(row.array_value().get(1))));
    rt::send(grid_of(w), gui::msg::REFRESH());
}

}  // namespace updatetaxcode_win_cpp

using namespace updatetaxcode_win_cpp;

// The buttons get their bold font between begin and finish, each looked up by its control name.
Value UPDATETAXCODE::INIT(rt::Args a) {
    using namespace UPDATETAXCODE_decl;
    begin(kWindow, a);
    const Value bold = ui::bold_font();
    for (rt::Symbol b : {::names::UPDATETAXCODE::Ctl::OCCPBEXIT(), ::names::UPDATETAXCODE::Ctl::OCCPBOK(),
                         ::names::UPDATETAXCODE::Ctl::OCCPBDESELECTALL(), ::names::UPDATETAXCODE::Ctl::OCCPBINVERTALL(),
                         ::names::UPDATETAXCODE::Ctl::OCCPBSELECTALL(), ::names::UPDATETAXCODE::Ctl::OCCPBSELECT()})
        rt::assign(ui::control(*this, b), gui::msg::FONT(), bold);
    finish(kWindow, a);
    return Value();
}

// The order matters: the clean-up runs before GETTAXARRAY, so that tax types it deletes are not
// listed, and the table and the rows are ready before the base class's POSTINIT.
Value UPDATETAXCODE::POSTINIT(rt::Args a) {
    call_if_there(names::admin::msg::RESKNCONST());
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::CLEANTAX())) {
        accounts::TAXCLEANUP();
        // Cleared and then saved, so the clean-up does not run again the next time the window
        // opens.
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::CLEANTAX(), Value(false));
        call_if_there(names::trade::fn::SAVEKNCONST());
    }
    OTAXTYPE = Value(tables::open_checked(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO()));
    ATAXARRAY = Value(accounts::GETTAXARRAY());
    // The server takes its structure from kFields and its rows from ATAXARRAY, so GETTAXARRAY must
    // fill a row in the order of kFields. A field added to one needs its place in the other.
    const Value server(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(),
                                  {Value(core::array_structure(UPDATETAXCODE_decl::kFields)), ATAXARRAY}));
    const Value grid = grid_of(*this);
    ui::use_columns(grid, server, columns());
    // The whole grid is made editable first, then four columns are locked again: the present code,
    // TXRSTRATE, the suggested code and the remark. Columns not named in that loop stay open to
    // editing.
    rt::assign(grid, ::names::gui::BBROWSER::Msg::EDITABLE(), Value(true));
    if (auto* g = dynamic_cast<ui::TBBROWSER*>(grid.object_value()))
        for (const rt::Symbol* field : {&Fld::TXSEQNO(), &Fld::TXRSTRATE(), &Fld::NTXSEQNO(), &Fld::REMARK()})
            if (gui::BDATACOLUMN* c = g->open_column(Value(*field))) c->editable = false;
    rt::send(grid, gui::msg::REFRESH());
    return ui::TBDATAWINDOW::POSTINIT(a);
}

// Centred before it is shown, so the window does not appear in one place and then jump to another.
Value UPDATETAXCODE::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

// Turns the mark of the grid's current row. The server's record number serves as the index into
// ATAXARRAY: on record 2 the second row is turned. This holds while the server keeps the array's
// order.
Value UPDATETAXCODE::PBSELECT(rt::Args) {
    const Value grid = grid_of(*this);
    const Value server = rt::access(grid, gui::msg::SERVER());
    if (!server.is_object() || tables::num(rt::access(server, dbf::msg::RECCOUNT())) < 1) return Value(true);
    const auto n = static_cast<size_t>(tables::num(rt::access(server, dbf::msg::RECNO())));
    // Record numbers and the array both count from 1, so 0 and anything past the array's size is
    // left alone; at(n) below relies on it.
    if (n == 0 || !ATAXARRAY.is_array() || n > ATAXARRAY.array_value().size()) return Value(true);
    Value& row = ATAXARRAY.array_value().at(n);
    if (row.is_array()) row.array_value().at(1) = Value(!rt::is_true(row.array_value().get(1)));
    rt::send(grid, gui::msg::REFRESH());
    return Value(true);
}

Value UPDATETAXCODE::CELLDOUBLECLICK(rt::Args) { return PBSELECT({}); }

Value UPDATETAXCODE::PBSELECTALL(rt::Args) {
    marks(*this, [](bool) { return true; });
    return Value(true);
}

Value UPDATETAXCODE::PBDESELECTALL(rt::Args) {
    marks(*this, [](bool) { return false; });
    return Value(true);
}

// Turns each mark by itself: with the first of three rows marked, the other two end up marked
// instead.
Value UPDATETAXCODE::PBINVERTALL(rt::Args) {
    marks(*this, [](bool on) { return !on; });
    return Value(true);
}

Value UPDATETAXCODE::PBOK(rt::Args) { return CHANGETAXCODEINTRN({}); }

Value UPDATETAXCODE::PBEXIT(rt::Args) {
    DESTROY({});
    return Value(false);
}

Value UPDATETAXCODE::KEYUP(gui::KEYEVENT* e) {
    ui::TBDATAWINDOW::KEYDOWN(e);
    if (!e || e->KEYCODE() != gui::VK_ESCAPE) return Value();
    const gui::Model& m = gui::model();
    // Esc closes the window when pressed alone. With Shift, Ctrl or Alt held it does nothing here,
    // so those combinations do not lose the user's marks.
    if (!m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) && !m.key_down(gui::VK_MENU)) DESTROY({});
    return Value();
}

// The table goes before the window does. OTAXTYPE is emptied as well, so a second call finds no
// table to close.
Value UPDATETAXCODE::DESTROY(rt::Args a) {
    if (auto* t = tables::table_of(OTAXTYPE)) t->CLOSE();
    OTAXTYPE = Value();
    return ui::TBDATAWINDOW::DESTROY(a);
}

// Does the work of Ok: names the change in a caption, closes the window's table, runs the change
// under a progress box and closes the window.
Value UPDATETAXCODE::CHANGETAXCODEINTRN(rt::Args) {
    // DESTROY may give up the last outside reference to the window; this one keeps the object
    // until the method returns.
    rt::Ref<UPDATETAXCODE> keep(this);
    // Without an array the change simply gets an empty list.
    const rt::Array rows = ATAXARRAY.is_array() ? ATAXARRAY.array_value() : rt::Array();
    // The caption names just the first marked row, with its present code from element 2 and its
    // suggested code from element 10. If X and Y 2 are both marked, it speaks of X. With no row
    // marked it stays as it is here.
    std::string caption = "Changeing Tax Type";
    for (const Value& row : rows)
        if (row.is_array() && rt::is_true(row.array_value().get(1))) {
            caption = "Changeing Tax Type " + rt::string_or_empty(row.array_value().get(2)) + " To " +
                      rt::string_or_empty(row.array_value().get(10));
            break;
        }
    // The window's own copy of the tax types is closed while they change.
    if (auto* t = tables::table_of(OTAXTYPE)) t->CLOSE();
    // All rows are passed on, marked or not: the mark in element 1 travels with them and decides
    // which codes change. The window is closed afterwards, once the progress box is done.
    core::ui().run_progress(GOMAINWINDOW, caption, false,
                            [&](util::Progress& progress) { accounts::change_tax_codes(rows, &progress); });
    DESTROY({});
    return Value(true);
}

const rt::Class& UPDATETAXCODE::static_class() {
    using W = UPDATETAXCODE;
    static const rt::Class& c =
        ui::window_class<W>("UPDATETAXCODE", ui::TBDATAWINDOW::static_class(), UPDATETAXCODE_decl::kWindow)
            .declared()
            .build();
    return c;
}
