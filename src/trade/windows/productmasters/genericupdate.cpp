/*
 * Assigns products to a category or a generic, or lists them by schedule, through a list window
 * and a small entry window opened from it. The list window's mode ("C", "G" or "S") and entry
 * decide which products PBSHOW copies from the product table into a row server. PBADD and PBMODIFY
 * open entry windows that share that row server and keep asking their owner for its mode, so the
 * owner must outlive them and closes them in its own DESTROY. PBOK updates both the row and the
 * product record, then refreshes the owner's list; PBDELETE blanks the product's field and drops
 * the row. The table orders are shared state: methods set the order they need before they seek.
 */
#include "trade/windows/productmasters/genericupdate.h"

#include <cctype>
#include <string>

#include "accounts/names.var.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/order.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "tables/common/category.names.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/held.h"
#include "tables/kit/values.h"
#include "trade/productmasters/names.cls.h"
#include "trade/productmasters/updserver.h"
#include "trade/productmasters/updserver.names.h"
#include "trade/windows/names.control.h"
#include "trade/windows/names.fn.h"
#include "trade/windows/productmasters/genericupdate.names.h"
#include "trade/windows/productmasters/names.cls.h"
#include "ui/controls/combo.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/grid/browser.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace UPDGENCATEGORYWIN_decl {

using gui::ControlKind;
// Each control has two names. The code reaches it by the first, such as ODCMCMBUPDATE, while
// events report the last, such as MCMBUPDATE, which LISTBOXSELECT compares. A renamed control has
// to be changed in both places.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_PDCATEGORY1", &uic::TBFIXEDTEXT, ControlKind::Text, "Update", {4, 6, 30, 10}, 0, "SC_PDCATEGORY1"},
    {101,
     "ODCMCMBUPDATE",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {36, 4, 60, 60},
     gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL,
     "MCMBUPDATE"},
    {102,
     "ODCSC_PDCATEGORY",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Produc Generic/Category/Schedule",
     {100, 6, 130, 10},
     0,
     "SC_PDCATEGORY"},
    {103,
     "ODCMCMBCATEGORY",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {232, 4, 136, 80},
     gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL,
     "MCMBCATEGORY"},
    {104,
     "OCCPBSHOW",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Show Products",
     {372, 3, 64, 14},
     0,
     "Show Products"},
    {105,
     "ODCPRODUCTLISTBROWSER",
     &grc::TBBROWSER,
     ControlKind::Custom,
     "",
     {4, 22, 432, 180},
     gui::WS_BORDER,
     "ProductListBrowser"},
    {106, "OCCPBADD", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Add", {147, 208, 46, 14}, 0, "&Add"},
    {107, "OCCPBDELETE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Delete", {197, 208, 46, 14}, 0, "&Delete"},
    {108, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {247, 208, 46, 14}, 0, "E&xit"},
};
constexpr ui::WindowDecl kWindow{
    "UpdGenCategoryWin", {0, 0, 440, 226}, "Update Product Category", {"MS Shell Dlg", 8}, kControls};
constexpr ui::WindowDecl kWindowC{
    "CUpdGenCategoryWin", {0, 0, 440, 226}, "Update Product Category", {"MS Shell Dlg", 8}, kControls};

}  // namespace UPDGENCATEGORYWIN_decl

namespace UPDDETAIL_decl {

using gui::ControlKind;
// Makes the edit turn typed letters into capitals. The generic name below goes without it, so it
// keeps its mixed case, and gu_code_by_name raises the text itself before it seeks.
constexpr uint32_t kUpper = gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL;
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_STPDCODE", &uic::TBFIXEDTEXT, ControlKind::Text, "Pd.Code", {4, 2, 60, 9}, 0, "SC_STPDCODE"},
    {101, "ODCMSTPDCODE", &lkc::EPRODUCTCODESLE, ControlKind::Edit, "", {4, 12, 60, 12}, kUpper, "Pd.Code"},
    {102, "ODCSC_STPDNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Product ", {68, 2, 60, 9}, 0, "SC_STPDNAME"},
    {103, "ODCMSTPDNAME", &lkc::EPRODUCTNAMESLE, ControlKind::Edit, "", {68, 12, 150, 12}, kUpper, "Product "},
    {104,
     "ODCSC_PDSHELFID1",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Generic Name:",
     {222, 2, 80, 9},
     0,
     "SC_PDSHELFID1"},
    {105,
     "ODCMPDGENNAME",
     &lkc::EGENMASTSLE,
     ControlKind::Edit,
     "",
     {222, 12, 120, 12},
     gui::WS_DISABLED | gui::ES_AUTOHSCROLL,
     "Generic Name"},
    {106, "ODCSC_PDCTCD", &uic::TBFIXEDTEXT, ControlKind::Text, "Category :", {346, 2, 60, 9}, 0, "SC_PDCTCD"},
    {107,
     "ODCMPDCATNAME",
     &lkc::EPRODUCTTYPESLE,
     ControlKind::Edit,
     "",
     {346, 12, 90, 12},
     gui::WS_DISABLED | kUpper,
     "Category :"},
    {108, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {440, 11, 40, 14}, 0, "&Ok"},
};
constexpr ui::WindowDecl kWindow{"UpdDetail", {0, 0, 484, 28}, "", {"MS Shell Dlg", 8}, kControls};
constexpr ui::WindowDecl kWindowC{"CUpdDetail", {0, 0, 484, 28}, "", {"MS Shell Dlg", 8}, kControls};

}  // namespace UPDDETAIL_decl

