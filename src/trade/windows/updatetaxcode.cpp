/*
 * Runs one dialog in two modes over an in-memory array of rows. POSTINIT gets the rows from the
 * trade functions, wraps them in an array server and binds the grid to it; CELLEDIT judges edits
 * and renews the suggestion through GETTAXCODE; PBOK hands the same rows back to trade for the
 * write. LCHECKTAX holds the mode, set in POSTINIT and read by edit handling and OK alike.
 * TAXMSTTBL is opened at the end of POSTINIT, serves the suggestions and is closed by DESTROY.
 */
#include "trade/windows/updatetaxcode.h"

#include <span>
#include <string>
#include <vector>

#include "core/arraydecl.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/grid.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "trade/codesuggest.h"
#include "trade/taxcodeupdate.h"
#include "trade/windows/updatetaxcode.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/words.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace CUPDATETAXCODE_decl {

using gui::ControlKind;

// Rectangles are left, top, width and height. The grid ends at 2 + 211 = 213, above the buttons at
// 217, and they end at 217 + 13 = 230 inside the window's 232.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCTAXBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {2, 2, 451, 211}, 0, "Tax Codes"},
    {101, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Ok", {184, 217, 42, 13}, 0, "Ok"},
    {102, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Cancel", {229, 217, 42, 13}, 0, "Cancel"},
};
// The caption here lasts only until POSTINIT sets the one for the mode.
constexpr ui::WindowDecl kWindow{
    "CUpdateTaxCode", {0, 0, 456, 232}, "Update Tax Codes", {"MS Shell Dlg", 8}, kControls};

// The suggestion row's fields: {name, type, width, decimals}.
constexpr core::ArrayFieldDecl kFields[] = {
    {"SELECTED", "L", 1, 0},  {"TXSEQNO", "C", 7, 0},   {"TAXTYPE", "C", 1, 0},   {"CTAXRT", "C", 1, 0},
    {"TXCSTFLAG", "L", 1, 0}, {"TXFORM", "C", 10, 0},   {"TXFORMRT", "C", 1, 0},  {"NTXCD", "C", 7, 0},
    {"REMARK", "C", 80, 0},   {"TXRATE", "N", 5, 2},    {"TXPOSTAC", "C", 7, 0},  {"TXTAXAC", "C", 7, 0},
    {"TXSCHRG", "N", 8, 5},   {"TXABTRATE", "N", 8, 5}, {"TXABTFLAG", "C", 1, 0}, {"TXMRPFLAG", "L", 1, 0},
    {"TXFLAG", "C", 1, 0},
};

}  // namespace CUPDATETAXCODE_decl

namespace updatetaxcode_cpp {

// The grid's columns over the suggestion row's fields.
struct UtcColumn {
    // The field is held as the address of its name function, which lets the column tables below be
    // constexpr.
    const char* caption;
    rt::NameConstant field;
    int width;
};
using F = ::names::CUPDATETAXCODE::Fld;
// Three columns share the caption "Tax Rate" over different fields (CTAXRT, TXFORMRT, TXRATE), so
// code must tell columns apart by field. The order matters to the tests, which address cells by
// position: 1 is the tick, 4 the slab digit.
constexpr UtcColumn kUpdateColumns[] = {
    {"", &F::SELECTED, 5},          {"Tax Code", &F::TXSEQNO, 10},      {"Tax Type", &F::TAXTYPE, 15},
    {"Tax Rate", &F::CTAXRT, 15},   {"Inter State", &F::TXCSTFLAG, 10}, {"Form Type", &F::TXFORM, 15},
    {"Tax Rate", &F::TXFORMRT, 10}, {"Sug.TaxCode", &F::NTXCD, 10},     {"Tax Rate", &F::TXRATE, 10},
    {"SC Rate", &F::TXSCHRG, 10},   {"Post A/c", &F::TXPOSTAC, 10},     {"Tax A/c", &F::TXTAXAC, 10},
    {"ABT Flag", &F::TXABTFLAG, 5}, {"MRP Flag", &F::TXMRPFLAG, 5},     {"Category", &F::TXFLAG, 5},
    {"Remark", &F::REMARK, 20},
};
constexpr UtcColumn kCleanColumns[] = {
    {"", &F::SELECTED, 5},        {"Tax Code", &F::TXSEQNO, 10},   {"Tax Rate", &F::TXRATE, 10},
    {"SC Rate", &F::TXSCHRG, 12}, {"ABT Rate", &F::TXABTRATE, 12}, {"Post A/c", &F::TXPOSTAC, 15},
    {"Tax A/c", &F::TXTAXAC, 15}, {"ABT Flag", &F::TXABTFLAG, 10}, {"MRP Flag", &F::TXMRPFLAG, 10},
    {"Category", &F::TXFLAG, 10},
};

// The grid's column rows.
std::vector<ui::ColumnDecl> utc_columns(std::span<const UtcColumn> columns) {
    std::vector<ui::ColumnDecl> out;
    for (const UtcColumn& c : columns) out.push_back({c.caption, c.field, c.width});
    return out;
}

// The values each pick-list column stores.
const char* utc_allowed(rt::Symbol field) {
    // Each string is a set of single characters, not a word: "VMRCST" allows V or M but not "VM".
    // Null means the column has no list and CELLEDIT takes what is typed.
    if (field == F::TAXTYPE()) return "VMRCST";
    if (field == F::CTAXRT()) return "01234";
    if (field == F::TXFORM()) return "CWEFABT";
    if (field == F::TXFORMRT()) return "01234";
    return nullptr;
}

// Null when the control is not a TBBROWSER, so callers test the result before use.
ui::TBBROWSER* utc_grid(rt::Object& w) {
    return dynamic_cast<ui::TBBROWSER*>(ui::control(w, ::names::CUPDATETAXCODE::Ctl::ODCTAXBROWSER()).object_value());
}

// Opens or closes a whole column for editing. It does nothing when the grid or an open column over
// the field is missing.
void utc_editable(rt::Object& w, const rt::Symbol& field, bool on) {
    if (ui::TBBROWSER* g = utc_grid(w))
        if (gui::BDATACOLUMN* c = g->open_column(Value(field))) c->editable = on;
}

}  // namespace updatetaxcode_cpp

