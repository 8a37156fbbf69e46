// POBALVALID, the pending order validation of the first edition: the due
// quantity of every customer order line supplied by an invoice recomputed
// from the invoice's stock lines and later supplies, and order lines
// without an order number removed. Under the maintenance lock and through
// the undo log.
#pragma once

#include "platform/runtime/object.h"
#include "trade/validation/orders.names.h"

namespace trade {

class POBALVALID : public rt::Object {
    RT_CLASS(POBALVALID)
    RT_METHOD(SHOW)
public:
    // (owner): asks, then validates; TRUE when it ran (a box then counts
    // the order lines changed, or says nothing needed changing), FALSE when
    // the user declined or the run was refused or undone (said).
    rt::Value SHOW(rt::Args a);
};

}  // namespace trade