namespace genericupdate_cpp {

namespace pm = trade::productmasters;

std::string gu_upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for letters beyond ASCII.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// True for Escape alone: with Shift, Ctrl or Alt held down it is false, as it is for a null event.
// Both windows close on it.
bool gu_plain_escape(gui::KEYEVENT* e) {
    const gui::Model& m = gui::model();
    return e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) &&
           !m.key_down(gui::VK_MENU);
}

Value gu_value(rt::Object& w, const rt::Symbol& control) {
    return rt::access(ui::control(w, control), gui::msg::VALUE());
}
void gu_set(rt::Object& w, const rt::Symbol& control, const Value& v) {
    rt::assign(ui::control(w, control), gui::msg::VALUE(), v);
}

// The master of a mode in the entry box: a blank entry, then its records.
void gu_fill_entries(UPDGENCATEGORYWIN& w, const std::string& mode) {
    // Any mode other than "C" and "S" falls through to the generics, here and in the choice of
    // field below.
    Value table = mode == "C" ? w.CATTBL : mode == "S" ? w.SHDMASTBL : w.GENTBL;
    const rt::Symbol& field = mode == "C"   ? names::CATMST::Fld::PDCATNAME()
                              : mode == "S" ? names::SHDMAS::Fld::SHDCODE()
                                            : names::GENMAST::Fld::GENNAME();
    // PBSHOW leaves the generics in schedule order after listing a schedule, so the name order is
    // set again before the box is filled.
    if (mode == "G")
        if (auto* g = tables::table_of(table)) g->lib_setorder(names::GENMAST::Tag::GEN_NM());
    // The same field is passed twice, so what entry() later returns is a name for categories and
    // generics but the code itself for schedules. PBSHOW relies on this: it looks up the first two
    // by name and seeks the schedule directly.
    rt::send(ui::control(w, ::names::UPDGENCATEGORYWIN::Ctl::ODCMCMBCATEGORY()),
             names::ui::TBCOMBOBOX::Msg::FILLUSINGBLANK(), {table, Value(field), Value(field)});
}

// The code of a generic or category by its name; "" when none.
std::string gu_code_by_name(const Value& table, const core::Order& order, const std::string& name,
                            const rt::Symbol& code_field, const rt::Symbol& name_field) {
    // Leaves the table in the given order and on the record last sought, so callers must not count
    // on its former position. An empty name returns "" before any seek.
    auto* t = tables::table_of(table);
    const std::string wanted = gu_upper(rt::alltrim(name));
    if (!t || wanted.empty()) return "";
    t->lib_setorder(order);
    // A seek can succeed on the beginning of a longer key, so the whole trimmed name is compared
    // as well. PARA may land on Paracetamol, but PARA and PARACETAMOL differ and the result is "".
    if (!t->seek(Value(wanted), false) || gu_upper(rt::alltrim(tables::field_text(*t, name_field))) != wanted)
        return "";
    return tables::field_text(*t, code_field);
}

UPDGENCATEGORYWIN* gu_owner(const Value& v) { return dynamic_cast<UPDGENCATEGORYWIN*>(v.object_value()); }

}  // namespace genericupdate_cpp

using namespace genericupdate_cpp;

// ---- UPDGENCATEGORYWIN --------------------------------------------------------------------

