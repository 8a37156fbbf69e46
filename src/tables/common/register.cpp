#include "tables/common/register.h"

#include "tables/common/batch.h"
#include "tables/common/category.h"
#include "tables/common/crdrarray.h"
#include "tables/common/group.h"
#include "tables/common/party.h"
#include "tables/common/product.h"
#include "tables/common/taxtype.h"

namespace tables {

void register_common() {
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
}

}  // namespace tables
