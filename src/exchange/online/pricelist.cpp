/*
 * Turns the online service's offers in EORDER into price rows with a landing cost, and appends
 * fresh service answers to that table. Storing runs from FILLDATAINTABLE, which calls the service,
 * to store_offers, which has read_offers check the answer and then writes the rows through
 * put_offer. Reading runs from offers_for_upc or offers_by_seek to price_row, which joins the
 * supplier, the product group and the discount for the row the table stands on. The two readers
 * differ in row order, in how the stock code is read and in the second reduction. The raw update
 * stamp is stored beside the date because the staleness mark needs its hour.
 */
#include "exchange/online/pricelist.h"

#include <cmath>
#include <ctime>
#include <map>
#include <memory>

#include "exchange/csv/reading.h"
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
#include "tables/qx-masters/discount.names.h"
#include "tables/qx-masters/names.cls.h"
#include "util/context.h"

namespace exchange_online {

using csvexport::Table;
using rt::Value;

namespace {

int hour_of_clock() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_hour;
}

// The hour in characters 12 and 13 of a stamp (0 when they are no number).
int stamp_hour(const std::string& stamp) {
    if (stamp.size() < 12) return 0;
    return static_cast<int>(offer_number(stamp.substr(11, 2)));
}

// Day number of the stamp's first ten characters, or 0 when they are no date. CHECKUPDATETIME
// relies on that 0 to leave such a stamp unmarked.
int32_t stamp_date(const std::string& stamp) {
    const OfferDate d = offer_date(rt::alltrim(stamp).substr(0, 10));
    return d.empty() ? 0 : rt::ymd_to_day(d.year, d.month, d.day);
}

Value date_of(const OfferDate& d) {
    return d.empty() ? Value::empty_date() : Value::date(rt::ymd_to_day(d.year, d.month, d.day));
}

// The supplier of a service id: name trimmed, credit days, code; blank
// when none has that id.
struct Supplier {
    std::string name, code;
    double credit_days = 0;
};

// Moves the supplier table, which must be in its SU_EM order for the id to be found. A blank id
// returns before the seek, so an offer without an id cannot pick up a supplier whose own id is
// blank.
Supplier supplier_of(Table& suppliers, const std::string& id) {
    Supplier s;
    if (rt::alltrim(id).empty() || !suppliers.seek(Value(id))) return s;
    s.name = rt::trimmed_string(suppliers.field(names::SUPPLIER::Fld::SUNAME()));
    s.code = suppliers.text(names::SUPPLIER::Fld::SUCODE());
    s.credit_days = tables::num(suppliers.field(names::SUPPLIER::Fld::SUCREDITDY()));
    return s;
}

// The offer of the EORDER row the table stands on as a price row for the
// item; `by_seek` reads the stock code and the second reduction as
// FILLPRICELIST does.
PriceRow price_row(Table& offers, Table& suppliers, Table& products, const PriceItem& item, bool by_seek, int32_t today,
                   int now_hour) {
    PriceRow r;
    r.supplier_id = offers.text(names::EORDER::Fld::ESUP());
    r.upc = offers.text(names::EORDER::Fld::UPC());
    r.product_code = offers.text(names::EORDER::Fld::SUPCODE());
    r.product_name = offers.text(names::EORDER::Fld::SUPPDNAME());
    r.pack = offers.text(names::EORDER::Fld::SUPPDPACK());
    r.remarks = offers.text(names::EORDER::Fld::SCHREMARK());
    r.price = tables::num(offers.field(names::EORDER::Fld::RATE()));
    r.scheme_quantity = tables::num(offers.field(names::EORDER::Fld::SCHBASEQTY()));
    r.free_quantity = tables::num(offers.field(names::EORDER::Fld::SCHFREEQTY()));
    r.min_quantity = tables::num(offers.field(names::EORDER::Fld::SCHMINQTY()));
    r.scheme_percentage = tables::num(offers.field(names::EORDER::Fld::SCHPERCENT()));
    const std::string stock = offers.text(names::EORDER::Fld::STOCKIN());
    // The two readings part on codes other than 0 and 1: an empty code is "Not Applicable" here,
    // but "Not Available" from availability_text.
    if (by_seek) {
        const std::string code = rt::alltrim(stock);
        r.availability = code == "0" ? "Not Available" : code == "1" ? "Available" : "Not Applicable";
    } else {
        r.availability = availability_text(stock);
    }
    r.mrp = tables::num(offers.field(names::EORDER::Fld::MRP()));
    r.stock_quantity = tables::num(offers.field(names::EORDER::Fld::STOCKQTY()));
    r.scheme_start = offers.field(names::EORDER::Fld::SCHSTARTDT());
    r.scheme_end = offers.field(names::EORDER::Fld::SCHENDDT());
    r.stock_updated = offers.field(names::EORDER::Fld::STOCKUPDDT());
    // The supplier comes before the discount, since its code is the party of the discount key and
    // its credit days choose the rate. An unknown supplier has an empty code and 0 days, and so
    // counts as cash.
    const Supplier s = supplier_of(suppliers, r.supplier_id);
    r.supplier = s.name;
    r.credit_days = s.credit_days;
    r.supplier_code = s.code;
    // The product group is needed for the discount key alone. With a blank or unknown UPC it stays
    // empty and the lookup goes on without it.
    double cost = cost_before_discount(r.price, r.scheme_quantity, r.free_quantity, item.quantity);
    std::string group;
    if (!rt::alltrim(r.upc).empty() && products.seek(Value(r.upc)))
        group = products.text(names::PRODUCT::Fld::PDGPCODE());
    double discount = 0, less = 0;
    // Both results must start at 0, because GETMDDISC leaves a value that is already set. The cash
    // argument is true when the supplier gives no credit days.
    GETMDDISC("", group, s.code, !(s.credit_days > 0), discount, less, true);
    // The reductions follow one another and are not added up. A cost of 66.67 less 10 % is 60, and
    // less 2 % of that is 58.80, where a single 12 % would give 58.67.
    cost -= cost * discount / 100;
    cost -= cost * (by_seek ? r.scheme_percentage : less) / 100;
    r.landing_cost = cost;
    // The free goods count towards the need: for 4 + 2, a stock of 5 is marked and a stock of 6 is
    // not.
    r.insufficient = r.stock_quantity < item.quantity + item.free_quantity ? "I" : "";
    r.update_status = CHECKUPDATETIME(offers.text(names::EORDER::Fld::UPDDTTM()), today, now_hour);
    return r;
}

}  // namespace

