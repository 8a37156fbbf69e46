/*
 * Gathers products into an in-memory list, lets their dates be changed there and writes them back
 * in one go. POSTINIT opens the product table into PRODTBL, PBGROUPLIST records the ticked groups
 * in MACRNGARR, and PBSHOW copies the matching products into OARRSERVER, the array server behind
 * the grid. Cell edits and PBUPDATE change that array only; PBOK turns its rows into changes for
 * write_products. PBUPDATE and PBOK return FALSE until PBSHOW has built the list.
 */
#include "trade/windows/productmasters/discontinue.h"

#include <string>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/fieldtypes.h"
#include "core/maintlock.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/grid.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "trade/productmasters/productwrite.h"
#include "trade/windows/productmasters/bulkkit.h"
#include "trade/windows/productmasters/discontinue.names.h"
#include "ui/controls/names.cls.h"
#include "ui/grid/browser.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace DISCONTINUEWIN_decl {

using gui::ControlKind;
// Boxes are {left, top, width, height}. The grid ends at 22 + 168 = 190, which leaves the strip
// from 195 down for the date and its buttons, so a taller grid means moving that row and raising
// the window's height of 214.
constexpr ui::ControlDecl kControls[] = {
    {100, "OCCPBGROUPLIST", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Group List", {4, 4, 64, 14}, 0, "Group List"},
    {101,
     "OCCPBSHOW",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Show Products",
     {72, 4, 64, 14},
     0,
     "Show Products"},
    {102,
     "ODCPRODUCTLISTBROWSER",
     &grc::TBBROWSER,
     ControlKind::Custom,
     "",
     {4, 22, 430, 168},
     gui::WS_BORDER,
     "ProductListBrowser"},
    {103, "ODCMDISCDATE", &uic::TBDATESLE, ControlKind::Edit, "", {72, 196, 50, 12}, gui::WS_BORDER, "Date:"},
    {104,
     "OCCPBUPDATE",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Update Same Date To All",
     {126, 195, 96, 14},
     0,
     "Update Same Date To All"},
    {105,
     "OCCPBOK",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Update Date",
     {296, 195, 80, 14},
     0,
     "&Update Date"},
    {106, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {380, 195, 54, 14}, 0, "E&xit"},
    {107, "ODCSC_SIDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Discontinue Date", {4, 197, 66, 10}, 0, "SC_SIDATE"},
};
constexpr ui::WindowDecl kWindow{
    "DisContinueWin", {0, 0, 438, 214}, "Update Discountinue Date", {"MS Shell Dlg", 8}, kControls};

}  // namespace DISCONTINUEWIN_decl

namespace discontinue_cpp {

namespace pm = trade::productmasters;

// One entry of a DBF structure: name, type, length, decimals. The decimals are fixed at 0, which
// suits the character and date fields of PBSHOW; a numeric field with a fraction would need a
// fourth parameter.
rt::Array dw_field(const char* name, const char* type, int length) {
    return rt::Array{Value(name), Value(type), Value(length), Value(0)};
}

// The field must be one named in the array's structure, since the grid reads its cells by that
// symbol. The alignment is passed as a Value so that a column can leave it nil, as the date column
// does.
rt::Array dw_column(const char* caption, const rt::Symbol& field, int width, const Value& align) {
    return rt::Array{Value(caption), Value(field), Value(width), align};
}

}  // namespace discontinue_cpp

using namespace discontinue_cpp;

Value DISCONTINUEWIN::INIT(rt::Args a) {
    using namespace DISCONTINUEWIN_decl;
    begin(kWindow, a);
    bulkkit::mark_buttons(*this,
                          {::names::DISCONTINUEWIN::Ctl::OCCPBGROUPLIST(), ::names::DISCONTINUEWIN::Ctl::OCCPBSHOW(),
                           ::names::DISCONTINUEWIN::Ctl::OCCPBUPDATE(), ::names::DISCONTINUEWIN::Ctl::OCCPBOK(),
                           ::names::DISCONTINUEWIN::Ctl::OCCPBEXIT(), ::names::DISCONTINUEWIN::Ctl::ODCSC_SIDATE()});
    // This edit stands for no table field, so its date spec is given here by hand. PBUPDATE relies
    // on it: a value that is not a date is taken there as an empty one.
    rt::assign(ui::control(*this, ::names::DISCONTINUEWIN::Ctl::ODCMDISCDATE()), dbf::msg::FIELDSPEC(),
               core::make_field_spec(names::platform_dbf::cls::DATEFS()));
    finish(kWindow, a);
    return Value();
}

