/*
 * Shows one product's stock at the locations other than a target and turns the quantities typed
 * against it into a transfer. POSTINIT reads the parameters, opens the tables and fills an
 * in-memory list, OARRSERVER, which the grid edits and PBOK later walks. CELLEDIT stands between
 * the two and refuses a quantity above the row's stock. PBOK either writes the collected rows to
 * stock or hands them to the owner, then sets the results the caller reads after SHOW. PBOK,
 * PBCANCEL and a SHOW without a list all end in DESTROY, which closes the tables.
 */
#include "trade/windows/stocktransfer/stocktransferwin.h"

#include <vector>

#include "core/arraydecl.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/held.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/location.names.h"
#include "tables/kn-stock/names.cls.h"
#include "trade/stocktransfer/stocktransfer.h"
#include "trade/windows/names.var.h"
#include "trade/windows/stocktransfer/stocktransferwin.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/grid/browser.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace STOCKTRANSFERWIN_decl {

using gui::ControlKind;
// The three buttons are centred under the grid: they run from 82 to 180 + 46 = 226, which leaves
// 82 of the window's 308 on each side. The grid ends at 4 + 118 = 122, above the buttons' top at
// 128.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCSTOCKTRANSFERBROWSER",
     &grc::TBBROWSER,
     ControlKind::Custom,
     "",
     {4, 4, 300, 118},
     gui::WS_BORDER,
     "StockTransferBrowser"},
    {101, "OCCPBCHANGEONE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Edit", {82, 128, 46, 14}, 0, "&Edit"},
    {102, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::DefPushButton, "&Ok", {131, 128, 46, 14}, 0, "&Ok"},
    {103, "OCCPBCANCEL", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Cancel", {180, 128, 46, 14}, 0, "&Cancel"},
};
constexpr ui::WindowDecl kWindow{
    "StockTransferWin", {0, 0, 308, 148}, "Stock Location Transfer", {"MS Shell Dlg", 8}, kControls};

// The rows of the transfer grid: a location's stock of the batch and the
// quantity the clerk moves from it; the batch number as wide as the
// settings make it.
constexpr core::ArrayFieldDecl kFields[] = {
    {"LCLOCNAME", "C", 50, 0}, {"LCBHNO", "C", 10, 0},    {"CURQTY", "N", 10, 2},    {"TRNQTY", "N", 10, 2},
    {"LCPDCODE", "C", 12, 0},  {"LCBHMRP", "N", 10, 2},   {"LCLOCCODE", "C", 2, 0},  {"LCBBOXSIZE", "N", 5, 0},
};

}  // namespace STOCKTRANSFERWIN_decl

namespace stocktransferwin_cpp {

// Position, counted from one, of TRNQTY in the column list that POSTINIT builds. PBCHANGEONE and
// CELLEDIT rely on it, so moving a column there means changing this number too.
constexpr int kTransferColumn = 4;

// Describes one grid column in the order the grid takes it. In POSTINIT the text columns pass
// alignment 1 and the number columns 2, and a width of 0 hides the column.
rt::Array stw_column(const char* caption, const rt::Symbol& field, int width, int align) {
    return rt::Array{Value(caption), Value(field), Value(width), Value(align)};
}

// Gives null when the control is not a TBBROWSER, so callers test the result before using it.
ui::TBBROWSER* stw_grid(rt::Object& w) {
    return dynamic_cast<ui::TBBROWSER*>(
        ui::control(w, ::names::STOCKTRANSFERWIN::Ctl::ODCSTOCKTRANSFERBROWSER()).object_value());
}

bool stw_multi_godown() { return tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIGODOWN()); }

}  // namespace stocktransferwin_cpp

using namespace stocktransferwin_cpp;

Value STOCKTRANSFERWIN::INIT(rt::Args a) {
    using namespace STOCKTRANSFERWIN_decl;
    // The controls have to exist before the loop below can look them up and set their font.
    begin(kWindow, a);
    const Value bold = ui::bold_font();
    for (rt::Symbol b : {::names::STOCKTRANSFERWIN::Ctl::OCCPBCHANGEONE(), ::names::STOCKTRANSFERWIN::Ctl::OCCPBOK(),
                         ::names::STOCKTRANSFERWIN::Ctl::OCCPBCANCEL()})
        rt::assign(ui::control(*this, b), gui::msg::FONT(), bold);
    finish(kWindow, a);
    return Value();
}

