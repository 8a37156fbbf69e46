// VRQLARKSPINDLE: the VRQ sales files of a month from the retail database
// (transactions, products, customers, each with its count row), and the
// viewer and transfer window on them.
#pragma once

#include "transfer/windows/retail.h"
#include "transfer/windows/retailsales.names.h"

namespace gui {
class EVENT;
}

namespace transfer {

class VRQLARKSPINDLE : public RetailWindow {
    RT_CLASS(VRQLARKSPINDLE)
    RT_METHOD(INIT, SHOW, PBOK, EXPORTDATATOVRQ)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value PBOK();
    rt::Value EXPORTDATATOVRQ();
};

}  // namespace transfer
