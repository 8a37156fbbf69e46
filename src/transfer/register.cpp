/*
 * Runs four registrations once per process, the transfer's own classes last.
 */
#include "transfer/register.h"

#include <mutex>

#include "declared_classes/transfer.h"
#include "platform/ado/ado.h"
#include "tables/register.h"
#include "trade/register.h"

namespace transfer {

void register_classes() {
    static std::once_flag once;
    // Concurrent callers wait here; if a step throws, the next call starts again from the tables.
    std::call_once(once, [] {
        tables::register_classes();
        trade::register_classes();
        ado::register_library();
        declared_classes::register_transfer();
    });
}

}  // namespace transfer