void GETMDDISC(const std::string& tax_type, const std::string& group, const std::string& party, bool cash,
               double& discount, double& less, bool purchase) {
    Table t(purchase ? names::tables_qx_masters::cls::C_DISMST() : names::tables_qx_masters::cls::C_DICMST(),
            purchase ? names::C_DISMST::Tag::DS_CD() : names::C_DICMST::Tag::DC_CD());
    if (!t.open()) return;
    // The parts as given, so that an empty one (the empty tax type of the
    // price list) matches any value at the end of the key.
    const std::string blank(7, ' ');
    // The parts are joined without padding, so party and group must come at their full width of 7,
    // as in "S01    ". A trimmed code would pull the next part forward and the key would miss its
    // row.
    const std::string& p = party;
    const std::string& g = group;
    const std::string& x = tax_type;
    const std::string keys[] = {p + g + x,         p + g + blank,     p + blank + x,     blank + g + x,
                                p + blank + blank, blank + g + blank, blank + blank + x, blank + blank + blank};
    // The first key that finds a row ends the search, even if that row's rate is 0. For S01 and
    // GRP01 with only a blank-group row, the first two keys miss and the third, party plus blank
    // group, gives credit 10 and less 2.
    for (const std::string& key : keys) {
        if (!t.seek(Value(key))) continue;
        const rt::Symbol& rate_field = purchase
                                           ? (cash ? names::C_DISMST::Fld::CASH() : names::C_DISMST::Fld::CREDIT())
                                           : (cash ? names::C_DICMST::Fld::CASH() : names::C_DICMST::Fld::CREDIT());
        const double rate = tables::num(t.field(rate_field));
        // A discount of 3 on entry stays 3, while a less-by of 0 beside it is still filled from
        // the same row.
        if (discount == 0) discount = rate;
        if (less == 0)
            less = tables::num(t.field(purchase ? names::C_DISMST::Fld::LESS() : names::C_DICMST::Fld::LESS()));
        return;
    }
}

