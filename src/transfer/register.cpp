#include "transfer/register.h"

#include <mutex>

#include "platform/ado/ado.h"
#include "tables/register.h"
#include "trade/register.h"
#include "transfer/vrqfiles.h"

namespace transfer {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        tables::register_classes();
        trade::register_classes();
        ado::register_library();
        VRQSST::static_class();
        VRQSPD::static_class();
        VRQSCU::static_class();
        VRQPST::static_class();
        VRQPPD::static_class();
        VRQPRICE::static_class();
        VRQRMRP::static_class();
    });
}

}  // namespace transfer
