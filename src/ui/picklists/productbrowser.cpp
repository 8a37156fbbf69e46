/*
 * Shows a product array as a pick list, with columns, row colours and keys of its own on top of
 * the general table window. POSTINIT checks the array, attaches the category table and builds the
 * columns, then hands over to the base class. When the list serves a product name lookup, SHOW and
 * DESTROY put that lookup on order 2, so both sides agree on the sort. KEYDOWN sends the special
 * keys to their handlers, which read the product from the row the grid stands on. Ctrl+F9 is the
 * one that writes: it copies the row's LT values into the product's batches.
 */
#include "ui/picklists/productbrowser.h"

#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/category.names.h"
#include "tables/common/names.cls.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/qx-masters/names.cls.h"
#include "ui/classdef.h"
#include "ui/dialogs/names.cls.h"
#include "ui/grid/browser.h"
#include "ui/lookups/arraysle.names.h"
#include "ui/lookups/names.cls.h"
#include "ui/picklists/batchlookup.names.h"
#include "ui/picklists/names.absent.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/names.msg.h"
#include "ui/picklists/names.upper.h"
#include "ui/picklists/servers.h"
#include "ui/picklists/servers.names.h"
#include "ui/window/table.names.h"

namespace ui {

namespace productbrowser {

// One column description, in the order caption, field, width; POSTINIT collects these into the
// array it gives to the grid.
rt::Value col(const std::string& caption, const rt::Symbol& field, int width) {
    return rt::Value(rt::Array{rt::Value(caption), rt::Value(field), rt::Value(width)});
}

std::string prompt(const rt::Symbol& name) { return rt::alltrim(tables::sys_text(name)); }

// Whether the order element asks for the name-wise list (texts compared exactly).
bool name_wise(const rt::Value& order) {
    // The number 2 or one of two exact texts selects the name order. The number 1, an empty value
    // or a text with padding all mean the code order.
    if (order.is_number()) return order.number_value() == 2;
    if (!order.is_string()) return false;
    std::string o(order.string_value());
    return o == "PD_NM" || o == "PD1_NM1";
}

// A colour condition whose owner table follows the rows of a product array
// (the category of each row) before it is asked; the owner may answer its
// colours as accesses or as methods.
class RELATEDCOLORCONDITION : public TBCOLORCONDITION {
    RT_CLASS(RELATEDCOLORCONDITION)
public:
    // The rows are drawn one after another, so the category table has to be moved to the category
    // of the row in hand before the base class asks it. Without this step a row could take the
    // colour of another row's category.
    bool holds(gui::GridServer& s) override {
        if (auto* rows = as<PD_GPGENBARRAY>(s.object())) rows->follow_relation();
        return TBCOLORCONDITION::holds(s);
    }
    rt::Value background_colour() override { return owner_colour("BackGround"); }
    rt::Value foreground_colour() override { return owner_colour("ForeGround"); }

private:
    rt::Value owner_colour(const char* word) {
        // The member's name is the condition's prefix joined with BackGround or ForeGround. An
        // answer that is not an object becomes an empty value.
        rt::Value v = prop(server, rt::Symbol(CMETHODPREFIX + word));
        return v.is_object() ? v : rt::Value();
    }
};

}  // namespace productbrowser

using namespace productbrowser;

// Expects the product array in a[2] and, if given, an options array in a[3]. The order of work
// matters: array and tables first, then columns, then the grid, and the base class last.
rt::Value PRODUCTBARRAYBROWSER::POSTINIT(rt::Args a) {
    // Without options the fourth element is 2 and the third is empty, so the list opens by name
    // with the caption "Product List(Name Wise)".
    rt::Value extra =
        a[3].is_array() ? a[3] : rt::Value(rt::Array{rt::Value(true), rt::Value(false), rt::Value(), rt::Value(2)});
    set_list_caption("Product List");
    // Refuses a wrong server before any table is opened, so there is nothing to close on this
    // path.
    if (!as<PD_GPGENBARRAY>(a[2]))
        throw rt::Error::arg("PRODUCTBARRAYBROWSER", {a[2]}, "the product list needs a PD_GPGENBARRAY server");
    OPD_GPGENBARRAY = a[2];
    rt::Value categories(core::create_table(names::tables_common::cls::CATMST(), {.readonly = true}));
    // Ordered by category code, because the relation set further down finds a row's category by
    // its PDCATCD value.
    rt::send(categories, dbf::msg::SETORDER(), {names::CATMST::Tag::CT_CD()});
    rt::assign(OPD_GPGENBARRAY, names::ui::PD_GPGENBARRAY::Msg::PDTYPETBL(), categories);
    PDDTLTBL = rt::Value(rt::create(names::tables_qx_masters::cls::C_PDDTL()));

    const rt::Array o = extra.array_value();
    name_wise_ = name_wise(o.get(4));
    // The caption names the order only when the third option is empty; otherwise the plain
    // "Product List" set above stays.
    if (o.get(3).is_empty()) set_list_caption(name_wise_ ? "Product List(Name Wise)" : "Product List(Code Wise)");

    rt::Array cols;
    // The column that the list is sorted by comes first; the other columns are the same for both
    // orders.
    if (name_wise_) {
        cols.add(col("Name", names::ui::PDSERVER::Fld::PDNAME(), 30));
        cols.add(col("Code", names::ui::PDSERVER::Fld::PDCODE(), 8));
    } else {
        cols.add(col("Code", names::ui::PDSERVER::Fld::PDCODE(), 8));
        cols.add(col("Name", names::ui::PDSERVER::Fld::PDNAME(), 30));
    }
    // Captions taken from the settings follow the installation's wording; one such text serves
    // both the code column and the name column.
    const std::string generic = prompt(names::SYSCONSTCLASS::Msg::GENERICPRMPT());
    const std::string lt = tables::sys_text(names::SYSCONSTCLASS::Msg::LTABRV());
    for (const rt::Value& c :
         {col("Packing", names::ui::PDSERVER::Fld::PDPACKING(), 10),
          col("Category", names::ui::PDSERVER::Fld::PDCATCD(), 10),
          col("Cur Stock", names::ui::PDSERVER::Fld::CURQTY(), 10),
          col("Shelf-Id", names::ui::PDSERVER::Fld::PDSHELFID(), 15),
          col("Company", names::ui::PDSERVER::Fld::PDGPCODE(), 10),
          col("Company Name", names::ui::PDSERVER::Fld::PDGPNAME(), 25),
          col(generic, names::ui::PDSERVER::Fld::PDGENCODE(), 10),
          col(generic + " Name", names::ui::PDSERVER::Fld::PDGENNAME(), 30),
          col("Unit", names::ui::PDSERVER::Fld::UNITCD(), 10),
          col("Packed", names::ui::PDSERVER::Fld::UNITPUR(), 12),
          col("Conv.Factor", names::ui::PDSERVER::Fld::PDLOWUNIT(), 10),
          col("S.Tax", names::ui::PDSERVER::Fld::PDSTXSEQNO(), 10),
          col("P.Tax", names::ui::PDSERVER::Fld::PDPTXSEQNO(), 10),
          col(prompt(names::SYSCONSTCLASS::Msg::UDF1PRMPT()), names::ui::PDSERVER::Fld::UDF1(), 20),
          col(prompt(names::SYSCONSTCLASS::Msg::UDF2PRMPT()), names::ui::PDSERVER::Fld::UDF2(), 20),
          col(lt, names::ui::PDSERVER::Fld::LT(), 5),
          col(lt + "Rt.", names::ui::PDSERVER::Fld::LTRT(), 10),
          col(prompt(names::SYSCONSTCLASS::Msg::SCHEDULEDPRMPT()), names::ui::PDSERVER::Fld::SCHEDULE(), 10),
          col("Op.Stock", names::ui::PDSERVER::Fld::PDOPQTY1(), 10),
          col("Min.Level", names::ui::PDSERVER::Fld::PDMINSTOCK(), 10),
          col("Max.Level", names::ui::PDSERVER::Fld::PDMAXSTOCK(), 10)})
        cols.add(c);
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::ITEMBYLOTNO()))
        cols.add(col("Lot.No", names::ui::PDSERVER::Fld::LOTNO(), 15));
    cols.add(col("UPC", names::ui::PDSERVER::Fld::UPC(), 15));
    TBWINDOWSYM = rt::Value(names::ui_picklists::absent::CPRODUCTWINDOW());

    TBBROWSER* g = grid();
    if (g) g->USEWITHFS({OPD_GPGENBARRAY, rt::Value(), rt::Value(), rt::Value(), rt::Value(cols)});
    // Rows take the colour of their category (a category table that could
    // not be opened colours nothing).
    if (truthy(get_if(categories, dbf::msg::USED(), rt::Value(true)))) {
        // Ties each product row to its category through PDCATCD; RELATEDCOLORCONDITION then
        // follows this relation while the grid paints.
        rt::send(OPD_GPGENBARRAY, names::ui::PD_GPGENBARRAY::Msg::SETRELATION(), {categories, rt::Value("PDCATCD")});
        if (g) {
            rt::Value cond(
                rt::create(names::ui_picklists::cls::RELATEDCOLORCONDITION(), {rt::Value("PDCATCOLOR"), categories}));
            g->color_conditions->items.add(cond);
        }
    }
    // The options go on as extra and not as a[3], so the base class sees the same defaults that
    // were used here when the caller gave none.
    return TBTABLEBARRAY::POSTINIT({a[0], a[1], a[2], extra, rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                                    rt::Value(), rt::Value(true), rt::Value(false), rt::Value(false)});
}

