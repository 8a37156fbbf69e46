/*
 * Makes the trade windows, and the functions called by name, known to the runtime in a single
 * pass, however often it is asked for. The areas they build on are registered first, then this
 * area's own classes, the dialog and progress hooks, and last the functions. It has to run before
 * one of these windows is created or one of these functions is called by name.
 */
#include "trade/windows/register.h"

#include <mutex>

#include "declared_classes/trade_windows.h"
#include "formats/print/windows/register.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "reports/register.h"
#include "tables/windows/register.h"
#include "trade/register.h"
#include "trade/windows/createtaxtype.h"
#include "trade/windows/docopener.h"
#include "trade/windows/inquiryqx/queryqx.h"
#include "trade/windows/labels/labeldialogs.h"
#include "trade/windows/newbatch.h"
#include "trade/windows/vatforms.h"
#include "ui/register.h"

namespace trade_windows {

void register_classes() {
    // If a step throws, call_once leaves the flag unset and the next call runs the whole list
    // again.
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        tables_windows::register_classes();
        trade::register_classes();
        reports::register_classes();
        formats_print_windows::register_classes();
        declared_classes::register_trade_windows();
        install_label_dialogs();
        install_vat_progress();
        rt::register_function("CUSTSUPQUERY", &CUSTSUPQUERY);
        // Wrapped because the function takes no arguments; whatever a caller passes is dropped.
        rt::register_function("CDIRIVOZI", [](rt::Args) { return rt::Value(CDIRIVOZI()); });
        rt::register_function("DIRIVOZIFORYOM", [](rt::Args) { return rt::Value(DIRIVOZIFORYOM()); });
        rt::register_function("CREATTXTYPES", [](rt::Args a) { return CREATTXTYPES(a[0]); });
        rt::register_function("OPENQXBROWSER", &OPENQXBROWSER, 4, 11);
        rt::register_function("OPENKNBROWSER", &OPENKNBROWSER, 3, 8);
        rt::register_function("DECBY128", [](rt::Args a) { return rt::Value(DECBY128(rt::string_or_empty(a[0]))); });
    });
}

}  // namespace trade_windows