Value UPDGENCATEGORYWIN::INIT(rt::Args a) {
    using namespace UPDGENCATEGORYWIN_decl;
    const ui::WindowDecl& decl = second_edition() ? kWindowC : kWindow;
    begin(decl, a);
    // Both declarations share kControls, so the second edition's caption, which leaves out the
    // schedule, is set on the control itself.
    if (second_edition())
        rt::assign(ui::control(*this, ::names::UPDGENCATEGORYWIN::Ctl::ODCSC_PDCATEGORY()), gui::msg::TEXTVALUE(),
                   Value("Producr Generic/Category"));
    const Value bold = ui::bold_font();
    for (rt::Symbol c :
         {::names::UPDGENCATEGORYWIN::Ctl::OCCPBSHOW(), ::names::UPDGENCATEGORYWIN::Ctl::OCCPBADD(),
          ::names::UPDGENCATEGORYWIN::Ctl::OCCPBDELETE(), ::names::UPDGENCATEGORYWIN::Ctl::OCCPBEXIT(),
          ::names::UPDGENCATEGORYWIN::Ctl::ODCSC_PDCATEGORY(), ::names::UPDGENCATEGORYWIN::Ctl::ODCSC_PDCATEGORY1()})
        rt::assign(ui::control(*this, c), gui::msg::FONT(), bold);
    const Value label =
        rt::access(ui::control(*this, ::names::UPDGENCATEGORYWIN::Ctl::OCCPBSHOW()), gui::msg::HYPERLABEL());
    if (label.is_object()) rt::assign(label, names::HYPERLABEL::Msg::HELPCONTEXT(), Value("Show Product"));
    finish(decl, a);
    return Value();
}

Value UPDGENCATEGORYWIN::POSTINIT(rt::Args a) {
    // These tables must be open before gu_fill_entries reads them further down. PRODTBL is the one
    // PBDELETE writes through; the three masters serve to fill the entry box and to look up codes.
    // DESTROY closes all four.
    PRODTBL = Value(tables::open_checked(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD()));
    CATTBL = Value(tables::open_checked(names::tables_common::cls::CATMST(), names::CATMST::Tag::CT_NM(), true));
    GENTBL = Value(tables::open_checked(names::tables_common::cls::GENMAST(), names::GENMAST::Tag::GEN_NM(), true));
    SHDMASTBL = Value(tables::open_checked(names::tables_common::cls::SHDMAS(), names::SHDMAS::Tag::SHD_CD(), true));
    const Value modes = ui::control(*this, ::names::UPDGENCATEGORYWIN::Ctl::ODCMCMBUPDATE());
    rt::send(
        modes, gui::msg::FILLUSING(),
        {Value(rt::Array{Value(rt::Array{Value("Category"), Value("C")}), Value(rt::Array{Value("Genric"), Value("G")}),
                         Value(rt::Array{Value("Schedule"), Value("S")})})});
    // The box starts on generics and the entries are filled here to match. From then on
    // LISTBOXSELECT refills them when the mode changes.
    rt::assign(modes, gui::msg::VALUE(), Value("G"));
    gu_fill_entries(*this, "G");
    OARRSERVER = Value(rt::create(second_edition() ? names::trade_productmasters::cls::CUPDSERVER()
                                                   : names::trade_productmasters::cls::UPDSERVER()));
    rt::send(ui::control(*this, ::names::UPDGENCATEGORYWIN::Ctl::ODCPRODUCTLISTBROWSER()),
             names::ui::TBBROWSER::Msg::USEWITHFS(), {OARRSERVER, Value(), Value(), Value(), GETBROWSERCOL()});
    if (auto* g = dynamic_cast<ui::TBBROWSER*>(
            ui::control(*this, ::names::UPDGENCATEGORYWIN::Ctl::ODCPRODUCTLISTBROWSER()).object_value())) {
        // The grid as a whole is made editable, then each column is set by its field, which leaves
        // just PDCATNM open. That is the fourth column of GETBROWSERCOL, the same one CELLEDIT
        // admits by number.
        g->editable = true;
        for (const auto& c : g->columns()) c->editable = c->field == names::UPDSERVER::Fld::PDCATNM();
    }
    return ui::TBDATAWINDOW::POSTINIT(a);
}

// The columns stand in the order of the values given to UPDATEDATA after its flag: product code,
// name, packing, then the code and name of the category or generic. Both code columns carry the
// caption "Code". Moving the fourth column means changing the number 4 in CELLEDIT too.
Value UPDGENCATEGORYWIN::GETBROWSERCOL() {
    auto col = [](const char* caption, const rt::Symbol& field, int width) {
        return Value(rt::Array{Value(caption), Value(field), Value(width), Value(1)});
    };
    return Value(rt::Array{
        col("Code", names::UPDSERVER::Fld::PDCODE(), 13), col("Product Name", names::UPDSERVER::Fld::PDNAME(), 40),
        col("Packing", names::UPDSERVER::Fld::PDPACKING(), 13), col("Code", names::UPDSERVER::Fld::PDCATNM(), 10),
        col("Category/Genric Name", names::UPDSERVER::Fld::PDCATNAME(), 25)});
}

Value UPDGENCATEGORYWIN::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

std::string UPDGENCATEGORYWIN::mode() {
    return rt::trimmed_string(gu_value(*this, ::names::UPDGENCATEGORYWIN::Ctl::ODCMCMBUPDATE()));
}
// Returned untrimmed, unlike mode(). Callers fit it to their use: PBSHOW pads it to the width of
// the schedule field before comparing.
std::string UPDGENCATEGORYWIN::entry() {
    return rt::string_or_empty(gu_value(*this, ::names::UPDGENCATEGORYWIN::Ctl::ODCMCMBCATEGORY()));
}