// The table stays open in PRODTBL for the life of the dialog, because PBSHOW reads from it and
// PBOK writes through it; DESTROY closes it.
Value DISCONTINUEWIN::POSTINIT(rt::Args a) {
    PRODTBL = Value(tables::open_checked(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_GP()));
    return ui::TBDATADIALOG::POSTINIT(a);
}

// No argument, or nil, counts as TRUE. A caller passing FALSE gets the group arrays filled in the
// same way and can tick the groups in MACRNGARR itself before PBSHOW.
Value DISCONTINUEWIN::PBGROUPLIST(rt::Args a) {
    const bool show = a.size() == 0 || a[0].is_nil() || rt::is_true(a[0]);
    return Value(bulkkit::pick_groups(*this, show, MACARR, MACRNGARR));
}

// Each call reads the table afresh and replaces OARRSERVER, so dates edited in an earlier list and
// not yet written are lost.
Value DISCONTINUEWIN::PBSHOW() {
    auto* products = tables::table_of(PRODTBL);
    if (!products) return Value(false);
    // The seek below is by group code, so the group order has to be the active one, whatever order
    // was set since the table was opened.
    products->lib_setorder(names::PRODUCT::Tag::PD_GP());
    rt::Array rows;
    for (const std::string& group : bulkkit::ticked_groups(MACRNGARR)) {
        // The group's own products: a group whose code begins another's
        // lists only its own.
        const std::string code = rt::alltrim(group);
        // The seek takes the group code as it was ticked, while the loop compares trimmed codes
        // for equality. With G1 ticked, the loop takes the products of G1 and stops at the first
        // one of G12. A group without products fails the test at once and adds no row.
        products->seek(Value(group), true);
        for (; !products->eof() &&
               rt::alltrim(rt::string_or_empty(products->get(names::PRODUCT::Fld::PDGPCODE()))) == code;
             products->skip(1))
            rows.add(Value(rt::Array{
                products->get(names::PRODUCT::Fld::PDCODE()), products->get(names::PRODUCT::Fld::PDNAME()),
                products->get(names::PRODUCT::Fld::PDPACKING()), products->get(names::PRODUCT::Fld::PDDISDT())}));
    }
    // The fields stand in the order in which the row values were added above. PBOK reads the row
    // by position, code at 1 and date at 4, and CELLEDIT tests for column 4, so a field added or
    // moved here must be followed in both.
    const rt::Array structure{Value(dw_field("PDCODE", "C", 12)), Value(dw_field("PDNAME", "C", 40)),
                              Value(dw_field("PDPACKING", "C", 10)), Value(dw_field("PDDISDT", "D", 10))};
    OARRSERVER = Value(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(), {Value(structure), Value(rows)}));
    const rt::Array columns{Value(dw_column("Code", names::PRODUCT::Fld::PDCODE(), 13, Value(1))),
                            Value(dw_column("Product Name", names::PRODUCT::Fld::PDNAME(), 40, Value(1))),
                            Value(dw_column("Packing", names::PRODUCT::Fld::PDPACKING(), 13, Value(2))),
                            Value(dw_column("Discontinue Date", names::PRODUCT::Fld::PDDISDT(), 15, Value()))};
    const Value grid = ui::control(*this, ::names::DISCONTINUEWIN::Ctl::ODCPRODUCTLISTBROWSER());
    rt::send(grid, names::ui::TBBROWSER::Msg::USEWITHFS(), {OARRSERVER, Value(), Value(), Value(), Value(columns)});
    if (auto* g = dynamic_cast<ui::TBBROWSER*>(grid.object_value())) {
        // The grid is opened for editing as a whole and then closed column by column, leaving the
        // discontinue date as the one column that can be changed.
        g->editable = true;
        for (const auto& c : g->columns()) c->editable = c->field == names::PRODUCT::Fld::PDDISDT();
    }
    rt::send(grid, gui::msg::REFRESH());
    return Value(true);
}

// Edits are allowed by the column's position in the grid, where 4 is the discontinue date. An
// event without a cell counts as column 0, so modes 1 and 2 answer FALSE for it. Nil is returned
// for what is not handled here.
Value DISCONTINUEWIN::CELLEDIT(rt::Args a) {
    auto* e = a[0].is_object() ? dynamic_cast<gui::CELLEDITEVENT*>(a[0].object_value()) : nullptr;
    if (!e) return Value();
    auto* cell = e->EDITCELL.is_object() ? dynamic_cast<gui::BCELL*>(e->EDITCELL.object_value()) : nullptr;
    const int column = cell ? cell->COLUMN : 0;
    if (e->EDITMODE == 1 || e->EDITMODE == 2) return Value(column == 4);
    if (e->EDITMODE == 5 && column == 4) {
        const Value grid = ui::control(*this, ::names::DISCONTINUEWIN::Ctl::ODCPRODUCTLISTBROWSER());
        rt::try_send(grid, names::ui::TBBROWSER::Msg::SETCURRENTROWWITHFOCUS(),
                     {rt::access(grid, ::names::gui::BBROWSER::Msg::CURRENTROW())});
        return Value(true);
    }
    return Value();
}

