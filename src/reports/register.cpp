#include "reports/register.h"

#include <mutex>

#include "reports/mailreports.h"
#include "reports/tbwinreport.h"
#include "trade/register.h"

namespace reports {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        trade::register_classes();
        TBWINREPORT::static_class();
        TBWINREPORTKN::static_class();
        RMDMOS::static_class();
        CUAGREP::static_class();
        SALESTKST::static_class();
        PRODSALE::static_class();
    });
}

}  // namespace reports