// Gives the edit that opened the list if it is a product name lookup, and otherwise an empty
// value, which callers test with is_object.
rt::Value PRODUCTBARRAYBROWSER::name_lookup() {
    return is_a(FOREIGNSLE, names::ui_lookups::cls::EPRODUCTNAMESLE()) ? FOREIGNSLE : rt::Value();
}

// Brings a product name lookup to order 2 before the list appears. The arguments are not passed
// on; the base class gets an empty list.
rt::Value PRODUCTBARRAYBROWSER::SHOW(rt::Args a) {
    rt::Value edit = name_lookup();
    if (edit.is_object()) {
        if (int_of(rt::access(edit, names::ui::TBTABLEBARRAYSLE::Msg::TBINDEXORD())) != 2) {
            rt::assign(edit, names::ui::TBTABLEBARRAYSLE::Msg::TBINDEXORD(), rt::Value(2));
            rt::send(edit, dbf::msg::SETORDER(), {rt::Value(2)});
            // The order is changed first because the search runs in the current order. The key is
            // TAG followed by the edit's value in capitals, and a missing part counts as empty
            // text.
            std::string key = rt::upper(
                rt::string_or_empty(TAG()) +
                rt::string_or_empty(rt::access(edit, gui::msg::VALUE())));
            rt::send(edit, names::ui::EBATCHARRPXSLE::Msg::SERVERSEEK(), {rt::Value(key), rt::Value(true)});
        }
        rt::assign(edit, names::ui::TBTABLEBARRAYSLE::Msg::TBINDEXORD(), rt::Value(2));
        rt::send(edit, dbf::msg::SETORDER(), {rt::Value(2)});
    }
    (void)a;
    return TBTABLEBARRAY::SHOW({});
}

