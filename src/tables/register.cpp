#include "tables/register.h"

#include <mutex>

#include "settings/register.h"
#include "tables/kn-stock/register.h"
#include "tables/qx-masters/register.h"
#include "tables/second-edition-sales/register.h"
#include "tables/second-edition-stock/register.h"

namespace tables {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        settings::register_library();
        // One line per table group, in the order of the folders.
        register_kn_stock();
        register_qx_masters();
        register_second_edition_sales();
        register_second_edition_stock();
    });
}

}  // namespace tables
