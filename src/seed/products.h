// The generic codes of the products filled from the brand master:
// UPDATEFROMBRAND walks the product table of every principal the principal
// list names (or the company's one product table without a list) and gives
// each product without a generic code the code of its brand's generic name.
#pragma once

#include "platform/runtime/value.h"

namespace seed {

// The brand key of a product name: the text before the first hyphen when
// one stands at the second place or later, else the first word, else the
// whole name; upper case, padded to the brand field's 50 characters.
std::string brand_key(const std::string& product_name);

// (product table on its first row, brand master in "BD_CD", generic master
// in "GEN_NM"): the products from the current row to the end; the product
// table is committed, none is closed. TRUE.
bool UPDATEPRODUCT(const rt::Value& products, const rt::Value& brands, const rt::Value& generics);
bool UPDATEFROMBRAND();

}  // namespace seed
