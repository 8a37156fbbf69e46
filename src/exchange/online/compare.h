// The supplier comparison's own data: the products of the chosen groups
// that carry a UPC, the answer cache EREQUEST (each offer a row, with the
// reference id of the request it answered, if any) and the reference ids
// of the requests lodged with the service (OMREF), offered newest first.
#pragma once

#include <string>
#include <vector>

#include "exchange/online/orders.h"
#include "platform/runtime/value.h"

namespace exchange_online {

// A product offered for comparison.
struct GroupProduct {
    std::string code, name, packing, upc_name, upc;  // the UPC as stored (20, blank-padded)
};
// The products of the groups, group by group in the order given, each
// group's in the product table's group order; those without a UPC are
// never offered.
std::vector<GroupProduct> products_of_groups(const std::vector<std::string>& groups);

// The supplier of a service id: name trimmed, credit days, code; blank
// when none has that id.
struct OfferSupplier {
    std::string name, code;
    double credit_days = 0;
};
OfferSupplier supplier_of_id(const std::string& id);

// One offer with what the grid and the cache hold of it.
struct CachedOffer {
    SupplierOffer offer;
    OfferSupplier supplier;
    std::string reference;
};

// Appends the offers to the cache, each committed; answers the offers
// that could not be appended, named.
std::vector<std::string> cache_offers(const std::vector<CachedOffer>& offers);
// The cached offers of a UPC, from every earlier download, in the cache's
// UPC order. The one-character stock code of the cache gives "-1" back for
// "-".
std::vector<CachedOffer> cached_offers(const std::string& upc);

// Records a reference id under the working date; "" or why it failed.
std::string store_reference(const std::string& reference);
// The reference ids as the list offers them: {"(" date ") " id, the id
// as stored}, from the last to the first in the reference order.
std::vector<std::pair<std::string, std::string>> reference_entries();

}  // namespace exchange_online