// Parameters are read by position from one, so the caller's order is fixed. Both tables are opened
// before the check for stock per location; a dialog that is never shown therefore still holds them
// until DESTROY runs.
Value STOCKTRANSFERWIN::POSTINIT(rt::Args a) {
    const rt::Array params = a[3].is_array() ? a[3].array_value() : rt::Array();
    MPDCODE = rt::string_or_empty(params.get(1));
    MBHNO = rt::string_or_empty(params.get(2));
    MLOCATION = rt::string_or_empty(params.get(3));
    MSERIES = rt::string_or_empty(params.get(4));
    MSEQNO = tables::num(params.get(5));
    MDATE = params.get(6);
    MCONVFACTOR = tables::num(params.get(7));
    MOWNER = params.get(8);
    LONLYSHOW = rt::is_true(params.get(9));
    LAUTOTRANSFERUPDATE = rt::is_true(params.get(10));

    OSTOCKLOCATION =
        Value(tables::open_checked(names::tables_kn_stock::cls::STKLOC(), names::STKLOC::Tag::STK_PD(), true));
    rt::Ref<DBFSERVER> products =
        tables::open_checked(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), true);
    OPRODUCT = Value(products);
    MPDNAME.clear();
    // A product that is not found leaves the name empty, and the caption then shows the code
    // followed by a bare hyphen.
    if (products && products->used() && products->seek(Value(MPDCODE), false))
        MPDNAME = rt::string_or_empty(products->get(names::PRODUCT::Fld::PDNAME()));
    // Without stock per location there is nothing to list: the dialog is not shown.
    if (!stw_multi_godown()) return Value();

    const int bw = tables::bhno_width();
    using F = ::names::STOCKTRANSFERWIN::Fld;
    // Replaces the declared width of 10 for the batch number with the configured one; the other
    // fields keep their declared sizes.
    const rt::Array structure = core::array_structure(STOCKTRANSFERWIN_decl::kFields, {{F::LCBHNO(), bw}});
    // Quantities typed in the grid live only in this server until PBOK reads them, which is why
    // closing the dialog any other way changes no stock.
    OARRSERVER = Value(
        rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(),
                   {Value(structure), Value(trade::stocktransfer::GETSTOCKARRAY(MPDCODE, Value(MBHNO), MLOCATION))}));
    // The only-show mode swaps the transfer column for the MRP by giving one of them width 0.
    // Hidden columns stay in the list, so the positions do not shift and TRNQTY remains the
    // fourth.
    const rt::Array columns{
        Value(stw_column("Location", F::LCLOCNAME(), 13, 1)),
        Value(stw_column("Batch", F::LCBHNO(), 13, 1)),
        Value(stw_column("CurQty", F::CURQTY(), 13, 2)),
        Value(stw_column(LONLYSHOW ? "" : "TranferQty", F::TRNQTY(),
                         LONLYSHOW ? 0 : 13, 2)),
        Value(stw_column("", F::LCPDCODE(), 0, 1)),
        Value(stw_column(LONLYSHOW ? "MRP" : "", F::LCBHMRP(), LONLYSHOW ? 13 : 0, 2)),
        Value(stw_column("", F::LCLOCCODE(), 0, 1)),
        Value(stw_column("", F::LCBBOXSIZE(), 0, 2)),
    };
    const Value grid = ui::control(*this, ::names::STOCKTRANSFERWIN::Ctl::ODCSTOCKTRANSFERBROWSER());
    rt::send(grid, names::ui::TBBROWSER::Msg::USEWITHFS(), {OARRSERVER, Value(), Value(), Value(), Value(columns)});
    if (ui::TBBROWSER* g = stw_grid(*this)) {
        // Editing is switched on for the grid as a whole, then off for each column, then on again
        // for the transfer quantity alone, and not even there in the only-show mode.
        g->editable = true;
        for (const auto& c : g->columns()) c->editable = false;
        if (gui::BDATACOLUMN* c = g->open_column(Value(F::TRNQTY())))
            c->editable = !LONLYSHOW;
    }
    rt::send(grid, gui::msg::REFRESH());
    return ui::TBDATADIALOG::POSTINIT(a);
}

