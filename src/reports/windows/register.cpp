/*
 * Registers the report area's classes and functions with the runtime.
 */
#include "reports/windows/register.h"

#include <mutex>

#include "declared_classes/reports_windows.h"
#include "reports/register.h"
#include "platform/runtime/functions.h"
#include "reports/windows/graphwindow.h"
#include "reports/windows/gridwindow.h"
#include "reports/windows/preview.h"
#include "trade/windows/register.h"

namespace reports_windows {

void register_classes() {
    static std::once_flag once;
    // Later calls do nothing, and a call made meanwhile from another thread waits until the first
    // has finished.
    std::call_once(once, [] {
        trade_windows::register_classes();
        reports::register_classes();
        declared_classes::register_reports_windows();
        reports::register_preview();
        reports::register_gridwindow();
        // An argument that is not a number counts as 0.
        rt::register_function("RADTODEG", [](rt::Args a) {
            return rt::Value(RADTODEG(a[0].is_number() ? a[0].number_value() : 0));
        });
        install_run_windows();
    });
}

}  // namespace reports_windows
