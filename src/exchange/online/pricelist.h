// What the purchase order window shows of an item's product from the online
// service's tables: the UPC codes the service knows for it (EUPC) and the
// suppliers' offers for one UPC (EORDER), each with the store's own view of
// it: the supplier's name and credit days, the landing cost after the
// purchase discount, a mark when the stock offered does not cover the item
// and a mark when the supplier's stock figures are stale. Also the store of
// the service's offers into EORDER and the discount lookup of the discount
// masters.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/dbfserverfwd.h"
#include "exchange/online/orders.h"
#include "platform/runtime/value.h"

namespace exchange_online {

// GETMDDISC: the discount and less-by percentage of the party's discount
// row for the product group and tax type (C_DISMST for a purchase,
// C_DICMST for a sale), tried from the most to the least particular key
// (party, group and tax type each blank for "all"); a blank trailing part
// matches any value there. The rate is the row's CASH for a cash party, its
// CREDIT otherwise. Each result is set only when it is 0 on entry; nothing
// found leaves both as they are.
void GETMDDISC(const std::string& tax_type, const std::string& group, const std::string& party, bool cash,
               double& discount, double& less, bool purchase = true);

// CHECKUPDATETIME: "NU" when the update stamp (dd/mm/yyyy, the hour in
// characters 12 and 13) is more than four of the suppliers' working hours
// (12 to 19 o'clock) old, else "". `today` is a day number, `now_hour` the
// hour of the clock.
std::string CHECKUPDATETIME(const std::string& stamp, int32_t today, int now_hour);
// The same against the working date and the computer's clock.
std::string CHECKUPDATETIME(const std::string& stamp);

// The availability text of an offer's stock code.
std::string availability_text(const std::string& code);

// The landing cost before discounts: with free goods the scheme's own
// quantity, else the item's: amount / quantity, 0 for no quantity.
double cost_before_discount(double rate, double base, double free, double item_qty);

// The item the offers are for: its UPC and quantities (QTY1, QTY2).
struct PriceItem {
    std::string upc;
    double quantity = 0, free_quantity = 0;
};

// One price row: the 23 values the order window's price server is given.
struct PriceRow {
    std::string supplier_id, supplier, upc, product_code, product_name, pack, remarks;
    double price = 0, scheme_quantity = 0, free_quantity = 0, min_quantity = 0, scheme_percentage = 0;
    std::string availability;
    double mrp = 0, stock_quantity = 0;
    rt::Value scheme_start, scheme_end, stock_updated;  // dates
    double credit_days = 0;
    std::string supplier_code;
    double landing_cost = 0;
    std::string insufficient;  // "I" when the stock does not cover the item
    std::string update_status;  // "NU" when stale
    // The 23 values in the price server's order.
    rt::Array values() const;
};

// FILLPRICELISTFROMNET: every EORDER row whose trimmed UPC is the trimmed
// UPC given, in table order; the second reduction is the less-by.
std::vector<PriceRow> offers_for_upc(const std::string& upc, const PriceItem& item, int32_t today, int now_hour);
// FILLPRICELIST: the rows found by seeking the item's UPC exactly; the
// second reduction is the offer's scheme percentage.
std::vector<PriceRow> offers_by_seek(const PriceItem& item, int32_t today, int now_hour);

// One UPC row of EUPC.
struct UpcRow {
    std::string item_code, upc, sku;
};
// FILLUPCINFORMATION: the rows whose product name is the name given, as
// stored (the name is not upper-cased).
std::vector<UpcRow> upcs_for_name(const std::string& product_name);

// An answer's date as a date value (the empty date for none).
rt::Value date_of_offer(const OfferDate& d);
// Writes the fields an offer table (EORDER) and the answer cache
// (EREQUEST) share into the table's current record; Table is the one it is
// (defined for those two).
template <class Table>
void put_offer(DBFSERVER& t, const SupplierOffer& o);

// Whether a supplier of the supplier master carries the service id (its
// ESUP, as the answer gives it), each id looked up once; none does when the
// master cannot be read.
std::function<bool(const std::string&)> supplier_with_id();
// Whether a product of the product master has the UPC (trimmed).
std::function<bool(const std::string&)> product_with_upc();

// What a store of offers did: the rows appended, and why the answer was
// refused (read_offers) or which rows could not be appended.
struct StoredOffers {
    int stored = 0;
    std::vector<std::string> errors;
};
// Appends the offers of an answer of COMPARESUPPLIERSSTR for the UPCs
// asked to EORDER (existing rows stay); a malformed answer appends none,
// and so does one with an offer for another product or from a supplier the
// supplier master does not carry.
StoredOffers store_offers(const std::vector<std::string>& lines, const std::vector<std::string>& asked);
// FILLDATAINTABLE: asks the service for the offers of the items' UPCs
// (each followed by "|", blank ones left out) and stores them; a call that
// failed says so in errors and stores nothing.
StoredOffers FILLDATAINTABLE(const OrderService& service, const std::string& user, const std::string& password,
                             const std::vector<std::string>& upcs);

}  // namespace exchange_online