Value UPDGENCATEGORYWIN::LISTBOXSELECT(gui::EVENT* e) {
    // The base handler may end up destroying the window. The reference keeps the object in memory
    // until this method returns, so that alive() can still be asked before the controls are
    // touched.
    rt::Ref<UPDGENCATEGORYWIN> keep(this);
    Value r = ui::TBDATAWINDOW::LISTBOXSELECT(e);
    auto* c = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (alive() && c && c->NAMESYM() == names::trade_windows::control::MCMBUPDATE()) gu_fill_entries(*this, mode());
    return r;
}

// Called after rows have been added or changed, by PBSHOW and by an entry window's PBOK. PBDELETE
// repeats the first two steps itself and leaves out the final end().
void UPDGENCATEGORYWIN::refresh_list() {
    rt::send(OARRSERVER, dbf::msg::SKIP(), {Value(0)});
    const Value grid = ui::control(*this, ::names::UPDGENCATEGORYWIN::Ctl::ODCPRODUCTLISTBROWSER());
    rt::send(grid, gui::msg::REFRESH());
    if (auto* g = dynamic_cast<ui::TBBROWSER*>(grid.object_value())) g->end();
}

Value UPDGENCATEGORYWIN::PBSHOW() {
    auto* rows = dynamic_cast<UPDSERVER*>(OARRSERVER.object_value());
    auto* products = tables::table_of(PRODTBL);
    if (!rows || !products) return Value(true);
    // Empties the row server first, so that rows from an earlier listing do not pile up under the
    // new ones.
    rows->use(rt::Array());
    const std::string m = mode(), value = entry();
    // Appends each product that carries the code. The caller must already have put the products in
    // the order of that key, because the loop stops at the first product with another one. With
    // keys A1, PCM, PCM, Z1 the code PCM yields two rows; a code B2 lands on the first PCM and
    // yields none. Schedules go through the generic code, so they use the same key as generics.
    auto scan = [&](const std::string& code, const std::string& name) {
        const rt::Symbol& key = m == "C" ? names::PRODUCT::Fld::PDCATCD() : names::PRODUCT::Fld::PDGENCODE();
        products->go_top();
        products->seek(Value(code), true);
        while (!products->eof() && rt::alltrim(tables::field_text(*products, key)) == rt::alltrim(code)) {
            rows->UPDATEDATA({Value(true), products->get(names::PRODUCT::Fld::PDCODE()),
                              products->get(names::PRODUCT::Fld::PDNAME()),
                              products->get(names::PRODUCT::Fld::PDPACKING()), Value(code), Value(name)});
            products->skip(1);
        }
    };
    if (m == "C") {
        // If the lookup fails, both stay empty, and scan then matches the products whose category
        // field is blank.
        std::string code, name;
        if (auto* t = tables::table_of(CATTBL)) {
            t->lib_setorder(names::CATMST::Tag::CT_NM());
            // The comma joins the two assignments into one statement under the if. Split by a
            // semicolon, the second would run after a failed seek as well.
            if (t->seek(Value(gu_upper(value)), false))
                code = tables::field_text(*t, names::CATMST::Fld::PDCATCD()),
                name = tables::field_text(*t, names::CATMST::Fld::PDCATNAME());
        }
        products->lib_setorder(names::PRODUCT::Tag::PD1_CT());
        scan(code, name);
    } else if (m == "G") {
        std::string code, name;
        if (auto* t = tables::table_of(GENTBL)) {
            t->lib_setorder(names::GENMAST::Tag::GEN_NM());
            if (t->seek(Value(gu_upper(value)), false))
                code = tables::field_text(*t, names::GENMAST::Fld::GENCODE()),
                name = tables::field_text(*t, names::GENMAST::Fld::GENNAME());
        }
        products->lib_setorder(names::PRODUCT::Tag::PD_GN());
        scan(code, name);
    } else if (auto* t = tables::table_of(GENTBL)) {
        // The function is called by name and only if the program has it, so a build without it
        // still lists schedules. It runs before the orders are set and the seek is made.
        if (second_edition() && rt::is_function(names::trade_windows::fn::UPDATEFROMBRAND()))
            rt::call_function(names::trade_windows::fn::UPDATEFROMBRAND(), {});
        products->lib_setorder(names::PRODUCT::Tag::PD_GN());
        // A product has no schedule of its own in this listing: the generics of the schedule are
        // walked one after the other, and the products of each are scanned. One listing can
        // therefore hold rows with different generic codes.
        t->lib_setorder(names::GENMAST::Tag::GEN_SHD());
        t->seek(Value(value), false);
        // The entry is padded to the width of the stored field, so that "H" equals a field holding
        // H and trailing blanks.
        while (!t->eof() && tables::field_text(*t, names::GENMAST::Fld::GENSHDCD()) ==
                                rt::padr(value, tables::field_text(*t, names::GENMAST::Fld::GENSHDCD()).size())) {
            // The position is noted and restored around scan, so that the skip goes on from this
            // generic whatever the table's position has become.
            const long at = t->recno();
            scan(tables::field_text(*t, names::GENMAST::Fld::GENCODE()),
                 tables::field_text(*t, names::GENMAST::Fld::GENNAME()));
            t->go_to(at);
            t->skip(1);
        }
    }
    refresh_list();
    rt::send(ui::control(*this, ::names::UPDGENCATEGORYWIN::Ctl::ODCPRODUCTLISTBROWSER()), gui::msg::SETFOCUS());
    return Value(true);
}

