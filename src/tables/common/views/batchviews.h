// Views over the batch file with the product, purchase headers, challan
// headers, stock lines and suppliers that their users attach, for the
// batch lists of both editions.
#pragma once

#include "tables/common/batch.h"

class BATCHPD : public BATCH {
    RT_CLASS(BATCHPD)
public:
    rt::Value PD1MSTTBL, PIHDRTBL, PKHDRTBL, STOCKTBL, SUPMSTTBL;
    rt::Value PREINIT(rt::Args a);
};

class C_BATCHPD : public BATCH {
    RT_CLASS(C_BATCHPD)
public:
    rt::Value PD1MSTTBL, PIHDRTBL, PKHDRTBL, STOCKTBL, SUPMSTTBL;
    rt::Value PREINIT(rt::Args a);
};
