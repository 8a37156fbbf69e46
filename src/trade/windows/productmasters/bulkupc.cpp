/*
 * Links listed products to catalogue entries by way of an in-memory copy of the list. PBGROUPLIST
 * leaves the ticked groups in MACRNGARR, PBSHOW reads their products into OARRSERVER, and CELLEDIT
 * changes rows there with the help of FILLCOMBO's VALUELIST. The product table is touched only
 * when PBOK turns those rows into changes and writes them under the maintenance lock. POSTINIT
 * opens the tables that these steps share, and DESTROY closes them.
 */
#include "trade/windows/productmasters/bulkupc.h"

#include <cctype>
#include <optional>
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
#include "tables/common/group.names.h"
#include "tables/common/medicine.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/held.h"
#include "trade/labels/pickers.h"
#include "trade/productmasters/productlists.h"
#include "trade/windows/productmasters/bulkkit.h"
#include "trade/windows/productmasters/bulkupc.names.h"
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

namespace UPDUPCWIN_decl {

using gui::ControlKind;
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
    {103, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Update UPC", {322, 195, 56, 14}, 0, "&Update UPC"},
    {104, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {380, 195, 54, 14}, 0, "E&xit"},
};
constexpr ui::WindowDecl kWindow{"UpdUPCWin", {0, 0, 438, 214}, "Update Product UPC", {"MS Shell Dlg", 8}, kControls};
// Differs from kWindow in its name alone; both use kControls, so a change to a control reaches
// both windows.
constexpr ui::WindowDecl kWindowC{"CUpdUPCWin", {0, 0, 438, 214}, "Update Product UPC", {"MS Shell Dlg", 8}, kControls};

// The list's rows: each product, the catalogue's product name chosen for it
// and that product's UPC.
constexpr core::ArrayFieldDecl kFields[] = {
    {"PDCODE", "C", 12, 0}, {"PDNAME", "C", 40, 0}, {"PDPACKING", "C", 10, 0}, {"PDNM", "C", 150, 0}, {"UPC", "C", 30, 0}};

}  // namespace UPDUPCWIN_decl

