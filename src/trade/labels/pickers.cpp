// The label windows' product and company pick lists.
#include "trade/labels/pickers.h"

#include <algorithm>
#include <vector>

#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/dbf/messages.h"
#include "platform/gui/app.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/common/group.names.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/product.names.h"
#include "tables/qx-masters/discount.names.h"
#include "tables/qx-masters/names.cls.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/windowhooks.h"

using rt::Value;

namespace labels_pickers {

Value fget(const Value& table, const rt::Symbol& field) {
    return rt::send(table, dbf::msg::FIELDGET(), {Value(field)});
}
bool at_end(const Value& table) { return rt::is_true(rt::send(table, dbf::msg::EOF_())); }
void skip(const Value& table) { rt::send(table, dbf::msg::SKIP(), {Value(1)}); }
// Elements count from 1, so the tick is the second one; a row that is not an array counts as not
// ticked.
bool ticked(const Value& row) { return row.is_array() && rt::is_true(row.as_array().get(2)); }

// The dialog over the two lists, the framework's selection window (made by
// util's dialog makers); its answer (FALSE in a program without it).
bool select_rows(const Value& owner, const Value& caption, const Value& origin, int rows, int width, rt::Array& display,
                 rt::Array& selection) {
    const Value w = util::selection_window(owner);
    if (!w.is_object()) return false;
    const Value where = origin.is_nil() ? gui::make_point({200, 15}) : origin;
    return rt::is_true(rt::send(
        w, gui::msg::SHOW(), {Value(), Value(display), Value(selection), caption, where, Value(rows), Value(width)}));
}

// What a product row's source code is compared with, and the tag read.
struct Basis {
    // The tag must be one ordered by the field, because pick_products seeks a code in the tag and
    // then compares the field of the rows it finds.
    core::Order tag;
    rt::NameConstant field;
};
// Any value other than "S", "E" or "Z", an empty one included, selects by group code.
Basis basis_of(const std::string& by) {
    if (by == "S") return {names::PRODUCT::Tag::PD_SH(), &names::PRODUCT::Fld::PDSHELFID};
    if (by == "E") return {names::PRODUCT::Tag::PD_GN(), &names::PRODUCT::Fld::PDGENCODE};
    if (by == "Z") return {names::PRODUCT::Tag::PD1_CT(), &names::PRODUCT::Fld::PDCATCD};
    return {names::PRODUCT::Tag::PD_GP(), &names::PRODUCT::Fld::PDGPCODE};
}

// Name, a blank, packing, and the quantity in brackets, as stored.
std::string product_text(const Value& products) {
    // Stored padding stays in the text: a 40 wide name, a blank, a 10 wide packing and then, for a
    // quantity of 12, "(      12)".
    return rt::string_or_empty(fget(products, names::PRODUCT::Fld::PDNAME())) + " " +
           rt::string_or_empty(fget(products, names::PRODUCT::Fld::PDPACKING())) + "(" +
           rt::str(fget(products, names::PRODUCT::Fld::PDCURQTY())) + ")";
}

// Asked before events are pumped, since the pickers may also run on a thread that does not own the
// windows.
bool in_window_thread() { return gui::model().on_window_thread(); }

}  // namespace labels_pickers

using namespace labels_pickers;

namespace labels {

rt::Array REMOVE_UNSELECTED(rt::Array& list) {
    rt::Array kept;
    for (const Value& r : list)
        if (ticked(r)) kept.add(r);
    // The message also appears when the list was empty to begin with, not only when ticks were
    // missing.
    if (kept.empty()) util::ui().info_box(GOMAINWINDOW, "Message", "No Item Selected.");
    list = kept;
    return kept;
}

}  // namespace labels

