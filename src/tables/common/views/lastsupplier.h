// The supplier who last delivered a batch, read through the stock lines and
// the purchase and challan headers that the caller holds open.
#pragma once

#include <string>

#include "platform/runtime/value.h"

// The name of the supplier who last delivered the batch of the product:
// the stock lines walked back from the product's last row to a purchase
// ("P") or challan ("K") line of the batch, its header and its supplier.
// "" when there is none.
std::string GETLASTSUPPLIER(const rt::Value& purchases, const rt::Value& challans, const rt::Value& stock,
                            const rt::Value& suppliers, const rt::Value& code, const rt::Value& batch_no);
