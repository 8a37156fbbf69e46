/*
 * Fills and searches an in-memory list of suppliers that a lookup control offers for a product
 * group. PREINIT opens the discount table, FILLSUPPLIERS turns its entries and up to two given
 * codes into rows with two orders, and TBSEEK matches typed text against those rows through
 * SERVERSEEK. The code and name variants differ in the field they search, its width and the order
 * they start with. FILLSUPPLIERS creates the orders that SETORDER selects by number, so the two
 * must agree. DESTROY closes the discount table again.
 */
#include "ui/picklists/suplookup.h"

#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/party.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/settings.h"
#include "tables/qx-masters/discount.names.h"
#include "tables/qx-masters/names.cls.h"
#include "ui/classdef.h"
#include "ui/grid/arrays.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/suplookup.names.h"
#include "ui/window/table.h"
#include "ui/window/table.names.h"

namespace ui {

// The members are set before the base PREINIT runs, so it finds the browser class and CALLWINDOW
// ready.
rt::Value EPREFEREDSUPARRSLE::PREINIT(rt::Args a) {
    TBTABLESYM = rt::Value(names::ui_picklists::cls::SUPPLIERARRAYBROWSER());
    CALLWINDOW = true;
    // FILLSUPPLIERS seeks a group in this order and reads on until the group changes, so DS_GS
    // must keep a group's entries together.
    rt::Ref<rt::Object> discounts = core::create_table(names::tables_qx_masters::cls::C_DISMST(),
                                                       {.readonly = true, .order = names::C_DISMST::Tag::DS_GS()});
    DISCMSTTBL = rt::Value(discounts);
    send_if(DISCMSTTBL, dbf::msg::SUSPENDNOTIFICATION());
    return EMPTYTBTABLESLE::PREINIT(a);
}

// The field spec and index order go in first, because the inherited PREINIT passes straight on to
// the base set-up.
rt::Value EPREFEREDSUPCDARRSLE::PREINIT(rt::Args a) {
    set_fieldspec(rt::Value(rt::create(names::core::cls::CHARACTER7())));
    set_index_order(names::SUPPLIER::Tag::SU_CD());
    return EPREFEREDSUPARRSLE::PREINIT(a);
}

rt::Value EPREFEREDSUPNAMEARRSLE::PREINIT(rt::Args a) {
    set_fieldspec(rt::Value(rt::create(names::core::cls::CHARACTER40())));
    set_index_order(names::SUPPLIER::Tag::SU_NM());
    return EPREFEREDSUPARRSLE::PREINIT(a);
}

// Names are compared at the configured width, with 30 as the default, not at the 40 of the field
// spec.
int EPREFEREDSUPNAMEARRSLE::key_width() const {
    return tables::global_int(names::GLOBALCONSTCLASS::Msg::PARTYNAMEWIDTH(), 30);
}

// Accepts an order number or a tag name and returns the order that was active before. " su_nm "
// gives 2; any other text gives 1, the code order.
rt::Value EPREFEREDSUPARRSLE::SETORDER(rt::Args a) {
    auto* rows = as<gui::BARRAYSERVER>(OSERVER);
    if (!rows) return rt::Value(0);
    const int before = rows->order();
    int n = 1;
    if (a[0].is_number())
        n = a[0].as_int();
    else if (rt::upper(rt::alltrim(rt::string_or_text(a[0]))) == "SU_NM")
        n = 2;
    // Before the first fill there may be no orders yet; a number above the count leaves the
    // current one in place.
    if (n <= rows->order_count()) rows->set_order(n);
    return rt::Value(before);
}

// Tags and filters assigned to this lookup are dropped, since its rows come from FILLSUPPLIERS
// alone.
rt::Value EPREFEREDSUPARRSLE::set_TAG(const rt::Value&) { return rt::Value(""); }

rt::Value EPREFEREDSUPARRSLE::set_TBFILTER(const rt::Value& v) { return v; }

rt::Value EPREFEREDSUPARRSLE::ORDERKEYVAL() {
    if (at_end()) return rt::Value("");
    return rt::send(OSERVER, dbf::msg::FIELDGET(), {rt::Value(key_field())});
}

// The soft seek setting is global, so it is saved first, and both branches run on to the line that
// restores it.
bool EPREFEREDSUPARRSLE::TBSEEK() {
    auto* rows = as<gui::BARRAYSERVER>(OSERVER);
    if (!rows) return ALLOWNEW;
    const bool soft = rt::settings().softseek;
    rt::settings().softseek = true;
    const std::string typed = rt::string_or_text(value());
    bool ok;
    if (ALLOWBLANK && rt::alltrim(typed).empty()) {
        // An allowed blank goes one past the last record, so no supplier is current: with 3 rows
        // it goes to 4.
        rows->go_to(rows->last_rec() + 1);
        ok = true;
    } else {
        // The search stands before ALLOWNEW so that the row moves even when new text is accepted
        // anyway.
        ok = truthy(SERVERSEEK({rt::Value(typed), rt::Value(false)})) || ALLOWNEW;
    }
    rt::settings().softseek = soft;
    return ok;
}

// Scans the rows in their current order and stops at the first match. Both sides are padded and
// upper-cased: at width 7, "ab12" and "AB12   " are equal. The second argument is not used.
rt::Value EPREFEREDSUPARRSLE::SERVERSEEK(rt::Args a) {
    auto* rows = as<gui::BARRAYSERVER>(OSERVER);
    if (!rows) return rt::Value(false);
    const size_t w = static_cast<size_t>(key_width());
    auto norm = [w](const std::string& s) { return rt::upper(rt::padr(s, w)); };
    const std::string want = norm(rt::string_or_text(a[0]));
    const int f = rows->field_index(rt::Symbol(key_field()));
    for (rows->go_top(); !rows->eof(); rows->skip(1))
        if (norm(rt::string_or_empty(rows->field(f))) == want) return rt::Value(true);
    // A miss leaves the last row current, not the end of the list.
    rows->go_bottom();
    return rt::Value(false);
}

rt::Value EPREFEREDSUPARRSLE::FILLSUPPLIERS(rt::Args a) {
    const std::string group = rt::string_or_text(a[0]);
    std::string first = rt::string_or_text(a[1]);
    std::string second = a[2].is_nil() ? std::string(7, ' ') : rt::string_or_text(a[2]);
    // Only the first code is remembered, so the list is kept just when both codes equal it; a call
    // with two different codes refills.
    if (group == PGPCD && first == PSUPCD && second == PSUPCD) return rt::Value(true);
    PGPCD = group;
    PSUPCD = first;
    auto* rows = as<FILTERARRAYSERVER>(OSERVER);
    TBTABLE* list = table();
    DBFSERVER* suppliers =
        list ? tables::table_of(get_if(rt::Value(list), names::ui::FILTERARRAYBROWSER::Msg::ODBFSERVER())) : nullptr;
    core::TableOf<C_DISMST>* discounts = tables::table_of(DISCMSTTBL);
    if (!rows || !suppliers) return rt::Value(true);
    const rt::Value order = rt::Value(suppliers->indexord());
    suppliers->SETORDER(names::SUPPLIER::Tag::SU_CD(), rt::Value());
    rows->CLEAR();
    // ADDREC gets no code: the seek on the supplier table chooses the supplier to add. That needs
    // the SU_CD order set above.
    auto take = [&](const std::string& code) {
        suppliers->seek(rt::Value(code), false);
        rows->ADDREC();
    };
    if (discounts) {
        discounts->SUSPENDNOTIFICATION({});
        // The soft seek stops at the next group when this one has no entries, and the loop then
        // ends at once.
        discounts->seek(rt::Value(group), true);
        while (!discounts->eof() &&
               rt::rtrim(rt::string_or_empty(discounts->get(names::C_DISMST::Fld::GPCD()))) == rt::rtrim(group)) {
            const std::string code = rt::string_or_empty(discounts->get(names::C_DISMST::Fld::SUPCD()));
            if (!rt::alltrim(code).empty()) {
                take(code);
                // A given code that the discounts already listed is cleared so that it is not
                // added twice. With S01 and S02 given and discounts for S02 and S05, the rows
                // become S02, S05, S01.
                if (rt::rtrim(code) == rt::rtrim(first)) first.clear();
                if (rt::rtrim(code) == rt::rtrim(second)) second.clear();
            }
            discounts->skip(1);
        }
    }
    if (!rt::alltrim(first).empty()) {
        if (rt::rtrim(first) == rt::rtrim(second)) second.clear();
        take(first);
    }
    if (!rt::alltrim(second).empty()) take(second);
    rows->USEREC();
    // The creation order matters: SUCODE becomes order 1 and SUNAME order 2, the numbers SETORDER
    // uses.
    rows->create_order(rt::Value("SUCODE"), false, "Server:FIELDGET('SUCODE')");
    rows->create_order(rt::Value("SUNAME"), false, "Server:FIELDGET('SUNAME')");
    suppliers->lib_setorder(order);
    // The orders are new, so the lookup's own choice has to be applied again.
    SETORDER({TBINDEXORD});
    if (discounts) discounts->RESETNOTIFICATION({});
    return rt::Value(true);
}

rt::Value EPREFEREDSUPARRSLE::DESTROY(rt::Args a) {
    send_if(DISCMSTTBL, dbf::msg::CLOSE());
    return EMPTYTBTABLESLE::DESTROY(a);
}

const rt::Class& EPREFEREDSUPARRSLE::static_class() {
    using E = EPREFEREDSUPARRSLE;
    // Built once, on the first call, after the parent's class. TAG and TBFILTER are registered
    // here so that assignments by name reach the overrides; the two derived classes get them
    // through their parent.
    static const rt::Class& c = rt::ClassDef<E>("EPREFEREDSUPARRSLE", EMPTYTBTABLESLE::static_class())
                                    .creatable()
                                    .declared()
                                    .assign("TAG", &E::set_TAG)
                                    .assign("TBFILTER", &E::set_TBFILTER)
                                    .build();
    return c;
}

const rt::Class& EPREFEREDSUPCDARRSLE::static_class() {
    static const rt::Class& c =
        rt::ClassDef<EPREFEREDSUPCDARRSLE>("EPREFEREDSUPCDARRSLE", EPREFEREDSUPARRSLE::static_class())
            .creatable()
            .declared()
            .build();
    return c;
}

const rt::Class& EPREFEREDSUPNAMEARRSLE::static_class() {
    static const rt::Class& c =
        rt::ClassDef<EPREFEREDSUPNAMEARRSLE>("EPREFEREDSUPNAMEARRSLE", EPREFEREDSUPARRSLE::static_class())
            .creatable()
            .declared()
            .build();
    return c;
}

}  // namespace ui