using namespace updatetaxcode_cpp;

Value CUPDATETAXCODE::INIT(rt::Args a) {
    using namespace CUPDATETAXCODE_decl;
    begin(kWindow, a);
    const Value bold = ui::bold_font();
    for (rt::Symbol b : {::names::CUPDATETAXCODE::Ctl::OCCPBOK(), ::names::CUPDATETAXCODE::Ctl::OCCDESTROY()}) {
        const Value button = ui::control(*this, b);
        rt::assign(button, gui::msg::FONT(), bold);
        const Value label = rt::access(button, gui::msg::HYPERLABEL());
        // The help context can only be set on an existing label, hence the object test for each
        // button.
        if (label.is_object()) rt::assign(label, names::HYPERLABEL::Msg::HELPCONTEXT(), Value("Change"));
    }
    finish(kWindow, a);
    return Value();
}

Value CUPDATETAXCODE::POSTINIT(rt::Args a) {
    // The fourth creation argument is reduced to a plain logical, so anything that does not count
    // as true gives update mode.
    LCHECKTAX = Value(rt::is_true(a[3]));
    const bool clean = rt::is_true(LCHECKTAX);
    rt::Array rows;
    // Update mode deletes before it lists, so GENTAXCODE works on the table that is left. That
    // deletion happens on opening, not on OK, and Cancel does not bring the types back.
    if (clean) {
        set_caption("Clean Tax Master");
        rows = trade::CHECKTAXMAST();
    } else {
        // Tax types that nothing uses go before the grid is shown.
        trade::delete_unused_tax_types();
        set_caption("Update Tax Code");
        rows = trade::GENTAXCODE();
    }
    // Both modes share the one structure in kFields, so the rows of CHECKTAXMAST and GENTAXCODE
    // must both match that layout, including fields a mode has no column for, such as TXABTRATE in
    // update mode.
    const Value server(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(),
                                  {Value(core::array_structure(CUPDATETAXCODE_decl::kFields)), Value(rows)}));
    const Value grid = ui::control(*this, ::names::CUPDATETAXCODE::Ctl::ODCTAXBROWSER());
    ui::use_columns(grid, server, utc_columns(clean ? std::span<const UtcColumn>(kCleanColumns) : kUpdateColumns));
    // The grid is opened for editing as a whole and single columns are then closed. A column left
    // out of the lists below stays editable: in clean mode that is the tick alone, in update mode
    // also type, slab and Inter State among others.
    rt::assign(grid, ::names::gui::BBROWSER::Msg::EDITABLE(), Value(true));
    const rt::Symbol* const clean_fixed[] = {&Fld::TXSEQNO(),   &Fld::TXRATE(),    &Fld::TXSCHRG(),
                                             &Fld::TXABTRATE(), &Fld::TXPOSTAC(),  &Fld::TXTAXAC(),
                                             &Fld::TXABTFLAG(), &Fld::TXMRPFLAG(), &Fld::TXFLAG()};
    // Both lists must have the same length, nine now. The conditional in the loop below yields an
    // array only when both types match; with unequal lengths it would not compile.
    const rt::Symbol* const update_fixed[] = {&Fld::TXSEQNO(),   &Fld::NTXCD(),     &Fld::TXRATE(),
                                              &Fld::TXSCHRG(),   &Fld::TXPOSTAC(),  &Fld::TXTAXAC(),
                                              &Fld::TXABTFLAG(), &Fld::TXMRPFLAG(), &Fld::REMARK()};
    for (const rt::Symbol* field : clean ? clean_fixed : update_fixed) utc_editable(*this, *field, false);
    // The two form columns start closed, as they count only for an inter-state row; CELLEDIT opens
    // them when the tick or the form calls for it.
    if (!clean) {
        utc_editable(*this, Fld::TXFORM(), false);
        utc_editable(*this, Fld::TXFORMRT(), false);
        rt::send(grid, gui::msg::REFRESH());
    }
    // Kept open for the window's life, because each suggestion looks at the tax master. GETTAXCODE
    // answers an empty code while there is no table here.
    TAXMSTTBL = Value(tables::open_checked(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO()));
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value CUPDATETAXCODE::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