Value UPDGENCATEGORYWIN::PBADD() {
    // The fourth argument is this window, which the entry window's POSTINIT takes as its owner.
    // The new window is also kept in ODETAILS, so that DESTROY can close it; several may be open
    // at once.
    rt::Ref<rt::Object> d = rt::create(second_edition() ? names::trade_windows_productmasters::cls::CUPDDETAIL()
                                                        : names::trade_windows_productmasters::cls::UPDDETAIL(),
                                       {GOMAINWINDOW, Value(), Value(), Value(this)});
    ODETAILS.array_value().add(Value(d));
    rt::send(*d, gui::msg::SHOW(), {Value(), Value(true)});
    return Value(true);
}

// Differs from PBADD only in the false passed to SHOW, which makes the entry window start with the
// code and name of the current row.
Value UPDGENCATEGORYWIN::PBMODIFY() {
    rt::Ref<rt::Object> d = rt::create(second_edition() ? names::trade_windows_productmasters::cls::CUPDDETAIL()
                                                        : names::trade_windows_productmasters::cls::UPDDETAIL(),
                                       {GOMAINWINDOW, Value(), Value(), Value(this)});
    ODETAILS.array_value().add(Value(d));
    rt::send(*d, gui::msg::SHOW(), {Value(), Value(false)});
    return Value(true);
}

Value UPDGENCATEGORYWIN::PBDELETE() {
    auto* rows = dynamic_cast<UPDSERVER*>(OARRSERVER.object_value());
    auto* products = tables::table_of(PRODTBL);
    // At the end of the rows there is no current product, as in an empty list, so nothing is
    // written.
    if (!rows || !products || rows->eof()) return Value(true);
    const std::string code = rt::string_or_empty(rt::access(OARRSERVER, names::UPDSERVER::Fld::PDCODE()));
    const rt::Symbol field = mode() == "C" ? names::PRODUCT::Fld::PDCATCD() : names::PRODUCT::Fld::PDGENCODE();
    // The product record itself stays; only its category or generic code is blanked, and the row
    // goes only after that write succeeded. Schedule mode blanks the generic code, as generic mode
    // does. A product that is no longer found leaves the row in place without a message.
    switch (pm::set_product_field(*products, code, field, Value(""))) {
        case pm::ProductSet::Written:
            rows->remove_current();
            rows->notify(8);
            break;
        case pm::ProductSet::Locked:
            // The row stays: its product still carries the entry.
            util::ui().info_box(Value(this), "Update Product Category", pm::locked_text(code));
            break;
        case pm::ProductSet::Missing:
            break;
    }
    rt::send(OARRSERVER, dbf::msg::SKIP(), {Value(0)});
    rt::send(ui::control(*this, ::names::UPDGENCATEGORYWIN::Ctl::ODCPRODUCTLISTBROWSER()), gui::msg::REFRESH());
    return Value(true);
}

Value UPDGENCATEGORYWIN::PBEXIT() {
    DESTROY({});
    return Value(true);
}

Value UPDGENCATEGORYWIN::CELLEDIT(rt::Args a) {
    auto* e = a[0].is_object() ? dynamic_cast<gui::CELLEDITEVENT*>(a[0].object_value()) : nullptr;
    if (!e) return Value();
    auto* cell = e->EDITCELL.is_object() ? dynamic_cast<gui::BCELL*>(e->EDITCELL.object_value()) : nullptr;
    // Without a cell the column is 0, which equals no editable column, so modes 1 and 2 are
    // answered false.
    const int column = cell ? cell->COLUMN : 0;
    // These two modes get a plain yes or no, while mode 5 gets true for column 4 and otherwise an
    // empty value. In column 3, mode 1 gives false but mode 5 gives the empty value.
    if (e->EDITMODE == 1 || e->EDITMODE == 2) return Value(column == 4);
    if (e->EDITMODE == 5 && column == 4) return Value(true);
    return Value();
}