// Sets captions, buttons and focus before the base class runs the dialog. The reference held here
// keeps the object alive until the method returns, even if closing drops the others.
Value STOCKTRANSFERWIN::SHOW(rt::Args a) {
    rt::Ref<STOCKTRANSFERWIN> keep(this);
    // No list was built without stock per location.
    if (!OARRSERVER.is_object()) {
        // A caller may call SHOW without looking at OARRSERVER first: the window then closes
        // itself and releases the tables POSTINIT opened.
        DESTROY({});
        return Value();
    }
    const Value edit = ui::control(*this, ::names::STOCKTRANSFERWIN::Ctl::OCCPBCHANGEONE());
    const Value ok = ui::control(*this, ::names::STOCKTRANSFERWIN::Ctl::OCCPBOK());
    const Value cancel = ui::control(*this, ::names::STOCKTRANSFERWIN::Ctl::OCCPBCANCEL());
    const std::string product = rt::alltrim(MPDCODE) + "-" + rt::alltrim(MPDNAME);
    // With Edit and Ok hidden, the remaining button becomes the way out, so it takes the focus and
    // reads Exit, as there is nothing to cancel.
    if (LONLYSHOW) {
        rt::send(edit, gui::msg::HIDE());
        rt::send(ok, gui::msg::HIDE());
        rt::assign(cancel, gui::msg::CAPTION(), Value("E&xit"));
        set_caption("Stock Location Detail of Product " + product);
        rt::send(cancel, gui::msg::SETFOCUS());
    } else {
        rt::send(edit, gui::msg::SHOW());
        rt::send(ok, gui::msg::SHOW());
        rt::assign(cancel, gui::msg::CAPTION(), Value("&Cancel"));
        set_caption("Stock Location Transfer Detail of Product " + product);
        rt::send(edit, gui::msg::SETFOCUS());
    }
    return ui::TBDATADIALOG::SHOW(a);
}

// Opens the transfer cell of the current row, whichever column the cursor was in. The column is
// set first because the edit begins at the grid's current cell.
Value STOCKTRANSFERWIN::PBCHANGEONE() {
    ui::TBBROWSER* g = stw_grid(*this);
    if (!g || !g->enabled()) return Value();
    g->set_column(kTransferColumn);
    rt::send(Value(g), gui::msg::SETFOCUS());
    g->begin_edit(2);
    return Value(true);
}

// Answers the grid's edit events: true or false decides, and an empty value leaves the event to
// its normal course. An event without a cell counts as column 0, which never matches the transfer
// column.
Value STOCKTRANSFERWIN::CELLEDIT(rt::Args a) {
    auto* e = a[0].is_object() ? dynamic_cast<gui::CELLEDITEVENT*>(a[0].object_value()) : nullptr;
    if (!e) return Value();
    auto* cell = e->EDITCELL.is_object() ? dynamic_cast<gui::BCELL*>(e->EDITCELL.object_value()) : nullptr;
    const int column = cell ? cell->COLUMN : 0;
    if (e->EDITMODE == 1 || e->EDITMODE == 2) return Value(column == kTransferColumn);
    if (e->EDITMODE == 5 && column == kTransferColumn) {
        // No more than the location holds.
        const double typed =
            e->VALUE.is_number() ? e->VALUE.number_value() : tables::num(rt::val(rt::string_or_empty(e->VALUE)));
        // Both figures are in the list's own unit, so boxes are compared with boxes. With 12 held,
        // 13 is refused and 7 or 12 passes; a row standing at -2 refuses 1 as well.
        const double held =
            tables::num(rt::send(OARRSERVER, dbf::msg::FIELDGET(), {Value(::names::STOCKTRANSFERWIN::Fld::CURQTY())}));
        if (held < typed) return Value(false);
    }
    return Value();
}

