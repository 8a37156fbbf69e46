// VRQLARKSPINDLEMRPPTR: the VRQ MRP/PTR price file from the retail
// database: the purchase lines of a date range, one row each, into the
// month's "M" file of the export folder; also opens the viewer and the
// transfer window on that file.
#pragma once

#include "transfer/windows/retail.h"
#include "transfer/windows/retailmrpptr.names.h"

namespace transfer {

class VRQLARKSPINDLEMRPPTR : public RetailWindow {
    RT_CLASS(VRQLARKSPINDLEMRPPTR)
    RT_METHOD(INIT, SHOW, PBOK, EXPORTMRPPTR, CREATEFILES)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBOK();
    rt::Value EXPORTMRPPTR();
    bool CREATEFILES(const rt::Value& file);
};

}  // namespace transfer
