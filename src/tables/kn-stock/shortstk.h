// Short-supplied invoice items of the first edition, SHORTSTK.DBF (one file
// per company, not per principal): the quantity invoiced and the quantity
// stock held. The upgrade that adds the remark field also carries one-time
// corrections of ledger narrations, receipt and bill-link amounts and
// purchase-challan headers.
#pragma once

#include "core/dbfserver.h"
#include "tables/kn-stock/shortstk.names.h"

class SHORTSTK : public DBFSERVER {
    RT_CLASS(SHORTSTK)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};
