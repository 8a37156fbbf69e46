#include "reports/register.h"

#include <mutex>

#include "reports/mailreports.h"
#include "reports/preview.h"
#include "reports/tbwinreport.h"
#include "trade/windows/register.h"

namespace reports {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        trade_windows::register_classes();
        TBWINREPORT::static_class();
        register_preview();
        TBWINREPORTKN::static_class();
        RMDMOS::static_class();
        CUAGREP::static_class();
        SALESTKST::static_class();
        PRODSALE::static_class();
    });
}

}  // namespace reports
