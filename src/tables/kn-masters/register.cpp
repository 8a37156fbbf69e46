#include "tables/kn-masters/register.h"

#include "tables/kn-masters/discmas.h"
#include "tables/kn-masters/lockdtl.h"

namespace tables {

void register_kn_masters() {
    DISCMAS::static_class();
    DISCSUP::static_class();
    CUDISCMAS::static_class();
    SUDISCMAS::static_class();
    LOCKDTL::static_class();
}

}  // namespace tables