Value UPDGENCATEGORYWIN::KEYUP(gui::KEYEVENT* e) {
    rt::Ref<UPDGENCATEGORYWIN> keep(this);
    Value r = ui::TBDATAWINDOW::KEYDOWN(e);
    // The base handler may already have closed the window, so alive() is asked first to avoid
    // destroying it twice.
    if (alive() && gu_plain_escape(e)) DESTROY({});
    return r;
}

Value UPDGENCATEGORYWIN::DESTROY(rt::Args a) {
    rt::Ref<UPDGENCATEGORYWIN> keep(this);
    // Its detail windows read it: they close with it.
    const rt::Array details = ODETAILS.array_value();
    // The member is emptied before the windows are closed, so the loop walks its own list and a
    // nested call of DESTROY would find nothing left to close. Windows the user has closed stay in
    // the list, hence the test of alive() below.
    ODETAILS = Value(rt::Array());
    for (const Value& d : details.items())
        if (auto* w = dynamic_cast<gui::WINDOW*>(d.object_value()); w && w->alive()) rt::send(d, gui::msg::DESTROY());
    // Closed after the entry windows, because their PBOK looks up codes in the owner's category
    // and generic tables.
    tables::close_held(PRODTBL);
    tables::close_held(CATTBL);
    tables::close_held(GENTBL);
    tables::close_held(SHDMASTBL);
    return ui::TBDATAWINDOW::DESTROY(a);
}