// Walks every row of the list, not just the current one, and takes those with a quantity above
// zero. The write comes after the walk, so that all rows go into a single call.
Value STOCKTRANSFERWIN::PBOK() {
    rt::Ref<STOCKTRANSFERWIN> keep(this);
    auto* rows = dynamic_cast<gui::BARRAYSERVER*>(OARRSERVER.object_value());
    std::vector<trade::stocktransfer::TransferLine> lines;
    if (rows) {
        // Reads from the row the server stands on, so each value must be fetched before the skip
        // at the end of the loop.
        auto get = [&](const rt::Symbol& f) { return rt::send(OARRSERVER, dbf::msg::FIELDGET(), {Value(f)}); };
        rows->go_top();
        while (!rows->eof()) {
            const double qty = tables::num(get(::names::STOCKTRANSFERWIN::Fld::TRNQTY()));
            if (qty > 0) {
                // For a box size of 10, a typed 2 becomes 2 * 10 = 20 units; for a size of 0 or 1
                // the quantity is already in units.
                const double box = tables::num(get(::names::STOCKTRANSFERWIN::Fld::LCBBOXSIZE()));
                if (LAUTOTRANSFERUPDATE) {
                    // The list counts boxes; the stock is kept in units.
                    lines.push_back({rt::string_or_empty(get(::names::STOCKTRANSFERWIN::Fld::LCPDCODE())), true,
                                     rt::string_or_empty(get(::names::STOCKTRANSFERWIN::Fld::LCLOCCODE())),
                                     get(::names::STOCKTRANSFERWIN::Fld::LCBHNO()), tables::num(get(::names::STOCKTRANSFERWIN::Fld::LCBHMRP())),
                                     box, box > 1 ? qty * box : qty});
                } else if (MOWNER.is_object()) {
                    // The array is shared with the owner, so adding here changes the owner's own
                    // list. The quantity goes over as typed, with box size and conversion factor
                    // beside it. The owner reads the ten values by position: the fourth is the
                    // location the stock leaves, the seventh the quantity.
                    Value list = rt::access(MOWNER, names::trade_windows::var::AUTOLCBHARRAY());
                    if (list.is_array())
                        list.array_value().add(
                            Value(rt::Array{Value(MSERIES), Value(MSEQNO), MDATE, get(::names::STOCKTRANSFERWIN::Fld::LCLOCCODE()),
                                            get(::names::STOCKTRANSFERWIN::Fld::LCPDCODE()), get(::names::STOCKTRANSFERWIN::Fld::LCBHNO()),
                                            Value(qty), get(::names::STOCKTRANSFERWIN::Fld::LCBHMRP()),
                                            get(::names::STOCKTRANSFERWIN::Fld::LCBBOXSIZE()), Value(MCONVFACTOR)}));
                }
            }
            rows->skip(1);
        }
    }
    // Pressing OK with no quantity entered writes no transfer but still closes the dialog and
    // reports the target's stock.
    if (LAUTOTRANSFERUPDATE && !lines.empty()) {
        const trade::stocktransfer::TransferResult r =
            trade::stocktransfer::write_transfer(MLOCATION, lines, "Generate From Transaction");
        if (!r.written) util::ui().warning_box(Value(this), "Stock Location Transfer", r.error);
    }
    const bool all_batches = tables::sys_flag(names::SYSCONSTCLASS::Msg::AUTOBATCHSEL());
    // Read after the write so that it includes what has just arrived: 40 at the target and 7 moved
    // give 47.
    MPDCURQTY = trade::stocktransfer::location_stock(MLOCATION, MPDCODE, Value(MBHNO), all_batches);
    // With automatic batch selection the wanted quantity is cut to what the target now holds: 60
    // wanted against 47 gives 47.
    if (all_batches && TRNQTY > MPDCURQTY) TRNQTY = MPDCURQTY;
    LCANCEL = false;
    DESTROY({});
    return Value(true);
}

// Leaves MPDCURQTY and TRNQTY as they were; the caller tells this ending from OK by LCANCEL.
Value STOCKTRANSFERWIN::PBCANCEL() {
    rt::Ref<STOCKTRANSFERWIN> keep(this);
    LCANCEL = true;
    DESTROY({});
    return Value(true);
}

// May run twice, once from a button and once from the caller, so the closing of the held tables
// has to bear repetition.
Value STOCKTRANSFERWIN::DESTROY(rt::Args a) {
    tables::close_held(OPRODUCT);
    tables::close_held(OSTOCKLOCATION);
    return ui::TBDATADIALOG::DESTROY(a);
}

// The class is built on the first call and the same one is returned afterwards.
const rt::Class& STOCKTRANSFERWIN::static_class() {
    using W = STOCKTRANSFERWIN;
    static const rt::Class& c =
        ui::window_class<W>("STOCKTRANSFERWIN", ui::TBDATADIALOG::static_class(), STOCKTRANSFERWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}