// Answers whether the grid may go on with the edit; false keeps the cell open. Mode 5 only judges
// the typed value and writes nothing, while mode 7 updates the dependent fields and the suggested
// code.
Value CUPDATETAXCODE::CELLEDIT(rt::Args a) {
    auto* e = dynamic_cast<gui::CELLEDITEVENT*>(a[0].object_value());
    ui::TBBROWSER* g = utc_grid(*this);
    if (!e || !g || rt::is_true(LCHECKTAX) || (e->EDITMODE != 5 && e->EDITMODE != 7)) return Value(true);
    auto* cell = dynamic_cast<gui::BCELL*>(e->EDITCELL.object_value());
    const auto open = g->open_columns();
    // COLUMN counts from 1 and the vector from 0: column 4 reads open[3], which is CTAXRT in the
    // update layout.
    if (!cell || cell->COLUMN < 1 || cell->COLUMN > static_cast<int>(open.size())) return Value(true);
    const rt::Symbol field = open[static_cast<size_t>(cell->COLUMN - 1)]->field;
    // A pick-list column takes only the values of its list.
    if (e->EDITMODE == 5) {
        const char* allowed = utc_allowed(field);
        // The length test is needed beside the search, since find would also accept an empty
        // string or a run such as "VM". The match is case-sensitive, so "v" is refused.
        const std::string v = rt::trimmed_string(e->VALUE);
        return Value(!allowed || (v.size() == 1 && std::string(allowed).find(v) != std::string::npos));
    }
    // Only these five parts make up the suggestion; an edit elsewhere, such as the tick, leaves
    // the suggested code alone.
    if (field != Fld::TAXTYPE() && field != Fld::CTAXRT() && field != Fld::TXCSTFLAG() && field != Fld::TXFORM() &&
        field != Fld::TXFORMRT())
        return Value(true);
    const Value server = rt::access(Value(g), gui::msg::SERVER());
    auto get = [&](const rt::Symbol& f) { return rt::send(server, dbf::msg::FIELDGET(), {Value(f)}); };
    auto put = [&](const rt::Symbol& f, const Value& v) { rt::send(server, dbf::msg::FIELDPUT(), {Value(f), v}); };
    bool between;
    if (field == Fld::TXCSTFLAG()) {
        between = rt::is_true(e->VALUE);
        // Ticking Inter State on a row with no form fills in "C" and, if the form rate is blank
        // too, "0". A form already on the row is kept.
        if (between) {
            utc_editable(*this, Fld::TXFORM(), true);
            if (rt::trimmed_string(get(Fld::TXFORM())).empty()) {
                put(Fld::TXFORM(), Value("C"));
                if (rt::trimmed_string(get(Fld::TXFORMRT())).empty()) put(Fld::TXFORMRT(), Value("0"));
                utc_editable(*this, Fld::TXFORMRT(), true);
            }
        } else {
            // Unticking closes the form columns but leaves their values on the row; the suggestion
            // learns of the change through the flag.
            utc_editable(*this, Fld::TXFORM(), false);
            utc_editable(*this, Fld::TXFORMRT(), false);
        }
    } else {
        between = rt::is_true(get(Fld::TXCSTFLAG()));
    }
    std::string form;
    if (field == Fld::TXFORM()) {
        form = rt::trimmed_string(e->VALUE);
        // Only form "C" has a form rate, so any other form closes that column.
        if (form == "C") {
            utc_editable(*this, Fld::TXFORMRT(), true);
            if (rt::trimmed_string(get(Fld::TXFORMRT())).empty()) put(Fld::TXFORMRT(), Value("0"));
        } else {
            utc_editable(*this, Fld::TXFORMRT(), false);
        }
    } else {
        form = rt::trimmed_string(get(Fld::TXFORM()));
    }
    // The edited part comes from the event and the others from the row. Changing the slab of a
    // type V row to 2 thus combines "V" from the row with "2" from the event.
    const Value form_rate = field == Fld::TXFORMRT() ? e->VALUE : get(Fld::TXFORMRT());
    const Value type = field == Fld::TAXTYPE() ? e->VALUE : get(Fld::TAXTYPE());
    const Value slab = field == Fld::CTAXRT() ? e->VALUE : get(Fld::CTAXRT());
    put(Fld::NTXCD(), GETTAXCODE({type, slab, Value(between), Value(form), form_rate}));
    // The new code sits in another column than the edited cell, so the grid has to be redrawn to
    // show it.
    rt::send(Value(g), gui::msg::REFRESH());
    return Value(true);
}

