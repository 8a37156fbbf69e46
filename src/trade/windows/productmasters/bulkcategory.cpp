/*
 * Lets the user change the category names of many products in an in-memory list and then writes
 * them to the product table in one go. PBGROUPLIST fills MACRNGARR, PBSHOW reads the ticked groups
 * from it and builds OARRSERVER from the product and category tables, and the grid edits that
 * array. PBUPDATE and cell edits touch only the array; PBOK alone turns it into product changes,
 * under the maintenance lock. POSTINIT opens the three tables the window holds and DESTROY closes
 * them, so the other handlers work between those two calls.
 */
#include "trade/windows/productmasters/bulkcategory.h"

#include <string>
#include <vector>

#include "core/arraydecl.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/category.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/held.h"
#include "trade/productmasters/productlists.h"
#include "trade/windows/productmasters/bulkcategory.names.h"
#include "trade/windows/productmasters/bulkkit.h"
#include "ui/controls/combo.names.h"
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

namespace UPDCATEGORYWIN_decl {

using gui::ControlKind;
// Rectangles are x, y, width, height. The grid ends at 4 + 430 = 434 and the Exit button at 380 +
// 54 = 434, both 4 short of the window's 438. The combo's height of 80 includes its dropped-down
// list, as is usual for Win32 combo boxes, so 196 + 80 may exceed the window's 214.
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
    {103,
     "OCCPBUPDATE",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Update Category To All",
     {200, 195, 92, 14},
     0,
     "Update Category To All"},
    {104,
     "OCCPBOK",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Update Category",
     {296, 195, 80, 14},
     0,
     "&Update Category"},
    {105, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {380, 195, 54, 14}, 0, "E&xit"},
    {106,
     "ODCSC_PDCATEGORY",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Producr Category",
     {4, 197, 66, 10},
     0,
     "SC_PDCATEGORY"},
    {107,
     "ODCMCMBCATEGORY",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {72, 196, 124, 80},
     gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL,
     "Category"},
};
constexpr ui::WindowDecl kWindow{
    "UpdCategoryWin", {0, 0, 438, 214}, "Update Product Category", {"MS Shell Dlg", 8}, kControls};

// The product list's array: {name, type, length, decimals}.
constexpr core::ArrayFieldDecl kFields[] = {
    {"PDCODE", "C", 12, 0}, {"PDNAME", "C", 40, 0}, {"PDPACKING", "C", 10, 0}, {"PDCATNM", "C", 30, 0}};

}  // namespace UPDCATEGORYWIN_decl

namespace bulkcategory_cpp {

namespace pm = trade::productmasters;

// Gives null when the control is not a TBBROWSER, so callers have to test the result.
ui::TBBROWSER* uc_grid(rt::Object& w) {
    return dynamic_cast<ui::TBBROWSER*>(
        ui::control(w, ::names::UPDCATEGORYWIN::Ctl::ODCPRODUCTLISTBROWSER()).object_value());
}

// The four entries are positional: caption, field, width, alignment. The alignment is passed on as
// given, and is nil for the category column.
rt::Array uc_column(const char* caption, const rt::Symbol& field, int width, const Value& align) {
    return rt::Array{Value(caption), Value(field), Value(width), align};
}

}  // namespace bulkcategory_cpp

using namespace bulkcategory_cpp;

// The five buttons and the category label are marked between begin and finish; the grid and the
// combo are left out.
Value UPDCATEGORYWIN::INIT(rt::Args a) {
    using namespace UPDCATEGORYWIN_decl;
    begin(kWindow, a);
    bulkkit::mark_buttons(
        *this, {::names::UPDCATEGORYWIN::Ctl::OCCPBGROUPLIST(), ::names::UPDCATEGORYWIN::Ctl::OCCPBSHOW(),
                ::names::UPDCATEGORYWIN::Ctl::OCCPBUPDATE(), ::names::UPDCATEGORYWIN::Ctl::OCCPBOK(),
                ::names::UPDCATEGORYWIN::Ctl::OCCPBEXIT(), ::names::UPDCATEGORYWIN::Ctl::ODCSC_PDCATEGORY()});
    finish(kWindow, a);
    return Value();
}

