#include "tables/kn-masters/register.h"

#include "tables/kn-masters/agent.h"
#include "tables/kn-masters/attribs.h"
#include "tables/kn-masters/bank.h"
#include "tables/kn-masters/curates.h"
#include "tables/kn-masters/discmas.h"
#include "tables/kn-masters/lockdtl.h"
#include "tables/kn-masters/padbfserver.h"

namespace tables {

void register_kn_masters() {
    DISCMAS::static_class();
    DISCSUP::static_class();
    CUDISCMAS::static_class();
    SUDISCMAS::static_class();
    LOCKDTL::static_class();
    CURATES::static_class();
    PADBFSERVER::static_class();
    LOG::static_class();
    PRODMAS::static_class();
    ATTRIBS::static_class();
    ATLIST::static_class();
    BANKMAS::static_class();
    BANKLET::static_class();
}

}  // namespace tables