// Changes the listed rows in memory; the product table is untouched until PBOK.
Value DISCONTINUEWIN::PBUPDATE() {
    auto* rows = dynamic_cast<gui::BARRAYSERVER*>(OARRSERVER.object_value());
    if (!rows) return Value(false);
    const Value edit = ui::control(*this, ::names::DISCONTINUEWIN::Ctl::ODCMDISCDATE());
    Value date = rt::access(edit, gui::msg::VALUE());
    // Answering No returns TRUE with every row as it was. Answering Yes puts a true empty date
    // into the edit as well, so the field shows what the rows were given.
    if (!date.is_date() || date.is_empty()) {
        if (!util::ui().yes_no_box(GOMAINWINDOW, "Continue", "Would you like to empty Discontinue date?"))
            return Value(true);
        date = Value::empty_date();
        rt::assign(edit, gui::msg::VALUE(), date);
    }
    // Notifications are held back while the loop moves through the rows, so the grid need not
    // follow each step. Nothing may return between the suspend and the reset; the single REFRESH
    // afterwards shows the result.
    rt::send(OARRSERVER, dbf::msg::SUSPENDNOTIFICATION());
    for (rows->go_top(); !rows->eof(); rows->skip(1))
        rt::send(OARRSERVER, dbf::msg::FIELDPUT(), {Value(names::PRODUCT::Fld::PDDISDT()), date});
    rows->go_top();
    rt::send(OARRSERVER, dbf::msg::RESETNOTIFICATION());
    rt::send(ui::control(*this, ::names::DISCONTINUEWIN::Ctl::ODCPRODUCTLISTBROWSER()), gui::msg::REFRESH());
    return Value(true);
}

Value DISCONTINUEWIN::PBOK() {
    // DESTROY below may drop the last other reference to the dialog; this one keeps the object
    // alive until the method has returned.
    rt::Ref<DISCONTINUEWIN> keep(this);
    auto* rows = dynamic_cast<gui::BARRAYSERVER*>(OARRSERVER.object_value());
    if (!rows) return Value(false);
    auto* products = tables::table_of(PRODTBL);
    if (!products) return Value(false);
    // Every listed row is written, changed or not.
    std::vector<pm::ProductChange> changes;
    for (const Value& r : rows->rows().items()) {
        const rt::Array& row = r.array_value();
        Value date = row.get(4);
        // A row whose date is missing or of another type clears the product's date.
        if (!date.is_date()) date = Value::empty_date();
        changes.push_back({rt::string_or_empty(row.get(1)), {{names::PRODUCT::Fld::PDDISDT(), date}}});
    }
    // An empty list takes no lock and writes nothing; the dialog simply closes. The lock lives in
    // this block, so it is given back before DESTROY.
    if (!changes.empty()) {
        core::MaintenanceLock lock("Update Discountinue Date");
        if (!lock.held_or_said()) return Value(false);
        const pm::ProductWriteResult r = pm::write_products(*products, changes);
        const std::string report = pm::write_report(r);
        if (!report.empty()) util::ui().info_box(Value(this), "Update Discountinue Date", report);
        // The report can come with a successful write too, so it is this flag that decides. On
        // failure the dialog stays open with its dates, ready for another try.
        if (!r.written) return Value(false);
    }
    DESTROY({});
    return Value(true);
}

Value DISCONTINUEWIN::PBEXIT() {
    DESTROY({});
    return Value(true);
}

// PRODTBL is emptied after the close, so that a repeated call finds no table to close again.
Value DISCONTINUEWIN::DESTROY(rt::Args a) {
    if (auto* t = tables::table_of(PRODTBL))
        if (t->used()) t->CLOSE();
    PRODTBL = Value();
    return ui::TBDATADIALOG::DESTROY(a);
}

const rt::Class& DISCONTINUEWIN::static_class() {
    using W = DISCONTINUEWIN;
    // Built on the first call and shared by every later one.
    static const rt::Class& c =
        ui::window_class<W>("DISCONTINUEWIN", ui::TBDATADIALOG::static_class(), DISCONTINUEWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}
