// The last purchase of a product or batch in the first edition's stock
// ledger, with its rate per unit.
#pragma once

#include "platform/runtime/value.h"

namespace trade {

// (product code, batch number, show): the rate per unit as text ("0.00"
// when nothing was found; the number 0 for an empty product code). With
// show, the purchase is shown in a box when a batch is known.
rt::Value LASTPIDETAIL(const rt::Value& product_code, const rt::Value& batch_no, const rt::Value& show);

}  // namespace trade