// The handles stay in the window's fields until DESTROY. PRODTBL is opened without the final true
// that the other two get, and it is the table PBOK writes through.
Value UPDCATEGORYWIN::POSTINIT(rt::Args a) {
    GROUPTBL = Value(tables::open_checked(::names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD(), true));
    PRODTBL = Value(tables::open_checked(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_GP()));
    CATTBL = Value(tables::open_checked(::names::tables_common::cls::CATMST(), names::CATMST::Tag::CT_CD(), true));
    return ui::TBDATADIALOG::POSTINIT(a);
}

// A missing or nil argument counts as true, so a plain button press shows the picker; only an
// explicit false value turns it off.
Value UPDCATEGORYWIN::PBGROUPLIST(rt::Args a) {
    const bool show = a.size() == 0 || a[0].is_nil() || rt::is_true(a[0]);
    return Value(bulkkit::pick_groups(*this, show, MACARR, MACRNGARR));
}

// Each press builds a new array from the tables, so category edits not yet written disappear from
// the list.
Value UPDCATEGORYWIN::PBSHOW() {
    auto* products = tables::table_of(PRODTBL);
    auto* categories = tables::table_of(CATTBL);
    if (!products || !categories) return Value(false);
    const std::vector<std::string> groups = bulkkit::ticked_groups(MACRNGARR);
    rt::Array rows;
    // Values go in by position and must follow the order of kFields; p.value is the category name
    // and lands in PDCATNM.
    for (const pm::ListedProduct& p : pm::category_rows(*products, *categories, groups))
        rows.add(Value(rt::Array{Value(p.code), Value(p.name), Value(p.packing), Value(p.value)}));
    OARRSERVER = Value(rt::create(::names::ui_grid::cls::MRWLBARRAYSERVER(),
                                  {Value(core::array_structure(UPDCATEGORYWIN_decl::kFields)), Value(rows)}));
    // The category is the fourth column, and CELLEDIT tests for column 4. Adding or moving a
    // column here needs the same change there.
    const rt::Array columns{Value(uc_column("Code", Fld::PDCODE(), 13, Value(1))),
                            Value(uc_column("Product Name", Fld::PDNAME(), 40, Value(1))),
                            Value(uc_column("Packing", Fld::PDPACKING(), 13, Value(2))),
                            Value(uc_column("CateGory", Fld::PDCATNM(), 30, Value()))};
    const Value grid = ui::control(*this, ::names::UPDCATEGORYWIN::Ctl::ODCPRODUCTLISTBROWSER());
    rt::send(grid, names::ui::TBBROWSER::Msg::USEWITHFS(), {OARRSERVER, Value(), Value(), Value(), Value(columns)});
    // The grid as a whole is made editable, then each column is set separately, so only the
    // category name accepts edits.
    if (ui::TBBROWSER* g = uc_grid(*this)) {
        g->editable = true;
        for (const auto& c : g->columns()) c->editable = c->field == Fld::PDCATNM();
    }
    const Value combo = ui::control(*this, ::names::UPDCATEGORYWIN::Ctl::ODCMCMBCATEGORY());
    // category_rows has just worked on this same table, so the order is set here instead of
    // relying on how it was left.
    categories->lib_setorder(names::CATMST::Tag::CT_CD());
    // PDCATNAME is given twice. PBUPDATE copies the combo's VALUE straight into PDCATNM, which
    // holds names and not codes.
    rt::send(combo, names::ui::TBCOMBOBOX::Msg::FILLUSINGBLANK(),
             {CATTBL, Value(names::CATMST::Fld::PDCATNAME()), Value(names::CATMST::Fld::PDCATNAME())});
    rt::send(grid, gui::msg::REFRESH());
    return Value(true);
}

// Modes 1 and 2 get a definite answer: true for column 4, false for any other, so mode 1 on column
// 2 is refused. Mode 5 gets true on column 4 and nil elsewhere. An event without a cell counts as
// column 0, which modes 1 and 2 refuse.
Value UPDCATEGORYWIN::CELLEDIT(rt::Args a) {
    auto* e = a[0].is_object() ? dynamic_cast<gui::CELLEDITEVENT*>(a[0].object_value()) : nullptr;
    if (!e) return Value();
    auto* cell = e->EDITCELL.is_object() ? dynamic_cast<gui::BCELL*>(e->EDITCELL.object_value()) : nullptr;
    const int column = cell ? cell->COLUMN : 0;
    if (e->EDITMODE == 1 || e->EDITMODE == 2) return Value(column == 4);
    if (e->EDITMODE == 5 && column == 4) return Value(true);
    return Value();
}

