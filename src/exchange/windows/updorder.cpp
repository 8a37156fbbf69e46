/*
 * Shows pending orders in one grid, the UPCs matching the current order row in a second, and the
 * offers for the current UPC in a third, then writes the selected rows to an order file. Data runs
 * downwards: the order row fills the UPC list, the UPC list fills the price list, and
 * double-clicking an offer writes its supplier, UPC and price back into the order row. The rows in
 * AOMBRELARRAY are the shared state: the order server is built on them, the buttons tick them and
 * the upload reads them. POSTINIT must therefore load the rows before it creates the servers, and
 * fill the UPC list before the price list.
 */
#include "exchange/windows/updorder.h"

#include <cmath>
#include <ctime>
#include <optional>

#include "core/context.h"
#include "core/fieldtypes.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "exchange/online/companion.h"
#include "exchange/online/lastpurchase.h"
#include "exchange/online/names.msg.h"
#include "exchange/online/orderlist.h"
#include "exchange/online/orders.h"
#include "exchange/online/pricelist.h"
#include "exchange/online/upload.h"
#include "exchange/windows/names.cls.h"
#include "exchange/windows/onlineservers.names.h"
#include "exchange/windows/updorder.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/party.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/held.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/discount.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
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

namespace UPDORDER_decl {

using gui::ControlKind;
// Adds only the border style and has no say in visibility: ODCMREFID carries it too, yet INIT
// hides that edit.
constexpr uint32_t kShown = gui::WS_BORDER;

// Each rectangle is left, top, width, height. The order grid starts at 7 and is 188 high, so the
// two lower grids start at 7 + 188 = 195. The UPC grid ends at 4 + 132 = 136, which leaves a gap
// of 4 before the price grid at 140. A change to one size has to be carried through to its
// neighbours by hand.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCPRODUCTLISTBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 7, 576, 188}, kShown, "Order List"},
    {101, "ODCUPCBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 195, 132, 74}, kShown, "UPC List"},
    {102, "ODCPRICEBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {140, 195, 440, 74}, kShown, "Price List"},
    {103, "ODCLASTRECDETGROP", &uic::TBGROUPBOX, ControlKind::GroupBox, "Last Purchase From :", {4, 269, 432, 37}},
    {104, "ODCSC_LRDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Date", {8, 285, 20, 10}},
    {105, "ODCMLRDATE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {30, 283, 52, 12}, kShown, "Date"},
    {106, "ODCSC_LRSUPPLIER", &uic::TBFIXEDTEXT, ControlKind::Text, "Rate", {88, 285, 20, 10}},
    {107, "ODCMLRSUPRATE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {110, 283, 52, 12}, kShown, "Rate"},
    {108, "ODCSC_LRTOTQTY", &uic::TBFIXEDTEXT, ControlKind::Text, "Qty", {168, 285, 16, 10}},
    {109, "ODCMLRTOTQTY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {186, 283, 38, 12}, kShown, "Qty"},
    {110, "ODCSC_LRDISCRT", &uic::TBFIXEDTEXT, ControlKind::Text, "Disc. %", {230, 285, 32, 10}},
    {111, "ODCMLRDISCRT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {264, 283, 32, 12}, kShown, "Disc. %"},
    {112, "ODCSC_LRSCHEME", &uic::TBFIXEDTEXT, ControlKind::Text, "Scheme", {302, 285, 32, 10}},
    {113, "ODCMLRBASEQTY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {336, 283, 44, 12}, kShown, "Scheme"},
    {114, "ODCMLRFREEQTY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {384, 283, 44, 12}, kShown, "Scheme Free"},
    {115,
     "OCCPBUPLOADORDER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Upload Order",
     {440, 269, 88, 37},
     0,
     "Upload Order"},
    {116,
     "OCCPBSUPPLIERLIST",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Select Supplier",
     {100, 310, 62, 14},
     0,
     "Select Supplier"},
    {117, "OCCPBSELECT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Select", {164, 310, 36, 14}, 0, "Select"},
    {118,
     "OCCPBSELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Select &All",
     {202, 310, 40, 14},
     0,
     "Select All"},
    {119,
     "OCCPBINVERTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Invert All",
     {244, 310, 40, 14},
     0,
     "Invert All"},
    {120,
     "OCCPBDESELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Deselect All",
     {286, 310, 48, 14},
     0,
     "Deselect All"},
    {121, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {336, 310, 32, 14}, 0, "Exit"},
    {122, "ODCMREFID", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {464, 310, 32, 14}, kShown, "Reference"},
};
// The lowest controls end at 310 + 14 = 324 and the order grid ends at 4 + 576 = 580, so the size
// of 584 by 326 leaves a small margin on both sides.
constexpr ui::WindowDecl kWindow{"UpdOrder", {0, 0, 584, 326}, "Upload Order ", {"MS Shell Dlg", 8}, kControls};

// The panel's edits and their field specs.
struct PanelEdit {
    // Both members are name constants that are called to get their symbol, so the table itself can
    // be constexpr while the symbols are fetched when INIT runs.
    rt::NameConstant member;
    rt::NameConstant spec;
};
// These are the same six edits that show_panel writes. An edit added to the panel needs an entry
// here to get its field spec and be disabled, and a line in show_panel to get its value.
constexpr PanelEdit kPanel[] = {
    {&names::exchange_windows::UPDORDER::Ctl::ODCMLRDATE, &names::platform_dbf::cls::DATEFS},
    {&names::exchange_windows::UPDORDER::Ctl::ODCMLRSUPRATE, &names::core::cls::NUMERIC13_2},
    {&names::exchange_windows::UPDORDER::Ctl::ODCMLRTOTQTY, &names::core::cls::NUMERIC7},
    {&names::exchange_windows::UPDORDER::Ctl::ODCMLRDISCRT, &names::core::cls::NUMERIC5_2},
    {&names::exchange_windows::UPDORDER::Ctl::ODCMLRBASEQTY, &names::core::cls::NUMERIC7_2},
    {&names::exchange_windows::UPDORDER::Ctl::ODCMLRFREEQTY, &names::core::cls::NUMERIC7_2}};

}  // namespace UPDORDER_decl

namespace updorder_cpp {

namespace online = exchange_online;

// A grid column: caption, its server's field, width.
struct Column {
    // The caption is only pointed to, so it must outlive the call to columns_of; the string
    // literals used here do.
    const char* caption;
    rt::NameConstant field;
    int width;
};

// Turns each column into a three-element array in the fixed order caption, field symbol, width.
// The outer array keeps the order of the list, and it is what the grids receive as the last
// argument of USEWITHFS.
Value columns_of(std::initializer_list<Column> list) {
    rt::Array out;
    for (const Column& c : list) out.add(Value(rt::Array{Value(c.caption), Value(c.field()), Value(c.width)}));
    return Value(out);
}

// Gives null both when the control has no object and when the object is not a TBBROWSER, so
// callers test one pointer before use.
ui::TBBROWSER* grid(rt::Object& w, rt::Symbol member) {
    const Value g = ui::control(w, member);
    return g.is_object() ? dynamic_cast<ui::TBBROWSER*>(g.object_value()) : nullptr;
}
ui::TBBROWSER* order_grid(rt::Object& w) {
    return grid(w, names::exchange_windows::UPDORDER::Ctl::ODCPRODUCTLISTBROWSER());
}
ui::TBBROWSER* upc_grid(rt::Object& w) { return grid(w, names::exchange_windows::UPDORDER::Ctl::ODCUPCBROWSER()); }
ui::TBBROWSER* price_grid(rt::Object& w) { return grid(w, names::exchange_windows::UPDORDER::Ctl::ODCPRICEBROWSER()); }

// A server that has not been created yet, or a value of another type, gives null. This lets the
// fill methods return early instead of failing.
gui::BARRAYSERVER* array_server(const Value& v) {
    return v.is_object() ? dynamic_cast<gui::BARRAYSERVER*>(v.object_value()) : nullptr;
}

// Accepts null, so the result of a grid lookup can be passed straight in.
void refresh(gui::BBROWSER* g) {
    if (g) rt::send(*g, gui::msg::REFRESH());
}

// The row of the array server's current record (none past the end); the
// row itself, not a copy.
std::optional<rt::Array> current_row(const Value& s) {
    // The callers write through the returned row, for instance to flip a tick or store a supplier.
    // They rely on those writes reaching the array the server holds, so replacing this with a
    // copied row would lose the user's choices.
    gui::BARRAYSERVER* a = array_server(s);
    if (!a || a->eof() || a->recno() < 1) return std::nullopt;
    const rt::Array& rows = a->rows();
    // Record numbers count from 1, as do the array positions, so recno 1 is rows.get(1) with no
    // offset. Values below 1 were turned away above, because a negative number cast to size_t
    // would become huge. With 5 rows, recno 6 gives no row.
    if (static_cast<size_t>(a->recno()) > rows.size()) return std::nullopt;
    const Value& row = rows.get(static_cast<size_t>(a->recno()));
    if (!row.is_array()) return std::nullopt;
    return row.array_value();
}

// Reads by field symbol rather than by position, and gives an empty Value when there is no server
// or it stands past the end.
Value get(const Value& s, const rt::Symbol& field) {
    gui::BARRAYSERVER* a = array_server(s);
    if (!a || a->eof()) return Value();
    return a->field(a->field_index(field));
}

// The text of a field of the array server's current row (empty past the end,
// or for a field that holds no text).
std::string current_text(const Value& s, const rt::Symbol& field) { return rt::string_or_empty(get(s, field)); }

// A cell that does not hold a number counts as 0.0, so an empty quantity can go into a sum or
// product without a test at each call.
double number_of(const rt::Array& row, size_t i) { return row.get(i).is_number() ? row.get(i).number_value() : 0.0; }

// The local hour from 0 to 23, which is passed with the current date when offers are looked up.
// localtime_r fills the tm on the stack, so no static buffer is shared with other callers.
int hour_now() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_hour;
}

// The grid the event comes from, by the control's name.
rt::Symbol grid_name(const Value& ev) {
    // Two event types reach the handlers. A control event knows its control's name itself, while a
    // cell edit event only holds the control, whose name is then asked for. Other events give an
    // empty symbol.
    if (auto* c = ev.is_object() ? dynamic_cast<gui::CONTROLEVENT*>(ev.object_value()) : nullptr) return c->NAMESYM();
    if (auto* e = ev.is_object() ? dynamic_cast<gui::CELLEDITEVENT*>(ev.object_value()) : nullptr)
        if (auto* g = e->CONTROL_.is_object() ? dynamic_cast<gui::CONTROL*>(e->CONTROL_.object_value()) : nullptr)
            return g->name_symbol();
    return rt::Symbol();
}

// Pairs with grid_name, so that a handler can compare the source of an event with one of the
// window's grids by symbol.
rt::Symbol name_of(ui::TBBROWSER* g) { return g ? g->name_symbol() : rt::Symbol(); }

// Converts a grid row into the typed row the upload takes. Missing text becomes an empty string
// and a non-numeric amount becomes 0, while the date is passed on as the Value it is. The tick is
// carried along as a field, so unselected rows are converted as well.
online::OrderRow order_row_of(const rt::Array& r) {
    online::OrderRow o;
    o.selected = rt::is_true(r.get(online::kRowSelected));
    o.product_code = rt::string_or_empty(r.get(online::kRowProduct));
    o.series = rt::string_or_empty(r.get(online::kRowSeries));
    o.entry_series = rt::string_or_empty(r.get(online::kRowEntrySeries));
    o.entry_no = number_of(r, online::kRowEntryNo);
    o.line_no = number_of(r, online::kRowLineNo);
    o.date = r.get(online::kRowDate);
    o.quantity = number_of(r, online::kRowQuantity);
    o.free_quantity = number_of(r, online::kRowFree);
    o.upc = rt::string_or_empty(r.get(online::kRowUpc));
    o.supplier_id = rt::string_or_empty(r.get(online::kRowSupplierId));
    return o;
}

// Puts the line break before each line, not after it, so the result can be appended directly to a
// sentence. The lines "a" and "b" give "\r\na\r\nb", and an empty list gives an empty string. A
// caller that wants no leading break drops the first two characters.
std::string joined(const std::vector<std::string>& lines) {
    std::string t;
    for (const std::string& l : lines) t += "\r\n" + l;
    return t;
}

}  // namespace updorder_cpp

namespace exchange_windows {

// Returns a reference to one value held for the whole process, so an assignment through it changes
// the wait for windows opened later. POSTINIT reads it twice, once to pass the wait on and once to
// word the note.
long& UPDORDER::download_wait_ms() {
    static long ms = exchange_online::kDownloadWaitMs;
    return ms;
}

// Does its own setup between begin and finish, which take the same window declaration. The loop
// over kControls gives the bold font to buttons, texts and group boxes; grids and edits are left
// out of it.
Value UPDORDER::INIT(rt::Args a) {
    begin(UPDORDER_decl::kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const ui::ControlDecl& c : UPDORDER_decl::kControls)
        if (c.kind == gui::ControlKind::PushButton || c.kind == gui::ControlKind::Text ||
            c.kind == gui::ControlKind::GroupBox)
            rt::assign(ui::control(*this, rt::Symbol(c.member)), gui::msg::FONT(), bold);
    for (const UPDORDER_decl::PanelEdit& p : UPDORDER_decl::kPanel) {
        const Value edit = ui::control(*this, p.member());
        // The spec is assigned to edits that are then disabled: the panel only displays a past
        // purchase, and its values come from show_panel rather than from typing.
        rt::assign(edit, dbf::msg::FIELDSPEC(), core::make_field_spec(p.spec()));
        rt::send(edit, gui::msg::DISABLE());
    }
    // The reference edit is not part of kPanel, so it gets its own font here and is both disabled
    // and hidden.
    const Value reference = ui::control(*this, names::exchange_windows::UPDORDER::Ctl::ODCMREFID());
    gui::FontSpec plain;
    plain.face = "Microsoft Sans Serif";
    plain.point_size = 10;
    rt::assign(reference, gui::msg::FONT(), gui::make_font(plain));
    rt::send(reference, gui::msg::DISABLE());
    rt::send(reference, gui::msg::HIDE());
    finish(UPDORDER_decl::kWindow, a);
    return Value();
}

// The order of steps matters: tables, reload question, order rows, servers, grids, download, and
// only then the first fill of the lists.
Value UPDORDER::POSTINIT(rt::Args a) {
    OFDDTL = tables::open_held(names::tables_common::cls::C_FDDTL(), names::C_FDDTL::Tag::FD_BY());
    // The tag chosen at opening decides what a later seek looks for. EDISPDETAILS seeks this table
    // with a UPC and the supplier table with a supplier ID, so changing either tag would break
    // those lookups without an error.
    PD1MSTTBL = tables::open_held(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_UPC());
    PIHDRTBL = tables::open_held(names::tables_second_edition_sales::cls::C_PIHDR(), names::C_PIHDR::Tag::PH_NO());
    PKHDRTBL = tables::open_held(names::tables_second_edition_stock::cls::C_PKHDR(), names::C_PKHDR::Tag::LH_NO());
    STOCKTBL = tables::open_held(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_dt());
    SUPMSTTBL = tables::open_held(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_EM());
    DISCMSTTBL = tables::open_held(names::tables_qx_masters::cls::C_DISMST(), names::C_DISMST::Tag::DS_GS());
    TAXMSTTBL = tables::open_held(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    BATCHTBL = tables::open_held(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());

    // The answer must be stored before FILLORDER runs, since that method passes LRELOAD on when it
    // asks for the pending rows.
    LRELOAD = util::ui().yes_no_box(GOMAINWINDOW, "Reload Orders", "Do You Wish to Reload Pending Orders");
    AOMBRELARRAY = FILLORDER();
    // The order server is given the same array that the window keeps in AOMBRELARRAY. Bulk ticking
    // and the upload work on the member, while PBSELECT and the offer choice work through the
    // server, so both have to refer to the same rows.
    OORDERARRSERVER = Value(rt::create(names::exchange_windows::cls::ORDERSERVER(), {AOMBRELARRAY}));
    OUPCARRSERVER = Value(rt::create(names::exchange_windows::cls::UPCSERVER()));
    OPRICEARRSERVER = Value(rt::create(names::exchange_windows::cls::PRICESERVER()));
    if (ui::TBBROWSER* g = updorder_cpp::order_grid(*this)) {
        rt::send(*g, names::ui::TBBROWSER::Msg::USEWITHFS(),
                 {OORDERARRSERVER, Value(), Value(), Value(), GETORDERBROWSERCOL()});
        g->editable = true;
        // The grid as a whole is made editable and then each column is set, which leaves the UPC
        // as the one column open for typing. CELLEDIT applies the same rule when an edit begins.
        for (gui::BDATACOLUMN* c : g->open_columns()) c->editable = c->field == names::C_FDDTL::Fld::UPC();
        rt::assign(*g, ::names::gui::BBROWSER::Msg::AUTOSKIP(), Value(true));
    }
    if (ui::TBBROWSER* g = updorder_cpp::upc_grid(*this)) {
        rt::send(*g, names::ui::TBBROWSER::Msg::USEWITHFS(),
                 {OUPCARRSERVER, Value(), Value(), Value(), GETUPCBROWSERCOL()});
        g->editable = false;
    }
    if (ui::TBBROWSER* g = updorder_cpp::price_grid(*this)) {
        rt::send(*g, names::ui::TBBROWSER::Msg::USEWITHFS(),
                 {OPRICEARRSERVER, Value(), Value(), Value(), GETPRICEBROWSERCOL()});
        g->editable = false;
    }

    // The service program downloads the service's UPCs and offers into
    // EUPC and EORDER; they are read once it has finished.
    const Value args[] = {
        core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE()),
        core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()),
        Value(rt::is_true(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTIPCOMP())) ? "TRUE" : "FALSE"),
        Value("BRASKORDERDOWNLOAD"),
        Value("TRUE"),
        Value(),
        Value(),
        Value(false),
        Value(static_cast<double>(download_wait_ms()))};
    // Cleared first, because it is set again only when the main window answers with a number. An
    // empty note means there is nothing to warn about, and the warning below is then skipped.
    download_note.clear();
    if (GOMAINWINDOW.is_object()) {
        // try_send gives no result when the message is not taken, so a main window without this
        // message does not stop the window from opening. The lists are filled in either case.
        const std::optional<Value> how =
            rt::try_send(GOMAINWINDOW, names::exchange_online::msg::OMBRELMAIN(), rt::Args(args, std::size(args)));
        if (how && how->is_number())
            download_note = exchange_online::companion_wait_text(how->as_int(), download_wait_ms());
    }
    if (!download_note.empty()) util::ui().warning_box(GOMAINWINDOW, "Upload Order", download_note);

    // The order server must stand on a row before the fills, because they look up UPCs and offers
    // for its current row.
    if (gui::BARRAYSERVER* s = updorder_cpp::array_server(OORDERARRSERVER)) s->go_top();
    FILLUPCINFORMATION();
    // Comes after FILLUPCINFORMATION because it takes its UPC from the current row of that list.
    // In the reverse order the UPC list would still be empty and no offers would be found.
    FILLPRICELISTFROMNET({});
    if (ui::TBBROWSER* g = updorder_cpp::price_grid(*this)) rt::send(*g, gui::msg::SETFOCUS());
    if (gui::BARRAYSERVER* s = updorder_cpp::array_server(OPRICEARRSERVER)) s->go_top();
    updorder_cpp::refresh(updorder_cpp::order_grid(*this));
    return ui::TBDATAWINDOW::POSTINIT(a);
}

// Centres the window before the base class shows it, so it does not first appear elsewhere and
// then jump.
Value UPDORDER::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

// Closes the nine tables that POSTINIT opened, before the base class takes the window down. A
// table added there has to be added to this list too.
Value UPDORDER::DESTROY(rt::Args a) {
    for (Value* t :
         {&OFDDTL, &PD1MSTTBL, &PIHDRTBL, &PKHDRTBL, &STOCKTBL, &SUPMSTTBL, &DISCMSTTBL, &TAXMSTTBL, &BATCHTBL})
        tables::close_held(*t);
    return ui::TBDATAWINDOW::DESTROY(a);
}

Value UPDORDER::PBEXIT() {
    DESTROY({});
    return Value(true);
}

// The columns without a caption have width 0: they keep the product code and entry fields in the
// column list without giving them room. The captioned columns follow the order in which the user
// reads a row.
Value UPDORDER::GETORDERBROWSERCOL() {
    using F = names::exchange_windows::ORDERSERVER::Fld;
    return updorder_cpp::columns_of({{"  ", &F::SELECTED, 3},
                                     {"", &F::PDCD, 0},
                                     {"Name", &F::PDNAME, 15},
                                     {"Packing", &F::PDPACK, 5},
                                     {"", &F::FDSR, 0},
                                     {"", &F::FDSSR, 0},
                                     {"", &F::FDSEQNO, 0},
                                     {"", &F::FDISEQNO, 0},
                                     {"", &F::FDDATE, 0},
                                     {"Qty", &F::QTY1, 4},
                                     {"Free", &F::QTY2, 4},
                                     {"Price", &F::PRICE, 6},
                                     {"Amount", &F::AMT, 7},
                                     {"UPC", &F::UPC, 7},
                                     {"SupplierID", &F::SUPPLIERID, 6},
                                     {"Supplier", &F::SUPPLIER, 5}});
}

// The display order is SKU, UPC, code, whereas FILLUPCINFORMATION passes the values as code, UPC,
// SKU. Columns are bound by field symbol, so the two orders need not agree.
Value UPDORDER::GETUPCBROWSERCOL() {
    using F = names::exchange_windows::UPCSERVER::Fld;
    return updorder_cpp::columns_of({{"SKU", &F::SKU, 30}, {"UPC", &F::UPC, 20}, {"Code", &F::ITEMCODE, 10}});
}

Value UPDORDER::GETPRICEBROWSERCOL() {
    using F = names::exchange_windows::PRICESERVER::Fld;
    return updorder_cpp::columns_of({{"SupplierID", &F::SUPPLIERID, 10},
                                     {"Supplier", &F::SUPPLIER, 15},
                                     {"CrDays", &F::CRDAYS, 8},
                                     {"MRP", &F::MRP, 10},
                                     {"Price", &F::PRICE, 10},
                                     {"Landing Cost", &F::LCOST, 13},
                                     {"Available", &F::STOCKAVAILABILITY, 15},
                                     {"  ", &F::INSUF, 2},
                                     {"SchemeQty", &F::SCHEMEQUANTITY, 10},
                                     {"Sch.Free", &F::FREEQUANTITY, 10},
                                     {"Scheme%", &F::SCHEMEPERCENTAGE, 10},
                                     {"Start Date", &F::SCHEMESTART, 10},
                                     {"Enddate", &F::SCHEMEEXPIRES, 10},
                                     {"LastUpdated", &F::STOCKLASTUPDATED, 10},
                                     {"Update Status", &F::UPDSTATUS, 3},
                                     {"UPC", &F::UPC, 20}});
}

// Only fetches the rows; POSTINIT stores them in AOMBRELARRAY and builds the order server on them.
Value UPDORDER::FILLORDER() { return Value(exchange_online::pending_order_rows(LRELOAD)); }

// A how of 1 ticks, 0 unticks and any other value inverts. With ticks of true, false, true, a call
// with -1 leaves false, true, false.
void UPDORDER::set_all(int how) {
    if (!AOMBRELARRAY.is_array()) return;
    rt::Array rows = AOMBRELARRAY.array_value();
    for (size_t i = 1; i <= rows.size(); ++i) {
        // The row is taken out as a handle and written through. Nothing is put back into the outer
        // array, so this relies on arrays being shared rather than copied.
        rt::Array row = rows.get(i).array_value();
        row.at(exchange_online::kRowSelected) =
            Value(how == 1   ? true
                  : how == 0 ? false
                             : !rt::is_true(row.get(exchange_online::kRowSelected)));
    }
    updorder_cpp::refresh(updorder_cpp::order_grid(*this));
}

// Flips the tick of the current order row, and does nothing when there is none. CELLDOUBLECLICK
// calls it too, so a second double-click on the same order row takes the tick off again.
Value UPDORDER::PBSELECT() {
    if (std::optional<rt::Array> row = updorder_cpp::current_row(OORDERARRSERVER)) {
        row->at(exchange_online::kRowSelected) = Value(!rt::is_true(row->get(exchange_online::kRowSelected)));
        updorder_cpp::refresh(updorder_cpp::order_grid(*this));
    }
    return Value(true);
}

Value UPDORDER::PBSELECTALL() {
    set_all(1);
    return Value(true);
}

Value UPDORDER::PBDESELECTALL() {
    set_all(0);
    return Value(true);
}

Value UPDORDER::PBINVERTALL() {
    set_all(-1);
    return Value(true);
}

// Replaces the ticks by supplier: a row ends up selected exactly when its supplier is ticked in
// the list. Ticks set earlier by hand are overwritten, also when the user changes nothing in the
// list.
Value UPDORDER::PBSUPPLIERLIST() {
    if (!AOMBRELARRAY.is_array()) return Value(true);
    const std::vector<exchange_online::ServiceSupplier> suppliers =
        exchange_online::suppliers_of_rows(AOMBRELARRAY.array_value());
    // The two arrays run in parallel: entry n of display is the text shown for entry n of choice.
    // Each choice starts ticked, and its second element is read back after the dialog, so both
    // must be filled in the same loop.
    rt::Array display, choice;
    for (const exchange_online::ServiceSupplier& s : suppliers) {
        display.add(Value(rt::Array{Value(s.name)}));
        choice.add(Value(rt::Array{Value(s.code), Value(true), Value(s.id)}));
    }
    util::ui().select_rows_at(Value(this), display, choice, "Supplier List", gui::make_point({0, 0}), 20, 40);
    rt::Array rows = AOMBRELARRAY.array_value();
    for (size_t i = 1; i <= rows.size(); ++i) {
        rt::Array row = rows.get(i).array_value();
        const std::string id = rt::alltrim(rt::string_or_empty(row.get(exchange_online::kRowSupplierId)));
        bool ticked = false;
        // Compares trimmed IDs, so padding does not keep a row from matching. With supplier A
        // ticked and B not, rows of A, B, A become true, false, true. A row whose ID matches no
        // ticked entry is deselected.
        for (const Value& c : choice)
            ticked = ticked || (rt::is_true(c.array_value().get(2)) &&
                                rt::alltrim(rt::string_or_empty(c.array_value().get(3))) == id);
        row.at(exchange_online::kRowSelected) = Value(ticked);
    }
    if (gui::BARRAYSERVER* s = updorder_cpp::array_server(OORDERARRSERVER)) {
        s->go_top();
        s->notify(10);
    }
    updorder_cpp::refresh(updorder_cpp::order_grid(*this));
    return Value(true);
}

// Answers the grid's edit events by mode. Modes 1 and 2 ask for a yes or no, so they get true or
// false; the others get true or an empty Value.
Value UPDORDER::CELLEDIT(rt::Args a) {
    auto* e = a[0].is_object() ? dynamic_cast<gui::CELLEDITEVENT*>(a[0].object_value()) : nullptr;
    ui::TBBROWSER* g = updorder_cpp::order_grid(*this);
    // Edits in the other two grids are refused in modes 1 and 2, and their other modes are left
    // unanswered.
    if (!e || !g || updorder_cpp::grid_name(a[0]) != updorder_cpp::name_of(g))
        return e && (e->EDITMODE == 1 || e->EDITMODE == 2) ? Value(false) : Value();
    auto* cell = e->EDITCELL.is_object() ? dynamic_cast<gui::BCELL*>(e->EDITCELL.object_value()) : nullptr;
    const std::vector<gui::BDATACOLUMN*> open = g->open_columns();
    const int column = cell ? cell->COLUMN : 0;
    // COLUMN counts from 1 while the vector counts from 0, hence the range test first and then
    // column - 1. With 16 open columns, column 16 reads open[15]. Comparing the field rather than
    // a fixed position keeps this right if columns are moved.
    const bool upc = column >= 1 && static_cast<size_t>(column) <= open.size() &&
                     open[column - 1]->field == names::C_FDDTL::Fld::UPC();
    switch (e->EDITMODE) {
        case 1:
        case 2:
            return Value(upc);
        case 3:
        case 4:
            if (!upc) return Value();
            // Sets the current row again with focus, so the cursor stays on the row that was
            // edited.
            rt::send(*g, names::ui::TBBROWSER::Msg::SETCURRENTROWWITHFOCUS(), {Value(g->current_row())});
            return Value(true);
        case 7:
            // Commits only when the event concerns the UPC column, the one column that can have
            // been edited.
            if (upc) rt::try_send(OORDERARRSERVER, dbf::msg::COMMIT());
            return Value();
        default:
            return Value();
    }
}

// Empties the UPC and price lists together, since offers left beside a cleared UPC list would
// belong to no visible UPC.
void UPDORDER::empty_lists() {
    for (const Value* s : {&OPRICEARRSERVER, &OUPCARRSERVER})
        if (gui::BARRAYSERVER* a = updorder_cpp::array_server(*s)) {
            a->use(rt::Array());
            a->notify(10);
        }
    updorder_cpp::refresh(updorder_cpp::upc_grid(*this));
    updorder_cpp::refresh(updorder_cpp::price_grid(*this));
}

// The meaning depends on the grid: an order row reloads both lists and flips its tick, a UPC
// reloads the offers, and an offer is taken into the order row. A double-click on a UPC or offer
// row without its key value falls through to the last branch, which clears both lists.
Value UPDORDER::CELLDOUBLECLICK(rt::Args a) {
    const rt::Symbol from = updorder_cpp::grid_name(a[0]);
    if (from == updorder_cpp::name_of(updorder_cpp::order_grid(*this))) {
        empty_lists();
        FILLUPCINFORMATION();
        FILLPRICELISTFROMNET({});
        PBSELECT();
    } else if (from == updorder_cpp::name_of(updorder_cpp::upc_grid(*this)) &&
               !rt::alltrim(updorder_cpp::current_text(OUPCARRSERVER, names::tables_common::cls::UPC())).empty()) {
        // The UPC is passed along, but FILLPRICELISTFROMNET reads it from the current row of the
        // UPC list, which is the row just double-clicked.
        const Value upc(updorder_cpp::current_text(OUPCARRSERVER, names::tables_common::cls::UPC()));
        if (gui::BARRAYSERVER* p = updorder_cpp::array_server(OPRICEARRSERVER)) p->use(rt::Array());
        FILLPRICELISTFROMNET({upc});
    } else if (from == updorder_cpp::name_of(updorder_cpp::price_grid(*this)) &&
               !rt::alltrim(updorder_cpp::current_text(OPRICEARRSERVER,
                                                       names::exchange_windows::PRICESERVER::Fld::SUPPLIERID()))
                    .empty()) {
        // Takes the offer into the current order row. Supplier ID and UPC are the fields the
        // upload checks for, so this is the step that makes a row ready to be sent.
        if (std::optional<rt::Array> row = updorder_cpp::current_row(OORDERARRSERVER)) {
            const double price =
                tables::num(updorder_cpp::get(OPRICEARRSERVER, names::exchange_windows::PRICESERVER::Fld::PRICE()));
            row->at(exchange_online::kRowSupplierId) =
                updorder_cpp::get(OPRICEARRSERVER, names::exchange_windows::PRICESERVER::Fld::SUPPLIERID());
            row->at(exchange_online::kRowUpc) = updorder_cpp::get(OPRICEARRSERVER, names::tables_common::cls::UPC());
            row->at(exchange_online::kRowPrice) = Value(price);
            // The amount covers the ordered quantity only, without the free quantity, and is
            // rounded to two decimals after multiplying. A price of 12.25 and a quantity of 3 with
            // 1 free give 36.75.
            row->at(exchange_online::kRowAmount) =
                Value(rt::round2(price * updorder_cpp::number_of(*row, exchange_online::kRowQuantity)));
            row->at(exchange_online::kRowSupplier) =
                updorder_cpp::get(OPRICEARRSERVER, names::tables_common::cls::SUPPLIER());
            rt::try_send(OORDERARRSERVER, dbf::msg::COMMIT());
            updorder_cpp::refresh(updorder_cpp::order_grid(*this));
        }
        // Runs even when there was no order row to update, because the panel depends only on the
        // current offer.
        EDISPDETAILS();
    } else {
        empty_lists();
    }
    return Value(true);
}

// Moving to another offer refreshes the last purchase panel. A row without a supplier ID leaves
// the panel as it was.
Value UPDORDER::CELLSELECT(rt::Args a) {
    if (updorder_cpp::grid_name(a[0]) == updorder_cpp::name_of(updorder_cpp::price_grid(*this)) &&
        !rt::alltrim(
             updorder_cpp::current_text(OPRICEARRSERVER, names::exchange_windows::PRICESERVER::Fld::SUPPLIERID()))
             .empty())
        EDISPDETAILS();
    return Value(true);
}

// Looks UPCs up by the product name of the current order row, not by its code or its stored UPC.
// Without an order row the list is left empty.
Value UPDORDER::FILLUPCINFORMATION() {
    gui::BARRAYSERVER* s = updorder_cpp::array_server(OUPCARRSERVER);
    if (!s) return Value(true);
    s->use(rt::Array());
    if (std::optional<rt::Array> row = updorder_cpp::current_row(OORDERARRSERVER))
        for (const exchange_online::UpcRow& u :
             exchange_online::upcs_for_name(rt::string_or_empty(row->get(exchange_online::kRowName)))) {
            const Value v[] = {Value(true), Value(u.item_code), Value(u.upc), Value(u.sku), Value(false)};
            rt::send(OUPCARRSERVER, names::exchange_windows::PRICESERVER1::Msg::UPDATEDATA(),
                     rt::Args(v, std::size(v)));
        }
    // The list goes back to its first row once it is filled, and that row decides which offers
    // FILLPRICELISTFROMNET loads next.
    s->go_top();
    s->notify(10);
    updorder_cpp::refresh(updorder_cpp::upc_grid(*this));
    return Value(true);
}

// Ignores its arguments and works from the current rows of two lists: the UPC list says which
// offers to fetch, and the order row supplies the quantities they are worked out for.
Value UPDORDER::FILLPRICELISTFROMNET(rt::Args) {
    gui::BARRAYSERVER* s = updorder_cpp::array_server(OPRICEARRSERVER);
    if (!s) return Value(true);
    s->use(rt::Array());
    // Without an order row the item keeps its initial values and offers are still fetched for the
    // UPC. item.upc is the UPC stored in the order row, and can differ from the one selected in
    // the UPC list.
    exchange_online::PriceItem item;
    if (std::optional<rt::Array> row = updorder_cpp::current_row(OORDERARRSERVER)) {
        item.upc = rt::string_or_empty(row->get(exchange_online::kRowUpc));
        item.quantity = updorder_cpp::number_of(*row, exchange_online::kRowQuantity);
        item.free_quantity = updorder_cpp::number_of(*row, exchange_online::kRowFree);
    }
    // The offers of the UPC list's current row; none without one.
    gui::BARRAYSERVER* u = updorder_cpp::array_server(OUPCARRSERVER);
    if (u && !u->eof()) {
        const std::string upc = updorder_cpp::current_text(OUPCARRSERVER, names::tables_common::cls::UPC());
        for (const exchange_online::PriceRow& p :
             exchange_online::offers_for_upc(upc, item, util::current_date(), updorder_cpp::hour_now())) {
            rt::Array v = p.values();
            // UPDATEDATA takes a leading true followed by the row's values, so the argument list
            // is built as one flag plus the cells in their order.
            std::vector<Value> args{Value(true)};
            for (const Value& x : v) args.push_back(x);
            rt::send(OPRICEARRSERVER, names::exchange_windows::PRICESERVER1::Msg::UPDATEDATA(),
                     rt::Args(args.data(), args.size()));
        }
    }
    s->go_top();
    s->notify(10);
    updorder_cpp::refresh(updorder_cpp::price_grid(*this));
    return Value(true);
}

// Fills the same list from the order row alone: it looks offers up by the UPC stored in that row
// and does not use the UPC list. Without an order row the list stays empty.
Value UPDORDER::FILLPRICELIST() {
    gui::BARRAYSERVER* s = updorder_cpp::array_server(OPRICEARRSERVER);
    if (!s) return Value(true);
    s->use(rt::Array());
    if (std::optional<rt::Array> row = updorder_cpp::current_row(OORDERARRSERVER)) {
        exchange_online::PriceItem item;
        item.upc = rt::string_or_empty(row->get(exchange_online::kRowUpc));
        item.quantity = updorder_cpp::number_of(*row, exchange_online::kRowQuantity);
        item.free_quantity = updorder_cpp::number_of(*row, exchange_online::kRowFree);
        for (const exchange_online::PriceRow& p :
             exchange_online::offers_by_seek(item, util::current_date(), updorder_cpp::hour_now())) {
            std::vector<Value> args{Value(true)};
            for (const Value& x : p.values()) args.push_back(x);
            rt::send(OPRICEARRSERVER, names::exchange_windows::PRICESERVER1::Msg::UPDATEDATA(),
                     rt::Args(args.data(), args.size()));
        }
    }
    s->go_top();
    s->notify(10);
    updorder_cpp::refresh(updorder_cpp::price_grid(*this));
    return Value(true);
}

// Collects the UPC of each row passed in, skipping entries that are not arrays, and hands them on
// to be stored. It returns true even when errors were reported, so the result does not tell
// success from failure.
Value UPDORDER::FILLDATAINTABLE(rt::Args a) {
    std::vector<std::string> upcs;
    if (a[0].is_array())
        for (const Value& r : a[0].array_value())
            if (r.is_array()) upcs.push_back(rt::string_or_empty(r.array_value().get(exchange_online::kRowUpc)));
    // The namespace must be written out: inside this class the bare name would find this method
    // and not the function it wraps.
    const exchange_online::StoredOffers stored = exchange_online::FILLDATAINTABLE(
        exchange_online::service_of_installation(),
        rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OBRIXCODE())),
        rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OBRIXPASSWORD())), upcs);
    // Each joined line starts with a two-character line break, so substr(2) removes the first one.
    // The test for an empty list comes first because substr(2) on an empty string would throw.
    if (!stored.errors.empty())
        util::ui().warning_box(Value(this), "Upload Order", updorder_cpp::joined(stored.errors).substr(2));
    return Value(true);
}

// Converts every row, ticked or not, and leaves the choice to upload_orders, which sees the tick
// in each row. A write error keeps the window open; every other outcome ends in PBEXIT.
Value UPDORDER::PBUPLOADORDER() {
    // PBEXIT destroys the window while this method is still running, so the extra reference keeps
    // the object alive until it returns.
    rt::Ref<UPDORDER> keep(this);
    std::vector<exchange_online::OrderRow> rows;
    if (AOMBRELARRAY.is_array())
        for (const Value& r : AOMBRELARRAY.array_value())
            if (r.is_array()) rows.push_back(updorder_cpp::order_row_of(r.array_value()));
    const exchange_online::UploadOutcome out = exchange_online::upload_orders(rows);
    if (!out.error.empty()) {
        // Nothing was recorded and nothing handed over: the window stays
        // with the offers taken, for another try.
        util::ui().error_box(Value(this),
                             "The order file could not be written, no order was uploaded:\r\n" + out.error);
        return Value(true);
    }
    // Changed lines come first and unrecorded ones after them, in a single message. When no line
    // was written the other message is shown instead, and when lines were written without notes
    // the window closes silently.
    std::vector<std::string> notes = out.changed;
    notes.insert(notes.end(), out.not_recorded.begin(), out.not_recorded.end());
    if (out.lines == 0)
        util::ui().info_box(Value(this), "Upload Order",
                            "No selected item has both a UPC and a supplier: no order was uploaded");
    else if (!notes.empty())
        util::ui().warning_box(
            Value(this), "Upload Order",
            std::to_string(out.lines) + " order lines were written to " + out.file + "." + updorder_cpp::joined(notes));
    return PBEXIT();
}

// Fills the panel from one purchase entry, or blanks it when entry is null: the numbers go to 0
// and the date to an empty date. Writing all six edits each time keeps the figures of an earlier
// offer from staying on display.
void UPDORDER::show_panel(const rt::Array* entry) {
    auto put = [&](const rt::Symbol& member, const Value& v) {
        rt::assign(ui::control(*this, member), gui::msg::VALUE(), v);
    };
    auto num = [&](size_t i) { return entry ? Value(updorder_cpp::number_of(*entry, i)) : Value(0); };
    // The positions 12, 8, 1, 6, 3 and 4 index the array that LastPurchase::values returns,
    // counted from 1. If that order changes, these numbers must change with it.
    put(Ctl::ODCMLRDATE(), entry ? entry->get(12) : Value::empty_date());
    put(Ctl::ODCMLRSUPRATE(), num(8));
    put(Ctl::ODCMLRTOTQTY(), num(1));
    put(Ctl::ODCMLRDISCRT(), num(6));
    put(Ctl::ODCMLRBASEQTY(), num(3));
    put(Ctl::ODCMLRFREEQTY(), num(4));
}

// Turns the offer's supplier ID and UPC into the local supplier and product codes, and uses those
// to find the last purchase. If either code is missing, the search is skipped and the panel is
// blanked.
Value UPDORDER::EDISPDETAILS() {
    const std::string id = updorder_cpp::current_text(OPRICEARRSERVER,
                                                      names::exchange_windows::PRICESERVER::Fld::SUPPLIERID()),
                      upc = updorder_cpp::current_text(OPRICEARRSERVER, names::tables_common::cls::UPC());
    std::string supplier, product;
    // The blank test comes before the seek, so an offer without an ID is never looked up and
    // cannot land on a record with an empty key.
    if (auto* s = tables::table_of(SUPMSTTBL); s && s->used() && !rt::alltrim(id).empty() && s->seek(Value(id), false))
        supplier = rt::string_or_empty(s->get(names::SUPPLIER::Fld::SUCODE()));
    if (auto* p = tables::table_of(PD1MSTTBL);
        p && p->used() && !rt::alltrim(upc).empty() && p->seek(Value(upc), false))
        product = rt::string_or_empty(p->get(names::PRODUCT::Fld::PDCODE()));
    std::vector<exchange_online::LastPurchase> found;
    if (!rt::alltrim(supplier).empty() && !rt::alltrim(product).empty())
        found = exchange_online::GETLASTPIDTLPARTY(supplier, product, false);
    if (found.empty()) {
        show_panel(nullptr);
    } else {
        // Only the first entry found is shown. It is held in a local because show_panel takes a
        // pointer, which must stay valid during the call.
        const rt::Array entry = found.front().values();
        show_panel(&entry);
    }
    return Value(true);
}

// The class is built on the first call and the same object is returned afterwards. It takes its
// window from kWindow, the declaration INIT also uses, so both stay in step.
const rt::Class& UPDORDER::static_class() {
    static const rt::Class& c =
        ui::window_class<UPDORDER>("UPDORDER", ui::TBDATAWINDOW::static_class(), UPDORDER_decl::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace exchange_windows
