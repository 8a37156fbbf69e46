#include "tables/qx-masters/register.h"

#include "tables/qx-masters/batch.h"
#include "tables/qx-masters/party.h"
#include "tables/qx-masters/patient.h"
#include "tables/qx-masters/product.h"

namespace tables {

void register_qx_masters() {
    C_BATCH::static_class();
    C_PD1MST::static_class();
    C_PDDTL::static_class();
    PRODREL::static_class();
    PRODCONV::static_class();
    REODATA::static_class();
    PARTYMAST::static_class();
    C_CUMST::static_class();
    C_SUPMST::static_class();
    C_PATMST::static_class();
    PANMST::static_class();
    C_PATCAT::static_class();
    C_PATREM::static_class();
    PATMST_ACCOUNT::static_class();
    register_expiry_functions();
}

}  // namespace tables
