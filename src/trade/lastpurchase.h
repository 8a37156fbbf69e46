// The last purchase of a product or batch in the first edition's stock
// ledger, with its rate per unit.
#pragma once

#include "core/dbfserverfwd.h"
#include "platform/runtime/object.h"
#include "platform/runtime/value.h"

namespace trade {

// (product code, batch number, show): the rate per unit as text ("0.00"
// when nothing was found; the number 0 for an empty product code). With
// show, the purchase is shown in a box when a batch is known.
rt::Value LASTPIDETAIL(const rt::Value& product_code, const rt::Value& batch_no, const rt::Value& show);

// The same look-up for a run that asks it of many products: its tables
// opened at the first question and kept open, each question seeking what
// it reads, until the object goes. LASTPIDETAIL is one question of a new
// one.
class LastPurchases {
public:
    LastPurchases() = default;
    ~LastPurchases();
    LastPurchases(const LastPurchases&) = delete;
    LastPurchases& operator=(const LastPurchases&) = delete;
    rt::Value detail(const rt::Value& product_code, const rt::Value& batch_no, const rt::Value& show);

private:
    void open();
    bool opened_ = false, purchases_opened_ = false, transfers_opened_ = false, groups_opened_ = false;
    rt::Ref<DBFSERVER> stock_, batches_, product_, taxes_, purmas_, purchases_, transfers_, groups_;
};

}  // namespace trade