namespace labels_pickers {

// The two product pickers' one course: the bar-code picker reads only the
// companies, lists only products with a bar code and gives no quantity.
bool pick_products(const Value& products, rt::Array& list, const rt::Array& source, const labels::ProductPick& p,
                   bool barcoded) {
    // The result is emptied before the source is read, so a caller must not pass one and the same
    // variable for both.
    list = rt::Array();
    bool result = true;
    // Record and order are saved here because the reading below moves both; they are put back
    // before the dialog opens and before any return.
    const Value record = rt::send(products, dbf::msg::RECNO());
    const Value order = rt::send(products, dbf::msg::INDEXORD());
    // Events are handled while the products are read, so an enabled owner could be used in the
    // middle of it. The flag makes sure that only an owner disabled here is enabled again.
    const bool owner_disabled = p.owner.is_object() && rt::is_method(*p.owner.object_value(), gui::msg::DISABLE());
    if (owner_disabled) rt::send(p.owner, gui::msg::DISABLE());
    const int32_t period_start =
        rt::date_or_zero(util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::IDATE(), Value()));
    // The bar-code picker works by group code, whatever by says.
    const Basis b = basis_of(barcoded ? std::string("G") : p.by);
    const bool one_group = b.field() == names::PRODUCT::Fld::PDGPCODE();
    bool any_ticked = false;
    // Products are added in the order of the ticked rows, without a check for repeats: a code
    // ticked in two rows lists its products twice.
    for (const Value& s : source) {
        if (!ticked(s)) continue;
        any_ticked = true;
        const Value code = s.as_array().get(1);
        rt::send(products, dbf::msg::SETORDER(), {b.tag.value()});
        // A seek that finds nothing needs no test of its own: at the end of the table the loop
        // does not start, and on any other row the comparison turns the row down.
        rt::send(products, dbf::msg::SEEK(), {code});
        while (!at_end(products)) {
            // A group code is compared without its trailing blanks: a
            // short code given for it still lists its products.
            const Value field = fget(products, b.field());
            // The whole trimmed codes are compared, so "G1" matches a stored "G1     " but not
            // "G10". Shelves, generic names and categories must match exactly, which keeps "A1"
            // apart from "a1".
            const bool same = one_group ? rt::rtrim(rt::string_or_empty(field)) == rt::rtrim(rt::string_or_empty(code))
                                        : rt::exact_equal(field, code);
            if (!same) {
                // A group's products stand together in its tag; the other
                // tags are read on to the end.
                if (one_group) break;
            } else {
                const int32_t dropped = rt::date_or_zero(fget(products, names::PRODUCT::Fld::PDDISDT()));
                const Value lot = barcoded ? fget(products, names::PRODUCT::Fld::LOTNO()) : Value();
                // Zero or a value that is not a number means the product has no bar code.
                const bool coded = !barcoded || (lot.is_number() && lot.number_value() != 0);
                // The comparison is strict: a product dropped on the period start itself is left
                // out, one dropped the day after is kept, and one without a date is always
                // current.
                if (coded && (p.discontinued || dropped == 0 || dropped > period_start)) {
                    const std::string text =
                        barcoded ? rt::string_or_empty(fget(products, names::PRODUCT::Fld::PDNAME())) + " " +
                                       rt::string_or_empty(fget(products, names::PRODUCT::Fld::PDPACKING()))
                                 : product_text(products);
                    list.add(Value(rt::Array{Value(text), Value(p.mark), fget(products, names::PRODUCT::Fld::PDCODE()),
                                             fget(products, names::PRODUCT::Fld::PDGPCODE())}));
                }
            }
            skip(products);
            util::ui().status_text("Please Wait Adding " +
                                   rt::string_or_empty(fget(products, names::PRODUCT::Fld::PDCODE())));
            // Keeps the windows responding during a long read; on another thread there are no
            // window events to handle here.
            if (in_window_thread()) gui::pump_events();
        }
    }
    rt::send(products, dbf::msg::GOTO(), {record});
    rt::send(products, dbf::msg::SETORDER(), {order});
    if (p.sort) {
        util::ui().status_text("Please Wait..Sorting........");
        std::vector<Value> rows(list.begin(), list.end());
        // A stable sort leaves products with equal texts in the order they were read.
        std::stable_sort(rows.begin(), rows.end(), [](const Value& a, const Value& c) {
            return rt::string_or_empty(a.as_array().get(1)) < rt::string_or_empty(c.as_array().get(1));
        });
        list = rt::Array();
        for (Value& r : rows) list.add(std::move(r));
        util::ui().status_text("");
    }
    // The owner is enabled again before the message or the dialog that belongs to it is shown.
    if (owner_disabled) rt::send(p.owner, gui::msg::ENABLE());
    if (p.show) {
        // Without the dialog, an unticked source is no error: the list is empty and the answer is
        // true.
        if (!any_ticked) {
            util::ui().info_box(p.owner, "Product Selection", "First Select Company(s)\r\n To Select Products");
            util::ui().status_text("");
            return false;
        }
        // One array serves as both display and selection, since each row has its text in element 1
        // and its tick in element 2.
        result = select_rows(p.owner, p.caption.is_nil() ? Value("PRODUCT LIST") : p.caption, p.origin, p.rows, p.width,
                             list, list);
        // A cancelled dialog leaves the list unreduced. When OK is given with nothing ticked, the
        // list ends up empty but the answer stays true, so callers should check the list too.
        if (p.reduce && result) {
            util::ui().status_text("Please Wait..........");
            labels::REMOVE_UNSELECTED(list);
            util::ui().status_text("");
        }
    }
    util::ui().status_text("");
    return result;
}

}  // namespace labels_pickers