std::string CHECKUPDATETIME(const std::string& stamp, int32_t today, int now_hour) {
    const int32_t date = stamp_date(stamp);
    if (date == 0) return "";
    int hour = stamp_hour(stamp);
    int hours = 0;
    // For an earlier day, the hours left until 19 on that day are added to those since 12 today;
    // whole days between are not counted. A stamp of 18:10 yesterday gives 1 + 4 = 5 at 16
    // o'clock, which is marked, and 1 + 3 = 4 at 15, which is not.
    if (date < today) {
        // Without this cap an hour of 23 would count as -4 and hide part of today's hours.
        if (hour > 19) hour = 19;
        hours = (19 - hour) + (now_hour > 12 ? now_hour - 12 : 0);
    } else if (date == today) {
        // A morning stamp, or one without an hour, counts from noon. Before noon the difference is
        // then negative, which leaves the offer unmarked.
        if (hour < 12) hour = 12;
        hours = now_hour - hour;
    } else {
        return "";
    }
    return hours > 4 ? "NU" : "";
}

std::string CHECKUPDATETIME(const std::string& stamp) {
    return CHECKUPDATETIME(stamp, util::current_date(), hour_of_clock());
}

// Compares the number and not the text, so " 1" is available too. Whatever is neither 1 nor -1, an
// empty code included, counts as not available.
std::string availability_text(const std::string& code) {
    const double n = offer_number(code);
    if (n == 1) return "Available";
    if (n == -1) return "Not Applicable";
    return "Not Available";
}

// The free quantity decides which quantities are used. Rate 100 with 10 + 5 free costs 1000 / 15 =
// 66.67 each, whatever the item's quantity; with no free goods the scheme quantity is ignored and
// the result is the rate itself. The zero check keeps an item without a quantity from dividing by
// 0.
double cost_before_discount(double rate, double base, double free, double item_qty) {
    const double quantity = free > 0 ? base + free : item_qty;
    const double amount = free > 0 ? base * rate : item_qty * rate;
    return quantity == 0 ? 0 : amount / quantity;
}

// The array carries no names, so a value is known by its position alone: inserting or moving one
// shifts the meaning of those after it.
rt::Array PriceRow::values() const {
    rt::Array a;
    for (const Value& v : {Value(supplier_id),   Value(supplier),      Value(upc),
                           Value(product_code),  Value(product_name),  Value(pack),
                           Value(remarks),       Value(price),         Value(scheme_quantity),
                           Value(free_quantity), Value(min_quantity),  Value(scheme_percentage),
                           Value(availability),  Value(mrp),           Value(stock_quantity),
                           scheme_start,         scheme_end,           stock_updated,
                           Value(credit_days),   Value(supplier_code), Value(landing_cost),
                           Value(insufficient),  Value(update_status)})
        a.add(v);
    return a;
}

std::vector<PriceRow> offers_for_upc(const std::string& upc, const PriceItem& item, int32_t today, int now_hour) {
    std::vector<PriceRow> out;
    Table offers(names::tables_exchange::cls::EORDER(), names::EORDER::Tag::OD_UPC());
    // A blank UPC must stop here, as the trimmed comparison below would otherwise match the rows
    // that have no UPC.
    if (!offers.open() || rt::alltrim(upc).empty()) return out;
    // Opened once for the whole scan; price_row seeks in them for each offer and depends on these
    // two orders.
    Table suppliers(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_EM()),
        products(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_UPC());
    // Table order: the offers as the service program appended them.
    offers.server()->lib_setorder(Value(0));
    const std::string want = rt::alltrim(upc);
    // Reads the table to its end, because in table order the rows of one UPC need not stand
    // together.
    for (offers.top(); offers.more(); offers.skip())
        if (rt::alltrim(offers.text(names::EORDER::Fld::UPC())) == want)
            out.push_back(price_row(offers, suppliers, products, item, false, today, now_hour));
    return out;
}