const rt::Class& UPDGENCATEGORYWIN::static_class() {
    using W = UPDGENCATEGORYWIN;
    static const rt::Class& c =
        ui::window_class<W>("UPDGENCATEGORYWIN", ui::TBDATAWINDOW::static_class(), UPDGENCATEGORYWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}

const rt::Class& CUPDGENCATEGORYWIN::static_class() {
    // Built on the class of UPDGENCATEGORYWIN, so it takes over that class's members and brings
    // only its own window declaration. Being a local static, it is built once, at the first call.
    static const rt::Class& c =
        ui::window_class<CUPDGENCATEGORYWIN>("CUPDGENCATEGORYWIN", UPDGENCATEGORYWIN::static_class(),
                                             UPDGENCATEGORYWIN_decl::kWindowC)
            .build();
    return c;
}

// ---- UPDDETAIL ----------------------------------------------------------------------------

Value UPDDETAIL::INIT(rt::Args a) {
    using namespace UPDDETAIL_decl;
    const ui::WindowDecl& decl = second_edition() ? kWindowC : kWindow;
    begin(decl, a);
    const Value bold = ui::bold_font();
    for (rt::Symbol c : {::names::UPDDETAIL::Ctl::ODCSC_STPDCODE(), ::names::UPDDETAIL::Ctl::ODCSC_STPDNAME(),
                         ::names::UPDDETAIL::Ctl::ODCSC_PDSHELFID1(), ::names::UPDDETAIL::Ctl::ODCSC_PDCTCD()})
        rt::assign(ui::control(*this, c), gui::msg::FONT(), bold);
    finish(decl, a);
    return Value();
}

Value UPDDETAIL::POSTINIT(rt::Args a) {
    MOWNER = a[3];
    UPDGENCATEGORYWIN* owner = gu_owner(MOWNER);
    // Checked before any table is opened, so a failure here leaves nothing to close.
    if (!owner || !dynamic_cast<UPDSERVER*>(owner->OARRSERVER.object_value()))
        throw rt::Error::make(rt::EG_ARG, "UPDDETAIL", "The detail window needs its update window's product list");
    // The same server the owner's list shows, not a list of its own, so the rows PBOK changes are
    // the owner's rows.
    ODARRSERVER = owner->OARRSERVER;
    // Opened for this window itself, apart from the owner's tables: EDITFOCUSCHANGE moves through
    // both and changes the product order as the user types.
    PRODTBL = Value(tables::open_checked(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD()));
    GENTBL = Value(tables::open_checked(names::tables_common::cls::GENMAST(), names::GENMAST::Tag::GEN_CD(), true));
    // A lookup whose list is not part of the program works as a plain edit.
    auto create_list = [](const Value& edit, rt::Args args) {
        const Value list = rt::access(edit, names::accounts::var::TBTABLESYM());
        if (list.is_symbol() && rt::is_class(list.symbol_value()))
            rt::send(edit, names::reports::msg::CREATETABLE(), args);
    };
    const Value code = ui::control(*this, ::names::UPDDETAIL::Ctl::ODCMSTPDCODE());
    create_list(code, {});
    // The name edit is handed the table of the code edit, so the code edit's list has to be
    // created first.
    create_list(ui::control(*this, ::names::UPDDETAIL::Ctl::ODCMSTPDNAME()),
                {rt::access(code, names::accounts::var::TBTABLE()), Value(), Value(true)});
    const Value generic = ui::control(*this, ::names::UPDDETAIL::Ctl::ODCMPDGENNAME());
    create_list(generic, {});
    const bool by_schedule = owner->mode() == "S";
    // Limits the pick list to the schedule chosen in the owner: the entry H gives the filter
    // GENSHDCD='H'. The entry is read once, when the window opens, so a later choice in the owner
    // does not change the filter.
    if (by_schedule)
        rt::assign(generic, names::ui::TBBROWSER::Msg::TBFILTER(), Value("GENSHDCD='" + owner->entry() + "'"));
    create_list(ui::control(*this, ::names::UPDDETAIL::Ctl::ODCMPDCATNAME()), {});
    Value r = ui::TBDATAWINDOW::POSTINIT(a);
    // Only a schedule's generic is picked here; the category never is.
    rt::send(generic, by_schedule ? gui::msg::ENABLE() : gui::msg::DISABLE());
    rt::send(ui::control(*this, ::names::UPDDETAIL::Ctl::ODCMPDCATNAME()), gui::msg::DISABLE());
    return r;
}

Value UPDDETAIL::SHOW(rt::Args a) {
    // The second argument comes from PBADD (true) or PBMODIFY (false). It is kept because PBOK
    // passes it on with each row.
    LADDFLAG = rt::is_true(a[1]);
    UPDGENCATEGORYWIN* owner = gu_owner(MOWNER);
    if (owner) {
        if (!LADDFLAG) {
            gu_set(*this, ::names::UPDDETAIL::Ctl::ODCMSTPDCODE(),
                   rt::access(ODARRSERVER, names::UPDSERVER::Fld::PDCODE()));
            gu_set(*this, ::names::UPDDETAIL::Ctl::ODCMSTPDNAME(),
                   rt::access(ODARRSERVER, names::UPDSERVER::Fld::PDNAME()));
        }
        // In these two modes the value comes from the owner and its edit is disabled, so PBOK
        // assigns what the owner had selected when this window was shown. In schedule mode neither
        // is filled: the generic comes from the product typed or from the user's pick.
        if (owner->mode() == "C") gu_set(*this, ::names::UPDDETAIL::Ctl::ODCMPDCATNAME(), Value(owner->entry()));
        if (owner->mode() == "G") gu_set(*this, ::names::UPDDETAIL::Ctl::ODCMPDGENNAME(), Value(owner->entry()));
    }
    return ui::TBDATAWINDOW::SHOW({Value(3)});
}

Value UPDDETAIL::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Ref<UPDDETAIL> keep(this);
    Value r = ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    auto* products = tables::table_of(PRODTBL);
    UPDGENCATEGORYWIN* owner = gu_owner(MOWNER);
    // The event comes both when an edit gains and when it loses the focus; the lookup is made on
    // the loss, once the text is complete.
    if (!alive() || !f || f->gotfocus || !products || !owner) return r;
    const rt::Symbol name = f->NAMESYM();
    const bool by_code = name == names::trade_windows::control::MSTPDCODE();
    if (!by_code && name != names::PDLINK::Msg::MSTPDNAME()) return r;
    const std::string typed = rt::trimmed_string(
        gu_value(*this, by_code ? ::names::UPDDETAIL::Ctl::ODCMSTPDCODE() : ::names::UPDDETAIL::Ctl::ODCMSTPDNAME()));
    if (typed.empty()) return r;
    products->lib_setorder(by_code ? names::PRODUCT::Tag::PD_CD()
                                   : names::PRODUCT::Tag::PD_NM());  // C_PD1MST declares them alike
    // An unknown code or name changes nothing: the other edit keeps what it held.
    if (!products->seek(Value(by_code ? typed : gu_upper(typed)), false)) return r;
    if (by_code)
        gu_set(*this, ::names::UPDDETAIL::Ctl::ODCMSTPDNAME(), products->get(names::PRODUCT::Fld::PDNAME()));
    else
        gu_set(*this, ::names::UPDDETAIL::Ctl::ODCMSTPDCODE(), products->get(names::PRODUCT::Fld::PDCODE()));
    // Shows the generic the product has now, so the user can keep or replace it: a product with
    // PDGENCODE PCM shows Paracetamol. A blank or unknown code clears the edit, so the generic of
    // the product before does not linger.
    if (owner->mode() == "S")
        if (auto* g = tables::table_of(GENTBL)) {
            g->lib_setorder(names::GENMAST::Tag::GEN_CD());
            const std::string gen = rt::trimmed_string(products->get(names::PRODUCT::Fld::PDGENCODE()));
            gu_set(*this, ::names::UPDDETAIL::Ctl::ODCMPDGENNAME(),
                   !gen.empty() && g->seek(Value(gen), false) ? g->get(names::GENMAST::Fld::GENNAME()) : Value(""));
        }
    return r;
}