namespace labels {

void remove_unselected(rt::Array& display, rt::Array& selection) {
    rt::Array shown;
    // The display rows are picked by position while selection is still whole; once
    // REMOVE_UNSELECTED has shortened it, the positions no longer match. Display needs at least as
    // many rows as selection.
    for (size_t i = 1; i <= selection.size(); ++i)
        if (ticked(selection.get(i))) shown.add(display.get(i));
    REMOVE_UNSELECTED(selection);
    display = shown;
}

bool GETALLPRODLIST(const Value& products, rt::Array& list, const rt::Array& source, const ProductPick& p) {
    return pick_products(products, list, source, p, false);
}

bool GETPRODLISTOFBARCODE(const Value& products, rt::Array& list, const rt::Array& companies,
                          const BarcodeProductPick& p) {
    return pick_products(products, list, companies, p, true);
}

bool GETGPARR(const Value& groups, rt::Array& display, rt::Array& selection, const CompanyPick& p) {
    display = rt::Array();
    selection = rt::Array();
    bool result = true;
    const Value order = rt::send(groups, dbf::msg::INDEXORD());
    const Value record = rt::send(groups, dbf::msg::RECNO());
    // A supplier made up of blanks only is empty after trimming and so lists every group.
    const std::string supplier = rt::rtrim(p.supplier);
    if (supplier.empty()) {
        rt::send(groups, dbf::msg::SETORDER(), {names::GROUP::Tag::GP_NM()});
        for (rt::send(groups, dbf::msg::GOTOP()); !at_end(groups); skip(groups)) {
            display.add(Value(rt::Array{fget(groups, names::GROUP::Fld::GPNAME())}));
            selection.add(Value(rt::Array{fget(groups, names::GROUP::Fld::GPCODE()), Value(p.mark)}));
        }
    } else {
        // The order by code is needed for the seek into groups further down, which looks up each
        // discount row's group code.
        rt::send(groups, dbf::msg::SETORDER(), {names::GROUP::Tag::GP_CD()});
        // If the discount table cannot be made, nothing is listed and the call ends with the same
        // message as for a supplier without companies.
        if (rt::Ref<rt::Object> t =
                core::make_table(names::tables_qx_masters::cls::C_DISMST(), {.order = names::C_DISMST::Tag::DS_CD()})) {
            const Value discounts(t);
            rt::send(discounts, dbf::msg::SEEK(), {Value(p.supplier), Value(true)});
            // The supplier code as given, short or padded to its field.
            while (!at_end(discounts) &&
                   rt::rtrim(rt::string_or_empty(rt::access(discounts, names::C_FDDTL::Msg::PARTYCD()))) == supplier) {
                const Value code = fget(discounts, names::C_DISMST::Fld::GPCD());
                bool listed = false;
                // A supplier can have several discount rows for one group; with three rows for
                // "G3" only the first adds it.
                for (const Value& r : selection)
                    if (rt::exact_equal(r.as_array().get(1), code)) listed = true;
                // Blank codes and codes missing from groups are dropped. The seek comes last
                // because it also moves groups to the row whose name is read next.
                if (!rt::alltrim(rt::string_or_empty(code)).empty() && !listed &&
                    rt::is_true(rt::send(groups, dbf::msg::SEEK(), {code}))) {
                    display.add(Value(rt::Array{fget(groups, names::GROUP::Fld::GPNAME())}));
                    selection.add(Value(rt::Array{code, Value(p.mark)}));
                }
                skip(discounts);
            }
            rt::send(discounts, dbf::msg::CLOSE());
        }
    }
    if (!selection.empty()) {
        if (p.show) {
            result = select_rows(p.owner, p.caption.is_nil() ? Value("COMPANY LIST") : p.caption, p.origin, p.rows,
                                 p.width, display, selection);
            // The dialog's answer is kept as it is, so true can come back with both lists empty
            // when nothing was ticked.
            if (p.reduce) remove_unselected(display, selection);
        }
    } else {
        result = false;
        util::ui().info_box(GOMAINWINDOW, "Selection",
                            supplier.empty()
                                ? "No Company Exist"
                                : "No Company Exist for the Supplier\r\nAdd Company Info From Supplier Master");
    }
    // Every path ends here, the refused one included, so the caller gets its table back in the old
    // order and on the old record.
    rt::send(groups, dbf::msg::SETORDER(), {order});
    rt::send(groups, dbf::msg::GOTO(), {record});
    return result;
}

}  // namespace labels
