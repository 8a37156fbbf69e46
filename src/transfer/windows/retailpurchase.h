// VRQLARKSPINDLEPURCHASE: the VRQ purchase files of a period from the
// retail database (purchase transactions and the products bought, each
// with its count row), and the viewer and transfer window on them.
#pragma once

#include "transfer/windows/retail.h"

namespace transfer {

class VRQLARKSPINDLEPURCHASE : public RetailWindow {
    RT_CLASS(VRQLARKSPINDLEPURCHASE)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBOK();
    rt::Value EXPORTDATATOVRQ();
};

// The purchase-invoice (or return-to-supplier) statement, its two dates as
// parameters (Date Upto, then Date From).
std::string retail_purchase_statement(bool returns);

}  // namespace transfer