Value UPDDETAIL::PBOK() {
    rt::Ref<UPDDETAIL> keep(this);
    UPDGENCATEGORYWIN* owner = gu_owner(MOWNER);
    auto* rows = dynamic_cast<UPDSERVER*>(ODARRSERVER.object_value());
    auto* products = tables::table_of(PRODTBL);
    // The owner may have been closed since this window opened. Its mode and tables are needed
    // below, so nothing is done without it.
    if (!owner || !owner->alive() || !rows || !products) return Value(false);
    const std::string mode = owner->mode();
    const std::string code = rt::trimmed_string(gu_value(*this, ::names::UPDDETAIL::Ctl::ODCMSTPDCODE()));
    const Value name = gu_value(*this, ::names::UPDDETAIL::Ctl::ODCMSTPDNAME());
    // EDITFOCUSCHANGE leaves the products in name order after a lookup by name, so the code order
    // is set again before the code is sought.
    products->lib_setorder(names::PRODUCT::Tag::PD_CD());
    const Value packing =
        products->seek(Value(code), false) ? products->get(names::PRODUCT::Fld::PDPACKING()) : Value("");
    const bool category = mode == "C";
    const std::string value = rt::trimmed_string(gu_value(
        *this, category ? ::names::UPDDETAIL::Ctl::ODCMPDCATNAME() : ::names::UPDDETAIL::Ctl::ODCMPDGENNAME()));
    // The owner's tables are used, and this window has none for categories. The lookup changes
    // their order and position, which is why the owner's methods set the order before they seek.
    const std::string key = category ? gu_code_by_name(owner->CATTBL, names::CATMST::Tag::CT_NM(), value,
                                                       names::CATMST::Fld::PDCATCD(), names::CATMST::Fld::PDCATNAME())
                                     : gu_code_by_name(owner->GENTBL, names::GENMAST::Tag::GEN_NM(), value,
                                                       names::GENMAST::Fld::GENCODE(), names::GENMAST::Fld::GENNAME());
    rows->UPDATEDATA({Value(LADDFLAG), Value(code), name, packing, Value(key), Value(value)});
    pm::ProductSet set = pm::ProductSet::Written;
    // The two kinds treat an empty value differently. An empty category is written and so clears
    // the product's category; an empty generic is not written, and the product keeps the one it
    // has. In that case set stays Written and no message appears.
    if (category)
        set = pm::set_product_field(*products, code, names::PRODUCT::Fld::PDCATCD(), Value(value.empty() ? "" : key));
    else if (!value.empty())
        set = pm::set_product_field(*products, code, names::PRODUCT::Fld::PDGENCODE(), Value(key));
    if (set == pm::ProductSet::Locked)
        util::ui().info_box(Value(this), "Update Product Category", pm::locked_text(code));
    owner->refresh_list();
    // The window stays open for the next product: code and name are cleared and the code gets the
    // focus, while the category or generic stays for reuse.
    gu_set(*this, ::names::UPDDETAIL::Ctl::ODCMSTPDCODE(), Value(""));
    gu_set(*this, ::names::UPDDETAIL::Ctl::ODCMSTPDNAME(), Value(""));
    rt::send(ui::control(*this, ::names::UPDDETAIL::Ctl::ODCMSTPDCODE()), gui::msg::SETFOCUS());
    return Value(true);
}

Value UPDDETAIL::KEYUP(gui::KEYEVENT* e) {
    rt::Ref<UPDDETAIL> keep(this);
    Value r = ui::TBDATAWINDOW::KEYDOWN(e);
    if (alive() && gu_plain_escape(e)) DESTROY({});
    return r;
}

Value UPDDETAIL::DESTROY(rt::Args a) {
    // Only the tables this window opened are closed. The row server belongs to the owner, whose
    // list goes on using it.
    tables::close_held(PRODTBL);
    tables::close_held(GENTBL);
    return ui::TBDATAWINDOW::DESTROY(a);
}

const rt::Class& UPDDETAIL::static_class() {
    using W = UPDDETAIL;
    static const rt::Class& c =
        ui::window_class<W>("UPDDETAIL", ui::TBDATAWINDOW::static_class(), UPDDETAIL_decl::kWindow)
            .declared()
            .build();
    return c;
}

const rt::Class& CUPDDETAIL::static_class() {
    // As with the list window, the second edition inherits from the first and differs in its
    // declaration; INIT picks the matching one through second_edition().
    static const rt::Class& c =
        ui::window_class<CUPDDETAIL>("CUPDDETAIL", UPDDETAIL::static_class(), UPDDETAIL_decl::kWindowC).build();
    return c;
}