// Uses the index, where rows of one UPC are neighbours, so the loop can stop at the first other
// UPC. The rows therefore come in index order and not in the order they were appended.
std::vector<PriceRow> offers_by_seek(const PriceItem& item, int32_t today, int now_hour) {
    std::vector<PriceRow> out;
    Table offers(names::tables_exchange::cls::EORDER(), names::EORDER::Tag::OD_UPC());
    if (!offers.open()) return out;
    Table suppliers(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_EM()),
        products(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_UPC());
    // Padded to the column's width, because the loop compares it with the stored text untrimmed.
    const std::string key = rt::padr(item.upc, 20);
    for (offers.seek(Value(key)); offers.more() && offers.text(names::EORDER::Fld::UPC()) == key; offers.skip())
        out.push_back(price_row(offers, suppliers, products, item, true, today, now_hour));
    return out;
}

std::vector<UpcRow> upcs_for_name(const std::string& product_name) {
    std::vector<UpcRow> out;
    Table t(names::tables_exchange::cls::EUPC(), names::EUPC::Tag::EU_NM());
    if (!t.open()) return out;
    // The seek may land on a longer name with the same beginning; comparing at the full 40
    // characters keeps "PARACETAMOL 5000" out of the rows for "PARACETAMOL 500".
    for (t.seek(Value(product_name)); t.more() && t.text(names::EUPC::Fld::PDNAME()) == rt::padr(product_name, 40);
         t.skip())
        out.push_back(
            {t.text(names::EUPC::Fld::ITEMCODE()), t.text(names::EUPC::Fld::UPC()), t.text(names::EUPC::Fld::SKU())});
    return out;
}

Value date_of_offer(const OfferDate& d) { return date_of(d); }

// The template parameter hides the Table alias used elsewhere here and supplies the field symbols.
// The caller must already stand on a writable record, and it adds the fields the two tables do not
// share and commits.
template <class Table>
void put_offer(DBFSERVER& t, const SupplierOffer& o) {
    t.put(Table::Fld::ESUP(), Value(o.supplier_id));
    t.put(Table::Fld::UPC(), Value(o.upc));
    t.put(Table::Fld::SUPPDNAME(), Value(o.product_name));
    t.put(Table::Fld::SUPPDPACK(), Value(o.pack));
    t.put(Table::Fld::RATE(), Value(o.price));
    t.put(Table::Fld::SCHBASEQTY(), Value(o.scheme_quantity));
    t.put(Table::Fld::SCHFREEQTY(), Value(o.free_quantity));
    t.put(Table::Fld::SCHMINQTY(), Value(o.min_quantity));
    t.put(Table::Fld::SCHPERCENT(), Value(o.scheme_percentage));
    t.put(Table::Fld::SCHSTARTDT(), date_of(o.scheme_start));
    t.put(Table::Fld::SCHENDDT(), date_of(o.scheme_end));
    t.put(Table::Fld::SCHREMARK(), Value(o.scheme_remarks));
    t.put(Table::Fld::STOCKIN(), Value(o.stock_availability));
    t.put(Table::Fld::STOCKUPDDT(), date_of(o.stock_updated));
    t.put(Table::Fld::MRP(), Value(o.mrp));
    t.put(Table::Fld::STOCKQTY(), Value(o.stock_quantity));
}
// The body is not in the header, so other source files can link only against the instantiations
// named here; a further table type needs its own line.
template void put_offer<EORDER>(DBFSERVER& t, const SupplierOffer& o);
template void put_offer<EREQUEST>(DBFSERVER& t, const SupplierOffer& o);

