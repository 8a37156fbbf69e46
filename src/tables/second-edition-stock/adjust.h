// Stock adjustments of the second edition: C_ADJHDR, one header per entry
// that adds stock to or takes it from batches outside trade documents, its
// lines stock-ledger lines of the same series, entry series and number;
// ADJAMT is the adjustment's value at the batches' billing rates.
#pragma once

#include "core/dbfserver.h"
#include "tables/second-edition-stock/adjust.names.h"

class C_ADJHDR : public DBFSERVER {
    RT_CLASS(C_ADJHDR)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    rt::Value PRECHANGE(rt::Args a);
    // Upgrade: series, entry series and user defaults, the entry series of
    // hold and surplus/shortage stock lines, the amounts of "H" and "U"
    // adjustments rebuilt from their lines, entry numbers.
    rt::Value POSTCHANGE(rt::Args a);
};

// (MRP, TPR, sales price, tax per unit, discount percentage): the rate a
// batch is billed at.
rt::Value GETSBILLRATE(const rt::Value& mrp, const rt::Value& tpr, const rt::Value& sales_price,
                       const rt::Value& tax_per_unit, const rt::Value& discount = {});

namespace tables {
// Registers GETSBILLRATE by name.
void register_bill_rate_function();
}  // namespace tables
