/*
 * Fills the pick list of a batch edit with the chosen batches of one product, finds a typed batch
 * number in it and colours its rows by price. FILLBATCHES clears the row server, walks the list's
 * batch table over the product code and copies the rows that listed() accepts for the given mode.
 * It also keeps the product code in CTAG, which TBSEEK puts before the typed number to form the
 * key for SERVERSEEK. A fill must therefore come before a seek, and setting PDCD does one.
 */
#include "ui/picklists/batchlookup.h"

#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/runtime/block.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.h"
#include "tables/common/batch.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/settings.h"
#include "ui/classdef.h"
#include "ui/grid/arrays.h"
#include "ui/grid/browser.h"
#include "ui/picklists/batchlookup.names.h"
#include "ui/picklists/names.cls.h"
#include "ui/window/table.h"
#include "ui/window/table.names.h"
#include "util/context.h"

namespace ui {

namespace batchlookup {

// Whether one batch row of the table goes into the list.
bool listed(BATCH& b, const std::string& given, const std::string& mode, const rt::Value& date, double q1, double q2) {
    // The batch already given is listed before any stock or expiry test, so an entry that holds an
    // expired or sold-out batch still finds it.
    if (!given.empty() && rt::alltrim(rt::string_or_empty(b.get(names::BATCH::Fld::BHNO()))) == given) return true;
    const std::string control = rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::CONTROLSTOCK()));
    const bool negative = tables::sys_flag(names::SYSCONSTCLASS::Msg::NEGQTYBATCH());
    auto stock_ok = [&] { return negative || b.HAVINGQTY(rt::Value(false)); };
    if (mode == "S") {
        // With a paid or free quantity the batch must be unexpired and have stock, unless negative
        // stock is allowed. Without one, control "1" or "2" lists nothing and other settings test
        // expiry only.
        if (q1 > 0 || q2 > 0) return !b.EXPIREDBATCH(date, rt::Value(false)) && stock_ok();
        if (control == "1" || control == "2") return false;
        return !b.EXPIREDBATCH(date, rt::Value(false));
    }
    if (mode == "Q") return control == "1" ? stock_ok() : true;
    if (mode == "E") {
        if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::USEEXPIRY())) return true;
        if (control == "1" && !stock_ok()) return false;
        // With expiry in use, this mode keeps batches that have expired, are near expiry or have
        // no expiry date at all.
        return b.get(names::BATCH::Fld::BHEXPIRY()).is_empty() || b.EXPIREDBATCH(date, rt::Value(false)) ||
               b.NEAREXPIREDBATCH(date, rt::Value(false));
    }
    // Any other mode, such as the "P" that set_PDCD passes, takes all batches of the product.
    return true;
}

// Anything that is not a number counts as 0, so a caller may leave the quantities out.
double qty(const rt::Value& v) { return v.is_number() ? v.number_value() : 0; }

}  // namespace batchlookup

using namespace batchlookup;

// The list class, field spec and order are set before the base PREINIT runs.
rt::Value EBATCHARRPXSLE::PREINIT(rt::Args a) {
    TBTABLESYM = rt::Value(names::ui_picklists::cls::CBATCHARRAYBROWSER());
    set_fieldspec(rt::Value(rt::create(names::core::cls::BNOWIDTHFS())));
    set_index_order(names::BATCH::Tag::BH_PX());
    CALLWINDOW = false;
    ALLOWNEW = true;
    ALLOWBLANK = false;
    return EMPTYTBTABLESLE::PREINIT(a);
}

rt::Value EBATCHARRPXSLE::ORDERKEYVAL() {
    if (at_end()) return rt::Value("");
    return rt::send(OSERVER, dbf::msg::FIELDGET(), {rt::Value(::names::BATCH::Fld::BHNO())});
}

// Ignores the order asked for and reports 1, the order OPENTABLE selects.
rt::Value EBATCHARRPXSLE::SETORDER(rt::Args) { return rt::Value(1); }

// Stores nothing: the product code in CTAG changes only through FILLBATCHES.
rt::Value EBATCHARRPXSLE::set_TAG(const rt::Value& v) { return v; }