namespace {

// A master looked up by one of its orders, each key once.
struct KeyLookup {
    Table table;
    rt::Symbol field;
    // Keeps misses as well as hits, so a record added to the master after its key was first asked
    // for stays unknown to this lookup.
    std::map<std::string, bool> known;
    KeyLookup(rt::Symbol cls, const core::Order& order, rt::Symbol f) : table(cls, order), field(f) {}
    // The key must come trimmed, since it is compared with the trimmed field; both callers see to
    // that. An empty key is never found. "OMB-NE" is sought at 20 characters, so it does not stop
    // at "OMB-NEW".
    bool has(const std::string& wanted) {
        const auto it = known.find(wanted);
        if (it != known.end()) return it->second;
        // The whole key: a shorter one would find a longer that begins so.
        const bool found =
            !wanted.empty() && table.seek(Value(rt::padr(wanted, 20))) && rt::alltrim(table.text(field)) == wanted;
        known.emplace(wanted, found);
        return found;
    }
};

}  // namespace

std::function<bool(const std::string&)> supplier_with_id() {
    // Shared ownership lets copies of the returned function use one open table and one set of
    // remembered keys, which live until the last copy is gone.
    auto lookup = std::make_shared<KeyLookup>(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_EM(),
                                              names::SUPPLIER::Fld::ESUP());
    return [lookup](const std::string& id) { return lookup->has(rt::alltrim(id)); };
}

std::function<bool(const std::string&)> product_with_upc() {
    auto lookup = std::make_shared<KeyLookup>(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_UPC(),
                                              names::PRODUCT::Fld::UPC());
    return [lookup](const std::string& upc) { return lookup->has(rt::alltrim(upc)); };
}

// The answer is checked as a whole before the table is opened, so a refused one leaves EORDER
// untouched. After that each row stands alone: a failed append is reported and the rest go on, so
// a result can hold both stored rows and errors.
StoredOffers store_offers(const std::vector<std::string>& lines, const std::vector<std::string>& asked) {
    StoredOffers out;
    std::string list;
    for (const std::string& u : asked) list += u + "|";
    const OfferRows rows = read_offers(lines, OfferCall::Now, {asked_in_list(list), supplier_with_id()});
    if (!rows.refused.empty()) out.errors.push_back(rows.refused);
    if (rows.rows.empty()) return out;
    rt::Ref<DBFSERVER> t = tables::open_checked(names::tables_exchange::cls::EORDER(), names::EORDER::Tag::OD_UPC());
    if (!t) {
        out.errors.push_back("The offers table EORDER could not be opened: no offer was stored");
        return out;
    }
    // Declared after t, so it is destroyed first, while the reference it points to still exists,
    // on whichever return is taken.
    tables::ClosedAtEnd closed{&t};
    int line = 0;
    for (const SupplierOffer& o : rows.rows) {
        // Counts offers from 1, failed ones included, so the number in a message is the offer's
        // place among the rows read.
        ++line;
        if (!t->APPEND(Value())) {
            out.errors.push_back("Offer " + std::to_string(line) + " of " + o.supplier_id + " for " + o.upc +
                                 " could not be appended: " + t->CREATEERRORSTRING());
            continue;
        }
        put_offer<EORDER>(*t, o);
        // The code is cut to 7 characters: "SUPPCODE12" is stored as "SUPPCOD".
        t->put(names::EORDER::Fld::SUPCODE(), Value(rt::left(o.product_code, 7)));
        // The stamp is kept as text because STOCKUPDDT holds the date alone and CHECKUPDATETIME
        // needs the hour.
        t->put(names::EORDER::Fld::UPDDTTM(), Value(o.stock_updated_text));
        // Committed row by row, so offers already written remain when a later append fails.
        t->COMMITANDUNLOCK();
        ++out.stored;
    }
    return out;
}

StoredOffers FILLDATAINTABLE(const OrderService& service, const std::string& user, const std::string& password,
                             const std::vector<std::string>& upcs) {
    std::string list;
    for (const std::string& u : upcs)
        if (!rt::alltrim(u).empty()) list += u + "|";
    const OrderAnswer a = COMPARESUPPLIERSSTR(service, user, password, list);
    // A failed call ends here with its own error, apart from an answer that arrived but was
    // refused, which store_offers reports.
    if (!a.ok) {
        StoredOffers out;
        out.errors.push_back(a.error + ": no offer was stored");
        return out;
    }
    return store_offers(a.lines, upcs);
}

}  // namespace exchange_online