namespace bulkupc_cpp {

namespace pm = trade::productmasters;

// Null when the control is not a TBBROWSER, so callers must test the result.
ui::TBBROWSER* uu_grid(rt::Object& w) {
    return dynamic_cast<ui::TBBROWSER*>(
        ui::control(w, ::names::UPDUPCWIN::Ctl::ODCPRODUCTLISTBROWSER()).object_value());
}

// Makes the form in which SKUs are compared: " zeptol 650 " becomes "ZEPTOL 650". The cast to
// unsigned char is needed because toupper is undefined for negative char values.
std::string uu_upper(std::string s) {
    s = rt::alltrim(s);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

rt::Array uu_column(const char* caption, const rt::Symbol& field, int width, int align) {
    return rt::Array{Value(caption), Value(field), Value(width), Value(align)};
}

Value uu_get(const Value& server, const rt::Symbol& field) {
    return rt::send(server, dbf::msg::FIELDGET(), {Value(field)});
}

// The entry of the offered list whose SKU is the text (blank: the blank
// entry); null when the text is not offered.
std::optional<rt::Array> uu_entry(const Value& list, const std::string& text) {
    if (!list.is_array()) return std::nullopt;
    const std::string wanted = uu_upper(text);
    // The first match wins, so of two entries with the same SKU the later one's UPC can't be
    // picked. Blank text matches the {"", ""} entry that FILLCOMBO puts first.
    for (const Value& e : list.array_value().items())
        if (e.is_array() && uu_upper(rt::string_or_empty(e.array_value().get(1))) == wanted) return e.array_value();
    return std::nullopt;
}

}  // namespace bulkupc_cpp

using namespace bulkupc_cpp;

Value UPDUPCWIN::INIT(rt::Args a) {
    using namespace UPDUPCWIN_decl;
    const ui::WindowDecl& decl = second_edition() ? kWindowC : kWindow;
    begin(decl, a);
    bulkkit::mark_buttons(*this, {::names::UPDUPCWIN::Ctl::OCCPBGROUPLIST(), ::names::UPDUPCWIN::Ctl::OCCPBSHOW(),
                                  ::names::UPDUPCWIN::Ctl::OCCPBOK(), ::names::UPDUPCWIN::Ctl::OCCPBEXIT()});
    finish(decl, a);
    return Value();
}

// PBSHOW, FILLCOMBO and PBOK each test their table before using it, so they cope with one that is
// not there. GROUPTBL serves the second edition's pick; the first edition's pick_groups opens and
// closes GROUP for itself.
Value UPDUPCWIN::POSTINIT(rt::Args a) {
    GROUPTBL = Value(tables::open_checked(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD(), true));
    PRODTBL = Value(tables::open_checked(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_GP()));
    UPCTBL = Value(tables::open_checked(names::tables_common::cls::UPC(), names::UPC::Tag::UPC_SKU(), true));
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value UPDUPCWIN::PBGROUPLIST(rt::Args a) {
    // A missing or nil argument means show the list; only an explicit false value fills the fields
    // without showing it.
    const bool show = a.size() == 0 || a[0].is_nil() || rt::is_true(a[0]);
    if (!second_edition()) return Value(bulkkit::pick_groups(*this, show, MACARR, MACRNGARR));
    // Cleared first, so a pick that fails leaves both empty, though this branch answers true
    // either way. The first edition's branch answers whether a choice was made.
    MACARR = Value(rt::Array());
    MACRNGARR = Value(rt::Array());
    labels::CompanyPick p;
    p.mark = true;
    p.show = show;
    p.reduce = true;
    p.origin = gui::make_point({155, 8});
    p.owner = Value(this);
    rt::Array display, selection;
    // The selection rows must hold code and tick in the same places as the first edition's,
    // because PBSHOW reads both through ticked_groups.
    if (GROUPTBL.is_object() && labels::GETGPARR(GROUPTBL, display, selection, p)) {
        MACARR = Value(display);
        MACRNGARR = Value(selection);
    }
    return Value(true);
}

// Builds the list afresh from the product table, so picks not yet written are lost when it is
// called again.
Value UPDUPCWIN::PBSHOW() {
    auto* products = tables::table_of(PRODTBL);
    if (!products) return Value(false);
    const std::vector<std::string> groups = bulkkit::ticked_groups(MACRNGARR);
    rt::Array rows;
    for (const pm::ListedProduct& p : pm::upc_rows(*products, groups))
        rows.add(Value(rt::Array{Value(p.code), Value(p.name), Value(p.packing), Value(p.value), Value(p.upc)}));
    // The row values above, kFields and bulkkit::listed_rows all follow one column order: code,
    // name, packing, SKU, UPC. Changing one means changing all three.
    OARRSERVER = Value(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(),
                                  {Value(core::array_structure(UPDUPCWIN_decl::kFields)), Value(rows)}));
    // Each column is caption, field, width and alignment. CELLEDIT knows "Imp.Product" by its
    // place, 4, so moving it here means changing the number there.
    const rt::Array columns{Value(uu_column("Code", Fld::PDCODE(), 12, 1)),
                            Value(uu_column("Product Name", Fld::PDNAME(), 25, 1)),
                            Value(uu_column("Packing", Fld::PDPACKING(), 8, 2)),
                            Value(uu_column("Imp.Product", Fld::PDNM(), 150, 1)),
                            Value(uu_column("UPC", Fld::UPC(), 30, 1))};
    const Value grid = ui::control(*this, ::names::UPDUPCWIN::Ctl::ODCPRODUCTLISTBROWSER());
    rt::send(grid, names::ui::TBBROWSER::Msg::USEWITHFS(), {OARRSERVER, Value(), Value(), Value(), Value(columns)});
    if (ui::TBBROWSER* g = uu_grid(*this)) {
        g->editable = true;
        // UPC is marked editable too, but CELLEDIT refuses to start an edit outside column 4, so
        // F2 on the UPC column opens no editor.
        for (const auto& c : g->columns())
            c->editable = c->field == Fld::PDNM() || c->field == Fld::UPC();
    }
    rt::send(grid, gui::msg::REFRESH());
    return Value(true);
}

// Offers entries for the list's current row only, so it has to run again for each row edited. For
// "ZEPTOL 650" the list may be the blank entry, ZEPTOL 500, ZEPTOL 650 and ZEPTOLAX; with no
// catalogue or no list it is the blank entry alone.
Value UPDUPCWIN::FILLCOMBO() {
    rt::Array list{Value(rt::Array{Value(""), Value("")})};
    auto* catalogue = tables::table_of(UPCTBL);
    if (catalogue && OARRSERVER.is_object())
        for (const auto& [sku, upc] :
             pm::upc_candidates(*catalogue, rt::string_or_empty(uu_get(OARRSERVER, Fld::PDNAME()))))
            list.add(Value(rt::Array{Value(sku), Value(upc)}));
    VALUELIST = Value(list);
    rt::send(ui::control(*this, ::names::UPDUPCWIN::Ctl::ODCPRODUCTLISTBROWSER()), gui::msg::REFRESH());
    return Value(true);
}

// Answers the grid's edit events according to EDITMODE: 1 and 2 decide whether the cell may be
// edited, 5 whether the text is acceptable, and 7 stores it. Other modes get an empty Value. The
// caller must pass at least one argument, since a[0] is read unchecked.
Value UPDUPCWIN::CELLEDIT(rt::Args a) {
    auto* e = a[0].is_object() ? dynamic_cast<gui::CELLEDITEVENT*>(a[0].object_value()) : nullptr;
    if (!e) return Value();
    auto* cell = e->EDITCELL.is_object() ? dynamic_cast<gui::BCELL*>(e->EDITCELL.object_value()) : nullptr;
    const int column = cell ? cell->COLUMN : 0;
    if (e->EDITMODE == 1 || e->EDITMODE == 2) {
        if (column != 4) return Value(false);
        // Refilled before the editor gets its answer, so modes 5 and 7 check the text against this
        // row's entries and not those of the row edited before.
        FILLCOMBO();
        return Value(true);
    }
    if (column != 4) return Value();
    // Only an offered entry (or the blank one) is taken.
    if (e->EDITMODE == 5) return Value(uu_entry(VALUELIST, rt::string_or_empty(e->VALUE)).has_value());
    if (e->EDITMODE == 7) {
        if (const std::optional<rt::Array> entry = uu_entry(VALUELIST, rt::string_or_empty(e->VALUE))) {
            // Both fields come from the catalogue entry, not from the typed text, which keeps SKU
            // and UPC a matching pair: "zeptol 650" stores "ZEPTOL 650" with its UPC 8901002.
            rt::send(OARRSERVER, dbf::msg::FIELDPUT(), {Value(Fld::UPC()), entry->get(2)});
            rt::send(OARRSERVER, dbf::msg::FIELDPUT(), {Value(Fld::PDNM()), entry->get(1)});
            rt::send(OARRSERVER, dbf::msg::COMMIT());
            rt::send(ui::control(*this, ::names::UPDUPCWIN::Ctl::ODCPRODUCTLISTBROWSER()), gui::msg::REFRESH());
        }
        return Value(true);
    }
    return Value();
}

Value UPDUPCWIN::PBOK() {
    // Holds a reference so that the window outlives the DESTROY call below until this method
    // returns.
    rt::Ref<UPDUPCWIN> keep(this);
    // Without a list from PBSHOW there is nothing to write, and the window stays open.
    if (!dynamic_cast<gui::BARRAYSERVER*>(OARRSERVER.object_value())) return Value(false);
    const std::vector<pm::ListedProduct> listed = bulkkit::listed_rows(OARRSERVER);
    if (auto* products = tables::table_of(PRODTBL)) {
        // Refused while documents are open for entry: the warning says why,
        // nothing is written and the list stays for another try.
        core::MaintenanceLock lock("Update Product UPC");
        if (!lock.held_or_said()) return Value(false);
        // The lock lasts to the end of this block, so it covers the write and the report box and
        // is gone before DESTROY closes the tables.
        const pm::ProductWriteResult r = pm::write_products(*products, pm::upc_changes(listed));
        const std::string report = pm::write_report(r);
        if (!report.empty()) util::ui().info_box(Value(this), "Update Product UPC", report);
    }
    // Reached after a write even when it had something to report, so the window closes then too;
    // only the two early returns leave it open.
    DESTROY({});
    return Value(true);
}

// The picks live only in OARRSERVER, so closing without a write is enough to drop them.
Value UPDUPCWIN::PBEXIT() {
    DESTROY({});
    return Value(true);
}

// PBOK and PBEXIT both close through here, so a table added to POSTINIT needs its close in this
// one place.
Value UPDUPCWIN::DESTROY(rt::Args a) {
    tables::close_held(GROUPTBL);
    tables::close_held(PRODTBL);
    tables::close_held(UPCTBL);
    return ui::TBDATAWINDOW::DESTROY(a);
}

const rt::Class& UPDUPCWIN::static_class() {
    using W = UPDUPCWIN;
    static const rt::Class& c =
        ui::window_class<W>("UPDUPCWIN", ui::TBDATAWINDOW::static_class(), UPDUPCWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}

// Names UPDUPCWIN's class as its parent, so the handlers are inherited and only the window
// declaration and second_edition() differ.
const rt::Class& CUPDUPCWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<CUPDUPCWIN>("CUPDUPCWIN", UPDUPCWIN::static_class(), UPDUPCWIN_decl::kWindowC).build();
    return c;
}
