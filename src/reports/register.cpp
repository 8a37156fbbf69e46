/*
 * The first caller runs the four registrations in order, trade's first; concurrent callers wait
 * inside call_once until that run has ended.
 */
#include "reports/register.h"

#include <mutex>

#include "declared_classes/reports.h"
#include "reports/kn/pickers.h"
#include "reports/pages/pageblocks.h"
#include "trade/register.h"

namespace reports {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        trade::register_classes();
        declared_classes::register_reports();
        register_page_functions();
        kn::register_functions();
    });
}

}  // namespace reports
