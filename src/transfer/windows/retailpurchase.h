// VRQLARKSPINDLEPURCHASE: the VRQ purchase files of a period from the
// retail database (purchase transactions and the products bought, each
// with its count row), and the viewer and transfer window on them.
#pragma once

#include "transfer/windows/retail.h"
#include "transfer/windows/retailpurchase.names.h"

namespace transfer {

class VRQLARKSPINDLEPURCHASE : public RetailWindow {
    RT_CLASS(VRQLARKSPINDLEPURCHASE)
    RT_METHOD(INIT, SHOW, PBOK, EXPORTDATATOVRQ)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBOK();
    rt::Value EXPORTDATATOVRQ();
};

}  // namespace transfer
