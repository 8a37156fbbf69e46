/*
 * Sets up the classes and functions the data exchange needs by calling the registration routine of
 * each module it uses, in a fixed order.
 */
#include "exchange/register.h"

#include <mutex>

#include "declared_classes/exchange.h"
#include "exchange/csv/definitions.h"
#include "exchange/online/orders.h"
#include "exchange/purchimport/hoimport.h"
#include "reports/register.h"
#include "tables/register.h"
#include "trade/register.h"

namespace exchange_data {

void register_classes() {
    static std::once_flag once;
    // A registration that throws leaves the flag unset, so the next call runs the list again.
    std::call_once(once, [] {
        tables::register_classes();
        trade::register_classes();
        reports::register_classes();
        declared_classes::register_exchange();
        csvformats::register_functions();
        exchange_online::register_functions();
        purchimport::register_functions();
    });
}

}  // namespace exchange_data
