/*
 * Moves supplier offers and request references between memory and the tables, and gathers what a
 * comparison starts from. A request begins with the products of the chosen groups; the offers that
 * answer it are appended to EREQUEST by cache_offers and come back per UPC through cached_offers,
 * which looks each supplier up afresh with supplier_of_id. The ids of requests go to OMREF through
 * store_reference and are listed by reference_entries. No state is kept between calls: each
 * function opens the tables it needs itself, so the tables are the only link between writing and
 * reading.
 */
#include "exchange/online/compare.h"

#include "exchange/csv/reading.h"
#include "exchange/online/pricelist.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/exchange/online.h"
#include "tables/exchange/online.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/values.h"
#include "util/context.h"

namespace exchange_online {

using csvexport::Table;
using rt::Value;

namespace {

// A field that is no date, or that holds day 0 (a blank date), gives back a default OfferDate
// instead of being split into year, month and day.
OfferDate offer_date_of(const Value& v) {
    OfferDate d;
    if (!v.is_date() || v.date_value() == 0) return d;
    const rt::Ymd y = rt::day_to_ymd(v.date_value());
    d.day = y.day;
    d.month = y.month;
    d.year = y.year;
    return d;
}

}  // namespace

// A group named twice in the list gives its products twice, since nothing here removes duplicates.
// If the product table cannot be opened the answer is empty, the same as for groups without
// products.
std::vector<GroupProduct> products_of_groups(const std::vector<std::string>& groups) {
    std::vector<GroupProduct> out;
    Table products(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_GP());
    if (!products.open()) return out;
    for (const std::string& g : groups) {
        const std::string group = rt::alltrim(g);
        // The tag keeps a group's products together, so the walk can stop at the first row whose
        // trimmed group code differs. That comparison also ends the loop at once when the seek
        // lands on another group.
        for (products.seek(Value(g), true);
             products.more() && rt::alltrim(products.text(names::PRODUCT::Fld::PDGPCODE())) == group; products.skip()) {
            GroupProduct p;
            p.upc = products.text(names::PRODUCT::Fld::UPC());
            // Trimming is for this test alone; the UPC goes out with its padding. The skip in the
            // loop header still runs after continue, so the walk moves on.
            if (rt::alltrim(p.upc).empty()) continue;
            p.code = products.text(names::PRODUCT::Fld::PDCODE());
            p.name = products.text(names::PRODUCT::Fld::PDNAME());
            p.packing = products.text(names::PRODUCT::Fld::PDPACKING());
            p.upc_name = products.text(names::PRODUCT::Fld::UPCPDNAME());
            out.push_back(std::move(p));
        }
    }
    return out;
}

OfferSupplier supplier_of_id(const std::string& id) {
    OfferSupplier s;
    // A blank id is answered before the table is touched, so it cannot match a supplier whose own
    // id field is blank.
    if (rt::alltrim(id).empty()) return s;
    Table suppliers(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_EM());
    if (!suppliers.seek(Value(id))) return s;
    s.name = rt::alltrim(suppliers.text(names::SUPPLIER::Fld::SUNAME()));
    s.code = suppliers.text(names::SUPPLIER::Fld::SUCODE());
    s.credit_days = tables::num(suppliers.field(names::SUPPLIER::Fld::SUCREDITDY()));
    return s;
}

std::vector<std::string> cache_offers(const std::vector<CachedOffer>& offers) {
    std::vector<std::string> failed;
    if (offers.empty()) return failed;
    // An unopened table gives one message for the whole batch, while a failed append below gives
    // one message per offer. An empty answer therefore means that every offer was kept.
    rt::Ref<DBFSERVER> t =
        tables::open_checked(names::tables_exchange::cls::EREQUEST(), names::EREQUEST::Tag::OM_UPC());
    if (!t) {
        failed.push_back("The answer cache EREQUEST could not be opened: no offer was kept");
        return failed;
    }
    // Declared after t and so destroyed before it: the reference is still valid when the table is
    // closed, whichever return is taken.
    tables::ClosedAtEnd closed{&t};
    for (const CachedOffer& c : offers) {
        const SupplierOffer& o = c.offer;
        // One offer that cannot be appended is noted and the loop goes on, so it does not cost the
        // offers after it.
        if (!t->APPEND(Value())) {
            failed.push_back("The offer of " + rt::alltrim(o.supplier_id) + " for " + rt::alltrim(o.upc) +
                             " was not kept: " + t->CREATEERRORSTRING());
            continue;
        }
        put_offer<EREQUEST>(*t, o);
        // The cache keeps one character of the stock code.
        t->put(names::EREQUEST::Fld::STOCKIN(), Value(rt::alltrim(o.stock_availability)));
        // Stored for other readers of the row: cached_offers does not read this code back but
        // finds the supplier again by its service id.
        t->put(names::EREQUEST::Fld::SUPCODE(), Value(c.supplier.code));
        t->put(names::EREQUEST::Fld::SUPPDCODE(), Value(o.product_code));
        // The reference and the next-fetch mark are written together or not at all; an offer
        // without a reference leaves both fields as the append made them.
        if (!c.reference.empty()) {
            t->put(names::EREQUEST::Fld::REFID(), Value(c.reference));
            t->put(names::EREQUEST::Fld::ISNEXTF(), Value(o.next_fetch));
        }
        // Committed row by row, so the offers already written stay when a later one fails.
        t->COMMITANDUNLOCK();
    }
    return failed;
}

std::vector<CachedOffer> cached_offers(const std::string& upc) {
    std::vector<CachedOffer> out;
    Table cache(names::tables_exchange::cls::EREQUEST(), names::EREQUEST::Tag::OM_UPC());
    const std::string wanted = rt::alltrim(upc);
    // A blank UPC would otherwise compare equal to rows whose UPC is blank and return their
    // offers.
    if (!cache.open() || wanted.empty()) return out;
    // The seek takes the UPC as the caller gave it, while the loop compares trimmed values, so
    // blank padding does not end the walk early. Rows of one UPC stand together in this order, and
    // the first different one ends it.
    for (cache.seek(Value(upc)); cache.more() && rt::alltrim(cache.text(names::EREQUEST::Fld::UPC())) == wanted;
         cache.skip()) {
        CachedOffer c;
        SupplierOffer& o = c.offer;
        o.supplier_id = cache.text(names::EREQUEST::Fld::ESUP());
        o.upc = cache.text(names::EREQUEST::Fld::UPC());
        o.product_code = cache.text(names::EREQUEST::Fld::SUPPDCODE());
        o.product_name = cache.text(names::EREQUEST::Fld::SUPPDNAME());
        o.pack = cache.text(names::EREQUEST::Fld::SUPPDPACK());
        o.scheme_remarks = cache.text(names::EREQUEST::Fld::SCHREMARK());
        o.price = tables::num(cache.field(names::EREQUEST::Fld::RATE()));
        o.scheme_quantity = tables::num(cache.field(names::EREQUEST::Fld::SCHBASEQTY()));
        o.free_quantity = tables::num(cache.field(names::EREQUEST::Fld::SCHFREEQTY()));
        o.min_quantity = tables::num(cache.field(names::EREQUEST::Fld::SCHMINQTY()));
        o.scheme_percentage = tables::num(cache.field(names::EREQUEST::Fld::SCHPERCENT()));
        // The cache holds one character of the code: "-" was "-1".
        o.stock_availability = rt::alltrim(cache.text(names::EREQUEST::Fld::STOCKIN()));
        if (o.stock_availability == "-") o.stock_availability = "-1";
        o.mrp = tables::num(cache.field(names::EREQUEST::Fld::MRP()));
        o.stock_quantity = tables::num(cache.field(names::EREQUEST::Fld::STOCKQTY()));
        o.scheme_start = offer_date_of(cache.field(names::EREQUEST::Fld::SCHSTARTDT()));
        o.scheme_end = offer_date_of(cache.field(names::EREQUEST::Fld::SCHENDDT()));
        o.stock_updated = offer_date_of(cache.field(names::EREQUEST::Fld::STOCKUPDDT()));
        // Looked up for each row, so the name and credit days are those of the supplier table now,
        // not those at the time of the download.
        c.supplier = supplier_of_id(o.supplier_id);
        c.reference = cache.text(names::EREQUEST::Fld::REFID());
        out.push_back(std::move(c));
    }
    return out;
}

std::string store_reference(const std::string& reference) {
    rt::Ref<DBFSERVER> t = tables::open_checked(names::tables_exchange::cls::OMREF(), Value());
    if (!t) return "The reference table OMREF could not be opened";
    tables::ClosedAtEnd closed{&t};
    // Ids are not compared with those already there: storing the same one twice gives two rows,
    // and the list then shows it twice.
    if (!t->APPEND(Value())) return t->CREATEERRORSTRING();
    t->put(names::OMREF::Fld::REFDATE(), Value::date(util::current_date()));
    t->put(names::OMREF::Fld::REFID(), Value(reference));
    t->COMMITANDUNLOCK();
    return "";
}

std::vector<std::pair<std::string, std::string>> reference_entries() {
    std::vector<std::pair<std::string, std::string>> out;
    rt::Ref<DBFSERVER> t = tables::open_checked(names::tables_exchange::cls::OMREF(), names::OMREF::Tag::OM_RF(), true);
    // A table that cannot be opened looks to the caller like one without references.
    if (!t) return out;
    tables::ClosedAtEnd closed{&t};
    std::vector<std::pair<std::string, std::string>> forward;
    for (t->go_top(); !t->eof(); t->skip(1)) {
        const Value d = t->get(names::OMREF::Fld::REFDATE());
        const std::string id = rt::string_or_empty(t->get(names::OMREF::Fld::REFID()));
        // The first part is for display, the second is the id to search with, left untrimmed. A
        // REFDATE that is no date is shown as day 0 formatted by dtoc.
        forward.push_back({"(" + rt::dtoc(d.is_date() ? d.date_value() : 0) + ") " + id, id});
    }
    // The table is read forwards and turned round here: rows A, B, C in the reference order are
    // offered as C, B, A.
    out.assign(forward.rbegin(), forward.rend());
    return out;
}

}  // namespace exchange_online
