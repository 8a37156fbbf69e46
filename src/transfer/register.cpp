#include "transfer/register.h"

#include <mutex>

#include "tables/register.h"
#include "transfer/transferwin.h"
#include "transfer/vrqexport.h"
#include "transfer/vrqfiles.h"
#include "ui/register.h"

namespace transfer {

void register_vrq_export() {
    VRQSST::static_class();
    VRQSPD::static_class();
    VRQSCU::static_class();
    VRQPST::static_class();
    VRQPPD::static_class();
    VRQPRICE::static_class();
    VRQRMRP::static_class();
    VRQEXPORTFILESSEP::static_class();
    TRANSFERFILESSEP::static_class();
}

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        tables::register_classes();
        register_vrq_export();
    });
}

}  // namespace transfer