rt::Value EBATCHARRPXSLE::set_TBFILTER(const rt::Value& v) { return v; }

rt::Value EBATCHARRPXSLE::set_PDCD(const rt::Value& v) {
    FILLBATCHES({v, rt::Value(""), rt::Value("P")});
    return v;
}

// Goes through the normal fill with a code in place of a product's; the old rows are dropped
// first, and only batches under exactly that code would be added.
rt::Value EBATCHARRPXSLE::CLEARBATCHES(rt::Args) {
    return FILLBATCHES({rt::Value(std::string(7, '\x80')), rt::Value(""), rt::Value("P")});
}

rt::Value EBATCHARRPXSLE::OPEN(rt::Args) { return OPENINDIRECT({}); }

rt::Value EBATCHARRPXSLE::CREATETABLE(rt::Args a) { return EMPTYTBTABLESLE::CREATETABLE(a); }

rt::Value EBATCHARRPXSLE::OPENTABLE(rt::Args a) {
    if (auto* rows = as<gui::BARRAYSERVER>(OSERVER)) rows->set_order(1);
    TBINDEXORD = rt::Value(1);
    return EMPTYTBTABLESLE::OPENTABLE(a);
}

rt::Value EBATCHARRPXSLE::FILLBATCHES(rt::Args a) {
    const std::string code = rt::string_or_text(a[0]);
    const std::string given = rt::alltrim(rt::string_or_text(a[1]));
    const std::string mode = rt::string_or_text(a[2]);
    const rt::Value date = a[3].is_nil() ? get_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE()) : a[3];
    // Kept untrimmed, because SERVERSEEK compares full-width keys; the walk below trims both sides
    // instead. It is set even when there is no row server to fill.
    CTAG = code;
    auto* rows = as<FILTERARRAYSERVER>(OSERVER);
    TBTABLE* list = table();
    if (!rows) return rt::Value(true);
    rows->CLEAR();
    BATCH* batches =
        list ? as<BATCH>(get_if(rt::Value(list), names::ui::FILTERARRAYBROWSER::Msg::ODBFSERVER())) : nullptr;
    // A blank code leaves the list empty rather than walking the table.
    if (batches && batches->used() && !rt::alltrim(code).empty()) {
        // The fill walks an order whose key begins with the product code.
        if (int_of(rt::Value(batches->indexord())) == 0) batches->SETORDER(names::BATCH::Tag::BH_PX(), rt::Value());
        // No return may come between this and RESETNOTIFICATION, or the table would stay silent.
        batches->SUSPENDNOTIFICATION({});
        batches->seek(rt::Value(code), true);
        const std::string want = rt::alltrim(code);
        // Stops at the first row of another product, so it relies on the batches of one product
        // lying together in the active order.
        while (!batches->eof() &&
               rt::alltrim(rt::string_or_empty(batches->get(names::BATCH::Fld::BHPDCODE()))) == want) {
            if (listed(*batches, given, mode, date, qty(a[4]), qty(a[5]))) rows->ADDREC();
            batches->skip(1);
        }
        batches->RESETNOTIFICATION({});
    }
    rows->USEREC();
    // Creation order matters: expiry comes first, and product plus batch second, which is the
    // order 2 that SERVERSEEK tests for.
    rows->create_order(rt::Value("BHEXPIRY"), false, "BHEXPIRY");
    rows->create_order(rt::Value("BHPDCODE+BHNO"), false, "BHPDCODE+BHNO");
    rows->go_top();
    return rt::Value(true);
}

bool EBATCHARRPXSLE::TBSEEK() {
    auto* rows = as<gui::BARRAYSERVER>(OSERVER);
    if (!rows) return ALLOWNEW;
    // Soft seek is a global setting, so the caller's value is kept and put back after the search.
    const bool soft = rt::settings().softseek;
    rt::settings().softseek = true;
    const std::string typed = rt::string_or_text(value());
    bool ok;
    if (ALLOWBLANK && rt::alltrim(typed).empty()) {
        // An accepted blank moves past the last row, so no batch stays current.
        rows->go_to(rows->last_rec() + 1);
        ok = true;
    } else {
        // With ALLOWNEW set, as PREINIT leaves it, a number that is not found is accepted too.
        ok = truthy(SERVERSEEK({rt::Value(CTAG + typed), rt::Value(false)})) || ALLOWNEW;
    }
    rt::settings().softseek = soft;
    return ok;
}

