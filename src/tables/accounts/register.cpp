#include "tables/accounts/register.h"

#include "tables/accounts/chart.h"
#include "tables/accounts/places.h"

namespace tables {

void register_accounts() {
    AREA::static_class();
    REGION::static_class();
    STATION::static_class();
    LOCALITY::static_class();
    ACADDRES::static_class();
    SCHEDULE::static_class();
    ACCOUNT::static_class();
    SCACCOUNT::static_class();
    CLDTL::static_class();
}

}  // namespace tables
