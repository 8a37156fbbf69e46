// The product lists of the bulk category and UPC updates: the products of
// the chosen groups with what the window shows of them, the bar-code
// catalogue entries offered for a product, and the changes a confirmed list
// makes to the product master (written by write_products).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/tableof.h"
#include "trade/productmasters/productwrite.h"

class CATMST;
class PRODUCT;
class UPC;

namespace trade::productmasters {

struct ListedProduct {
    std::string code, name, packing;
    // The category update: the category's name. The UPC update: the
    // imported product name.
    std::string value;
    std::string upc;  // the UPC update only
};

// The products of `groups` (group codes, in the order given), each group in
// the order of PD_GP (print order, then name). `products` is a PRODUCT table
// and is left in PD_GP; `categories` a CATMST in CT_CD. The category name is
// blank for a product without a category or with one not in CATMST.
std::vector<ListedProduct> category_rows(core::TableOf<PRODUCT>& products, core::TableOf<CATMST>& categories,
                                         const std::vector<std::string>& groups);
// The same products with their imported name (UPCPDNAME) and UPC.
std::vector<ListedProduct> upc_rows(core::TableOf<PRODUCT>& products, const std::vector<std::string>& groups);

// Every listed product gets the code of its category name (sought without
// regard to case in `categories`, a CATMST); a blank name or one not in the
// master gives an empty code.
std::vector<ProductChange> category_changes(core::TableOf<CATMST>& categories, const std::vector<ListedProduct>& rows);
// The products whose imported name and UPC are both filled get them; the
// others are left out, so a product's UPC is never cleared here.
std::vector<ProductChange> upc_changes(const std::vector<ListedProduct>& rows);

// The catalogue search key of a product name: the text before the first "-"
// after the first character, else before the first blank after it, else the
// whole name; upper case.
std::string upc_search_key(const std::string& name);
// The catalogue entries {SKU, UPC} offered for a product name: those whose
// SKU begins with the key, the key being shortened until one does.
// `catalogue` is a UPC table.
std::vector<std::pair<std::string, std::string>> upc_candidates(core::TableOf<UPC>& catalogue, const std::string& name);

}  // namespace trade::productmasters
