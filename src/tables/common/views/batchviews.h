// Views over the batch file with the product, purchase headers, challan
// headers, stock lines and suppliers that their users attach, for the
// batch lists of both editions.
#pragma once

#include <string>

#include "tables/common/batch.h"
#include "tables/common/views/batchviews.names.h"

class BATCHPD : public BATCH {
    RT_CLASS(BATCHPD)
    RT_IVAR(PD1MSTTBL, PIHDRTBL, PKHDRTBL, STOCKTBL, SUPMSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PDNAME, PACKING, GPCD, TXSCD, CONVFACTOR, SUPPLIERNAME)
public:
    rt::Value PD1MSTTBL, PIHDRTBL, PKHDRTBL, STOCKTBL, SUPMSTTBL;
    rt::Value PREINIT(rt::Args a);
    // The product row PD1MSTTBL stands on (not sought).
    rt::Value PDNAME();
    rt::Value PACKING();
    rt::Value GPCD();
    rt::Value TXSCD();
    rt::Value CONVFACTOR();
    // The supplier who last delivered the batch.
    std::string SUPPLIERNAME();
};

class C_BATCHPD : public BATCH {
    RT_CLASS(C_BATCHPD)
    RT_IVAR(PD1MSTTBL, PIHDRTBL, PKHDRTBL, STOCKTBL, SUPMSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PDNAME, PACKING, GPCD, TXSCD, CONVFACTOR, SUPPLIERNAME)
public:
    rt::Value PD1MSTTBL, PIHDRTBL, PKHDRTBL, STOCKTBL, SUPMSTTBL;
    rt::Value PREINIT(rt::Args a);
    // The product row PD1MSTTBL stands on (not sought).
    rt::Value PDNAME();
    rt::Value PACKING();
    rt::Value GPCD();
    rt::Value TXSCD();
    rt::Value CONVFACTOR();
    // The supplier who last delivered the batch.
    std::string SUPPLIERNAME();
};
