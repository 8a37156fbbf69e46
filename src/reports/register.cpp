#include "reports/register.h"

#include <mutex>

#include "declared_classes/reports.h"
#include "reports/preview.h"
#include "trade/windows/register.h"

namespace reports {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        trade_windows::register_classes();
        declared_classes::register_reports();
        register_preview();
    });
}

}  // namespace reports
