/*
 * Registers with the runtime, once per process, the window framework's classes, the exchange
 * data's classes and these windows' own, then GETCOMPANYNAME as a function callable by name; later
 * calls do nothing.
 */
#include "exchange/windows/register.h"

#include <mutex>

#include "declared_classes/exchange_windows.h"
#include "exchange/register.h"
#include "exchange/windows/branchdirs.h"
#include "platform/runtime/functions.h"
#include "ui/register.h"

namespace exchange_windows {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        exchange_data::register_classes();
        declared_classes::register_exchange_windows();
        rt::register_function("GETCOMPANYNAME", [](rt::Args a) { return rt::Value(GETCOMPANYNAME(a[0])); });
    });
}

}  // namespace exchange_windows