rt::Value PRODUCTBARRAYBROWSER::ADDTOOLBAR(rt::Args a) {
    // Buttons already present mean that the toolbar was built before, so a second call adds
    // nothing.
    if (NTBBUTTONS > 0) return rt::Value(true);
    // The width is set before the base class adds its buttons, so that it is in place when they
    // are made.
    TBTBWIDTH = 38;
    TBTABLEBARRAY::ADDTOOLBAR(a);
    TBTOOLBARADDGAP({});
    TBTOOLBARSHOW({});
    return rt::Value(true);
}

rt::Value PRODUCTBARRAYBROWSER::KEYDOWN(gui::KEYEVENT* e) {
    // The state of all three modifier keys is compared, so a combination such as Ctrl+Shift+F9
    // matches none of the cases and goes to the base class, as does a null event, whose key counts
    // as 0.
    gui::Model& m = gui::model();
    const bool alt = m.key_down(gui::VK_MENU), shift = m.key_down(gui::VK_SHIFT), ctrl = m.key_down(gui::VK_CONTROL);
    const int key = e ? e->KEYCODE() : 0;
    if (key == gui::VK_F2 && shift && !alt && !ctrl) {
        KEYSHIFTF2({});
        return rt::Value(0);
    }
    if (key == gui::VK_F11 && !shift && !alt && !ctrl) {
        KEYF11({});
        return rt::Value(0);
    }
    // Ctrl+F8 is answered here without any action, so the base class does not get to see it.
    if (key == gui::VK_F8 && ctrl && !alt && !shift) return rt::Value(0);
    if (key == gui::VK_F9 && ctrl && !alt && !shift) {
        KEYCTRLF9({});
        return rt::Value(0);
    }
    return TBTABLEBARRAY::KEYDOWN(e);
}

