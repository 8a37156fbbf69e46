// Writing a list of products back to the product master in one step: every
// product that can be locked is changed, or none is. The old values are
// written to a journal beside the table (and flushed to disk) before the
// first product is touched, so a run that is cut off, even by the process
// being killed, is put back by the next run on any station.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/dbfserverfwd.h"
#include "core/tableof.h"
#include "platform/runtime/object.h"

class PRODUCT;

namespace trade::productmasters {

struct ProductChange {
    std::string code;  // PDCODE as listed
    std::vector<std::pair<rt::Symbol, rt::Value>> fields;
};

struct ProductWriteResult {
    bool written = false;              // the changes of every lockable product are in the table
    std::vector<std::string> locked;   // codes held by a lock on another station: left unchanged
    std::vector<std::string> missing;  // codes no longer in the table
    std::string error;                 // why nothing was written (empty when written)
};

// The text that tells the user which products were left unchanged; empty
// when every listed product was written.
std::string write_report(const ProductWriteResult& r);

// `products` is a PRODUCT table; its order is set to PD_CD. `progress` is
// told (done, total) after every product written.
ProductWriteResult write_products(core::TableOf<PRODUCT>& products, const std::vector<ProductChange>& changes,
                                  const std::function<void(size_t, size_t)>& progress = {});

// Puts back what a run cut off half way left in the table, under the
// writers' turn (a lock on a file beside the table that every run holds
// while its journal stands). FALSE when a journal is there but cannot be
// applied yet: a run holds the turn, or a row the journal names is held on
// another station.
bool recover_products(DBFSERVER& products);

// The same when a company is opened, for the current principal's product
// master, which is opened only when a journal lies beside it: TRUE when one
// was put back.
bool recover_products_on_opening();

}  // namespace trade::productmasters