Value CUPDATETAXCODE::GETTAXCODE(rt::Args a) {
    ui::TBBROWSER* g = utc_grid(*this);
    auto* taxes = tables::table_of(TAXMSTTBL);
    auto* server =
        g ? dynamic_cast<gui::BARRAYSERVER*>(rt::access(Value(g), gui::msg::SERVER()).object_value()) : nullptr;
    // No table, no array server or no current row gives an empty suggestion instead of an error.
    if (!taxes || !server || server->eof()) return Value("");
    const rt::Array row = server->rows().get(static_cast<size_t>(server->recno())).array_value();
    return Value(trade::suggested_code(*taxes, row, rt::trimmed_string(a[0]), rt::trimmed_string(a[1]),
                                       rt::is_true(a[2]), rt::trimmed_string(a[3]), rt::trimmed_string(a[4])));
}

namespace updatetaxcode_cpp {

// Runs the OK work over the grid's rows with the grid's notifications held.
template <class F>
void utc_over_rows(rt::Object& w, F work) {
    // The work gets the server's own rows, so it sees the ticks and codes the user left there.
    // Without an array server it is not run at all.
    ui::TBBROWSER* g = utc_grid(w);
    const Value server = g ? rt::access(Value(g), gui::msg::SERVER()) : Value();
    auto* s = dynamic_cast<gui::BARRAYSERVER*>(server.object_value());
    if (!s) return;
    rt::send(server, dbf::msg::SUSPENDNOTIFICATION());
    work(s->rows());
    rt::send(server, dbf::msg::RESETNOTIFICATION());
}

}  // namespace updatetaxcode_cpp

Value CUPDATETAXCODE::UPDATETAXCODE(rt::Args) {
    // DESTROY may drop the last outside reference to the window; this one keeps the object alive
    // until the method has returned.
    rt::Ref<CUPDATETAXCODE> keep(this);
    utc_over_rows(*this, [](const rt::Array& rows) { trade::update_tax_codes(rows); });
    DESTROY({});
    return Value(true);
}

Value CUPDATETAXCODE::CLEANTAXMAST(rt::Args) {
    rt::Ref<CUPDATETAXCODE> keep(this);
    utc_over_rows(*this, [](const rt::Array& rows) { trade::clean_tax_master(rows); });
    DESTROY({});
    return Value(true);
}

Value CUPDATETAXCODE::PBOK(rt::Args) { return rt::is_true(LCHECKTAX) ? CLEANTAXMAST({}) : UPDATETAXCODE({}); }

Value CUPDATETAXCODE::DESTROY(rt::Args a) {
    // Runs for Cancel and after OK. Emptying the field means a repeated call finds no table to
    // close.
    if (auto* t = tables::table_of(TAXMSTTBL)) t->CLOSE();
    TAXMSTTBL = Value();
    return ui::TBDATAWINDOW::DESTROY(a);
}

const rt::Class& CUPDATETAXCODE::static_class() {
    using W = CUPDATETAXCODE;
    static const rt::Class& c =
        ui::window_class<W>("CUPDATETAXCODE", ui::TBDATAWINDOW::static_class(), CUPDATETAXCODE_decl::kWindow)
            .declared()
            .build();
    return c;
}
