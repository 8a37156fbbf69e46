#include "tables/kn-stock/register.h"

#include "tables/kn-stock/challan.h"
#include "tables/kn-stock/notes.h"

namespace tables {

void register_kn_stock() {
    CRDRHDRSERVER::static_class();
    CRDRHDR::static_class();
    CR2HDR::static_class();
    CRDRDTLSERVER::static_class();
    CRDRDTL::static_class();
    CR2DTL::static_class();
    CHLNHDR::static_class();
    CHLNDTL::static_class();
    CHLNHDRBROWSERDETAIL_CHLNHDR::static_class();
    CHLNDTLWINDOW_CHLNDTL::static_class();
}

}  // namespace tables