rt::Value PRODUCTBARRAYBROWSER::KEYF11(rt::Args) {
    // Prefers the server the grid is showing, whose current row is the one the user sees, and
    // falls back to the product array when there is no grid.
    rt::Value s = grid() ? grid()->server_object() : OPD_GPGENBARRAY;
    std::string code = rt::alltrim(
        rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {rt::Value(::names::ui::PDSERVER::Fld::PDCODE())})));
    if (code.empty()) return rt::Value(this);
    // The information window is created by name and may not be available; then nothing is shown
    // and the key still counts as handled.
    if (rt::Ref<rt::Object> info = rt::try_create(names::ui_picklists::upper::QZPRODUCTINFO(), {rt::Value(this)}))
        rt::send(*info, gui::msg::SHOW(), {rt::Value(code), rt::Value(true), rt::Value(this), rt::Value(false)});
    return rt::Value(true);
}

rt::Value PRODUCTBARRAYBROWSER::KEYSHIFTF2(rt::Args) { return rt::Value(); }

// Copies LT and LTRT from the current product row into the batches of that product, after the user
// has agreed. Any other answer returns false before a table is opened.
rt::Value PRODUCTBARRAYBROWSER::KEYCTRLF9(rt::Args) {
    // Holds a reference to this window for the whole call, so it stays valid even if it is closed
    // while the question box is up.
    rt::Ref<PRODUCTBARRAYBROWSER> keep(this);
    rt::Ref<rt::Object> box = rt::create(
        names::ui_dialogs::cls::TBYESNOBOX(),
        {rt::Value(this), rt::Value("Change LT of Batch"),
         rt::Value(
             "It will Change LT of all Batches\r\nPrevious Bill Amount may Change\r\nDo you want to Continue...")});
    if (!rt::is_true(rt::send(*box, gui::msg::SHOW()))) return rt::Value(false);
    tables::status_message("Changing LT of Batch", 1);
    rt::Value s = grid() ? grid()->server_object() : OPD_GPGENBARRAY;
    // The three values are read before the batch table is opened, so the loop does not depend on
    // the grid's row staying where it is.
    rt::Value code = rt::send(s, dbf::msg::FIELDGET(), {rt::Value(::names::ui::PDSERVER::Fld::PDCODE())});
    rt::Value lt = rt::send(s, dbf::msg::FIELDGET(), {rt::Value(::names::ui::PDSERVER::Fld::LT())});
    rt::Value ltrt = rt::send(s, dbf::msg::FIELDGET(), {rt::Value(::names::ui::PDSERVER::Fld::LTRT())});
    rt::Ref<rt::Object> made = rt::create(names::tables_common::cls::BATCH());
    core::TableOf<BATCH>* batches = dynamic_cast<DBFSERVER*>(made.get());
    if (batches && batches->used()) {
        // Keeps windows that watch this server from being told about each move and change in the
        // loop.
        batches->SUSPENDNOTIFICATION({});
        // The loop stops at the first row with another product code, which works only in an order
        // that keeps a product's batches together.
        batches->SETORDER(names::BATCH::Tag::BH_PB(), rt::Value());
        // Both sides are trimmed on the right, because table fields are padded with blanks: a code
        // "P1" has to match "P1" followed by spaces.
        const std::string want = rt::rtrim(rt::string_or_empty(code));
        batches->seek(code, true);
        while (!batches->eof() && rt::rtrim(rt::string_or_empty(batches->get(names::BATCH::Fld::BHPDCODE()))) == want) {
            // Each row is locked, written and released by itself, so no lock is held for long. A
            // row that cannot be locked is passed over with its old values.
            if (batches->RECLOCK(rt::Value())) {
                batches->put(names::BATCH::Fld::LT(), lt);
                batches->put(names::BATCH::Fld::LTRT(), ltrt);
                batches->COMMITANDUNLOCK();
            }
            batches->skip(1);
        }
        batches->CLOSE();
    }
    tables::status_message("Completed", 1);
    return rt::Value(true);
}