Value UPDCATEGORYWIN::PBUPDATE() {
    auto* rows = dynamic_cast<gui::BARRAYSERVER*>(OARRSERVER.object_value());
    if (!rows) return Value(false);
    const Value combo = ui::control(*this, ::names::UPDCATEGORYWIN::Ctl::ODCMCMBCATEGORY());
    // Trimmed, so a choice made up only of spaces counts as empty and leads to the question below.
    std::string value = rt::alltrim(rt::string_or_empty(rt::access(combo, gui::msg::VALUE())));
    if (value.empty()) {
        // Answering no leaves every row as it was and still returns true.
        if (!util::ui().yes_no_box(GOMAINWINDOW, "Continue", "Would you like to empty Category ?")) return Value(true);
        rt::assign(combo, gui::msg::VALUE(), Value(""));
    }
    // Keeps the grid from following every move and write of the loop. It has to be paired with
    // RESETNOTIFICATION below, after which one REFRESH shows the result.
    rt::send(OARRSERVER, dbf::msg::SUSPENDNOTIFICATION());
    for (rows->go_top(); !rows->eof(); rows->skip(1))
        rt::send(OARRSERVER, dbf::msg::FIELDPUT(), {Value(Fld::PDCATNM()), Value(value)});
    // The loop ends past the last row, so the array is put back on its first row before
    // notifications resume.
    rows->go_top();
    rt::send(OARRSERVER, dbf::msg::RESETNOTIFICATION());
    rt::send(ui::control(*this, ::names::UPDCATEGORYWIN::Ctl::ODCPRODUCTLISTBROWSER()), gui::msg::REFRESH());
    return Value(true);
}

Value UPDCATEGORYWIN::PBOK() {
    // Keeps the object alive through DESTROY until this method has returned.
    rt::Ref<UPDCATEGORYWIN> keep(this);
    // Without a list from PBSHOW there is nothing to write; the window stays open.
    if (!OARRSERVER.is_object()) return Value(false);
    auto* products = tables::table_of(PRODTBL);
    // The list carries category names, so a second CATMST is opened in name order for
    // category_changes, while CATTBL keeps its own order and position.
    rt::Ref<DBFSERVER> names =
        tables::open_checked(::names::tables_common::cls::CATMST(), names::CATMST::Tag::CT_NM(), true);
    if (products && names && names->used()) {
        // Refused while documents are open for entry: the warning says why,
        // nothing is written and the list stays for another try.
        core::MaintenanceLock lock("Update Product Category");
        if (!lock.held_or_said()) {
            // This early return does not reach the common close below, so it has to close the
            // table itself.
            tables::close_table(names);
            return Value(false);
        }
        // Runs while lock is in scope; moving the write out of this block would take it out from
        // under the maintenance lock.
        const pm::ProductWriteResult r =
            pm::write_products(*products, pm::category_changes(*names, bulkkit::listed_rows(OARRSERVER)));
        // An empty report means there is nothing to tell, and no box appears.
        const std::string report = pm::write_report(r);
        if (!report.empty()) util::ui().info_box(Value(this), "Update Product Category", report);
    }
    tables::close_table(names);
    // Comes after the report because the box is owned by this window. The window closes whatever
    // the report says; of the paths that return early, both leave it open.
    DESTROY({});
    return Value(true);
}

Value UPDCATEGORYWIN::PBEXIT() {
    DESTROY({});
    return Value(true);
}

// PBOK and PBEXIT both end here. The tables are released before the base class takes the window
// down; the extra CATMST of PBOK is closed there, not here.
Value UPDCATEGORYWIN::DESTROY(rt::Args a) {
    tables::close_held(GROUPTBL);
    tables::close_held(PRODTBL);
    tables::close_held(CATTBL);
    return ui::TBDATADIALOG::DESTROY(a);
}

// The class is built on the first call and the same object is returned afterwards. It is given
// kWindow, the declaration INIT also uses.
const rt::Class& UPDCATEGORYWIN::static_class() {
    using W = UPDCATEGORYWIN;
    static const rt::Class& c =
        ui::window_class<W>("UPDCATEGORYWIN", ui::TBDATADIALOG::static_class(), UPDCATEGORYWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}
