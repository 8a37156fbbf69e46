// Registration of the print formats' windows: the libraries below them,
// then the classes their headers declare.
#pragma once

#include "formats/functions/stockfunctions.h"

namespace formats_windows {

void register_classes();

// The stock check's question answered: whether an object is the stock or
// the packing window (register_classes installs it).
formats::StockOwner stock_owner_kind(const rt::Value& owner);

}  // namespace formats_windows
