#include "tables/kn-stock/register.h"

#include "platform/runtime/functions.h"
#include "tables/kn-stock/challan.h"
#include "tables/kn-stock/location.h"
#include "tables/kn-stock/notes.h"
#include "tables/kn-stock/packing.h"
#include "tables/kn-stock/pkhdr.h"
#include "tables/kn-stock/shortstk.h"
#include "tables/kn-stock/ssaledtl.h"
#include "tables/kn-stock/stock.h"

namespace tables {

void register_kn_stock() {
    STOCK::static_class();
    STHIST::static_class();
    SIHDRWINDOWDETAIL_STOCK::static_class();
    LOCATION::static_class();
    STKLOC::static_class();
    STTFHDR::static_class();
    STTFDTL::static_class();
    PACKING::static_class();
    PKHDRDETAIL_PACKING::static_class();
    PKHDR::static_class();
    PKHDRBROWSERDETAIL_PKHDR::static_class();
    PKHDR_SUPMST::static_class();
    SHORTSTK::static_class();
    SSALEDTL::static_class();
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
    register_location_functions();
    rt::register_function("CALCCDRECAMT", [](rt::Args a) { return CALCCDRECAMT(a); });
}

}  // namespace tables
