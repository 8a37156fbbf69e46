// The products of chosen exported documents that are to be mapped to the
// company's own products: one row per sender's product code and sending
// party, in the order the lines give them, with the own product a saved
// link (PDLINK, order PDL_SP: supplier code padded to 10, then the
// supplier's product code) names, or empty to be mapped by the user.
// Lines without a product code are passed over.
//
// A row has the shape of the product-link list's rows (its grid and its
// write of the links read them so): {sender's product code, sender's
// product name, packing, own code, own name, own packing, sending party,
// MRP, batch "", lot number 0, "L" when a link gave the own code else ""}.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

class DBFSERVER;

namespace docimport {

struct ChosenDocument {
    std::string series, number, party;
};

// `lines`: line rows over `line_structure` (element 2 the series, element
// 3 the number, a document's rows next to each other). `links`: PDLINK in
// order PDL_SP; `products`: the product master in order PD_CD (either may
// be null: no own product is found).
rt::Array products_to_map(const std::vector<ChosenDocument>& chosen, const rt::Array& lines,
                          const rt::Array& line_structure, DBFSERVER* links, DBFSERVER* products);

}  // namespace docimport
