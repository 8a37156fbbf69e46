#include "tables/qx-masters/register.h"

#include "tables/qx-masters/batch.h"

namespace tables {

void register_qx_masters() {
    C_BATCH::static_class();
    register_expiry_functions();
}

}  // namespace tables
