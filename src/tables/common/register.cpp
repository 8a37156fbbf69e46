#include "tables/common/register.h"

#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "tables/common/batch.h"
#include "tables/common/cashreg.h"
#include "tables/common/category.h"
#include "tables/common/crdrarray.h"
#include "tables/common/csvformat.h"
#include "tables/common/group.h"
#include "tables/common/medicine.h"
#include "tables/common/orderbook.h"
#include "tables/common/party.h"
#include "tables/common/postdue.h"
#include "tables/common/product.h"
#include "tables/common/query.h"
#include "tables/common/taxtype.h"
#include "tables/common/vatform.h"
#include "tables/common/views/batchviews.h"
#include "tables/common/views/stockviews.h"
#include "tables/tablekit.h"

using rt::Value;

namespace tables {

namespace {

// The functions of the group that expressions compiled at run time call by
// name. Results the routines hand back through their arguments go to the
// arguments the caller passed by reference.
void register_common_functions() {
    rt::register_function("LASTBATCHINFONEW", [](rt::Args a) {
        DBFSERVER* product = table_of(a[0]);
        DBFSERVER* batches = table_of(a[1]);
        if (!product || !batches) return Value(false);
        LastBatchInfo info;
        const bool found = LASTBATCHINFONEW(*product, *batches, rt::string_or_empty(a[2]), info);
        const Value* results[] = {&info.expiry, &info.lt,     &info.ltrt,       &info.mrp,    &info.pprice,
                                  &info.nprice, &info.curqty, &info.curqty2,    &info.sprice, &info.tpr,
                                  &info.iprice, &info.tprice, &info.purrtinctx, &info.exduty};
        for (size_t i = 0; i < 14; ++i) rt::store(a, 3 + i, *results[i]);
        return Value(found);
    });
    rt::register_function("GETLASTSUPPLIER",
                          [](rt::Args a) { return Value(GETLASTSUPPLIER(a[0], a[1], a[2], a[3], a[4], a[5])); });
}

}  // namespace

void register_common() {
    register_common_functions();
    PRODUCT::static_class();
    C_PDMST::static_class();
    PD1_GPGEN::static_class();
    PD1_GROUPGEN::static_class();
    PDGROUPGEN::static_class();
    STENTRYWIN_PD1MST::static_class();
    GROUP::static_class();
    BATCH::static_class();
    EXBATCH::static_class();
    CRDRARRAY::static_class();
    CUSTOMER::static_class();
    CUEXPORT::static_class();
    CUDLTBL::static_class();
    SUPPLIER::static_class();
    PAIMPORT::static_class();
    TAXTYPE::static_class();
    CATMST::static_class();
    C_UNIT::static_class();
    PDLINK::static_class();
    BATCHPD::static_class();
    C_BATCHPD::static_class();
    STOCKEXTENDED::static_class();
    STOCKDETAILSERVER::static_class();
    C_CNDTLSTOCK::static_class();
    C_FDDTL::static_class();
    ORDERBOOKDETAILBROWSER_FDDTL::static_class();
    PURCHASEORDERDETAIL_FDDTL::static_class();
    GENMAST::static_class();
    SHDMAS::static_class();
    BRAND::static_class();
    UPC::static_class();
    DXIHDR::static_class();
    DXIDTL::static_class();
    IMCSVHDR::static_class();
    IMCSVDTL::static_class();
    QUERYHDR::static_class();
    QUERYDTL::static_class();
    POSTDUE::static_class();
    CASHREG::static_class();
    DOCEXPO::static_class();
    EXPMSG::static_class();
}

}  // namespace tables