rt::Value EBATCHARRPXSLE::SERVERSEEK(rt::Args a) {
    auto* rows = as<gui::BARRAYSERVER>(OSERVER);
    if (!rows) return rt::Value(false);
    if (rows->order() == 2) return rt::Value(rows->seek(a[0], truthy(a[1]), truthy(a[2])));
    // The scan needs an exact match of product code plus batch number. With a batch width of 10
    // the key is padded to 22 characters, so CTAG must arrive already padded to the code's full
    // width.
    const std::string want = rt::padr(rt::string_or_text(a[0]), static_cast<size_t>(tables::bhno_width() + 12));
    const int code = rows->field_index(names::BATCH::Fld::BHPDCODE()), no = rows->field_index(names::BATCH::Fld::BHNO());
    for (rows->go_top(); !rows->eof(); rows->skip(1))
        if (rt::string_or_empty(rows->field(code)) + rt::string_or_empty(rows->field(no)) == want)
            return rt::Value(true);
    // A miss leaves the list on its first row, not at the end.
    rows->go_top();
    return rt::Value(false);
}

// Colours rows by comparing their BHMRP with the price passed in. For 100, a row at 100 is white,
// one at 90 light red and one at 120 light green. A price that is not a number counts as 0.
rt::Value EBATCHARRPXSLE::SETCOLORFORROW(rt::Args a) {
    TBTABLE* list = table();
    TBBROWSER* g = list ? list->grid() : nullptr;
    if (!g) return rt::Value(false);
    const double mrp = a[0].is_number() ? a[0].number_value() : 0;
    const std::string shown = rt::alltrim(rt::str(a[0].is_number() ? a[0] : rt::Value(0)));
    struct Rule {
        const char* op;
        int r, gr, b;
        int sign;
    };
    for (const Rule& rule : {Rule{"==", 255, 255, 255, 0}, Rule{"<", 255, 166, 166, -1}, Rule{">", 196, 255, 196, 1}}) {
        const int sign = rule.sign;
        // The block captures price and sign by value because the grid keeps it after this call has
        // returned.
        rt::Value test(rt::make_block(
            [mrp, sign](rt::Args x) {
                const rt::Value v = rt::send(x[0], dbf::msg::FIELDGET(), {rt::Value(::names::BATCH::Fld::BHMRP())});
                const double m = v.is_number() ? v.number_value() : 0;
                return rt::Value(sign == 0 ? m == mrp : sign < 0 ? m < mrp : m > mrp);
            },
            std::string("Server:FIELDGET('BHMRP') ") + rule.op + " " + shown, 1));
        rt::Value brush(rt::create(names::platform_gui::cls::BRUSH(), {core::make_colour(rule.r, rule.gr, rule.b)}));
        g->color_conditions->items.add(
            rt::Value(rt::create(names::platform_gui::cls::BCOLORCONDITION(), {test, OSERVER, rt::Value(), brush})));
        send_if(rt::Value(g), gui::msg::REFRESH());
    }
    return rt::Value(true);
}

const rt::Class& EBATCHARRPXSLE::static_class() {
    using E = EBATCHARRPXSLE;
    // The three assigns route a set of TAG, TBFILTER or PDCD by name to the methods above, so
    // assigning PDCD refills the list.
    static const rt::Class& c = rt::ClassDef<E>("EBATCHARRPXSLE", EMPTYTBTABLESLE::static_class())
                                    .creatable()
                                    .declared()
                                    .assign("TAG", &E::set_TAG)
                                    .assign("TBFILTER", &E::set_TBFILTER)
                                    .assign("PDCD", &E::set_PDCD)
                                    .build();
    return c;
}

}  // namespace ui