rt::Value PRODUCTBARRAYBROWSER::TBPRINT(rt::Args) {
    send_if(owner(), names::ui_picklists::msg::STFORMATWIN_PRICELIST());
    return rt::Value(true);
}

rt::Value PRODUCTBARRAYBROWSER::DESTROY(rt::Args a) {
    // A window that is not a popup closes the product array and the detail table. For a popup they
    // stay open, and the name lookup is just put back on order 2 if it has left it.
    if (!popup()) {
        send_if(OPD_GPGENBARRAY, dbf::msg::CLOSE());
        send_if(PDDTLTBL, dbf::msg::CLOSE());
    } else if (rt::Value edit = name_lookup();
               edit.is_object() && int_of(rt::access(edit, names::ui::TBTABLEBARRAYSLE::Msg::TBINDEXORD())) != 2) {
        rt::assign(edit, names::ui::TBTABLEBARRAYSLE::Msg::TBINDEXORD(), rt::Value(2));
        rt::send(edit, dbf::msg::SETORDER(), {rt::Value(2)});
    }
    return TBTABLEBARRAY::DESTROY(a);
}

// ---- registration ---------------------------------------------------------------------------

const rt::Class& productbrowser::RELATEDCOLORCONDITION::static_class() {
    static const rt::Class& c =
        rt::ClassDef<RELATEDCOLORCONDITION>("RELATEDCOLORCONDITION", TBCOLORCONDITION::static_class())
            .creatable()
            .build();
    return c;
}

const rt::Class& PRODUCTBARRAYBROWSER::static_class() {
    using W = PRODUCTBARRAYBROWSER;
    // The key handler is registered by name through on_event, so that key events sent through the
    // runtime reach this class's version.
    static const rt::Class& c = rt::ClassDef<W>("PRODUCTBARRAYBROWSER", TBTABLEBARRAY::static_class())
                                    .creatable()
                                    .declared()
                                    .method("KEYDOWN", on_event(&W::KEYDOWN))
                                    .build();
    return c;
}

// POSTINIT creates the colour condition by its symbol, so the class has to be registered before
// the first product list opens.
void register_product_browser() {
    RELATEDCOLORCONDITION::static_class();
}

}  // namespace ui
