/*
 * Runs the registration of the table classes once per process: the settings library first, then
 * the groups in their listed order, then the classes that belong to no group.
 */
#include "tables/register.h"

#include <mutex>

#include "declared_classes/tables.h"
#include "settings/register.h"
#include "tables/accounts/register.h"
#include "tables/common/register.h"
#include "tables/exchange/register.h"
#include "tables/kn-documents/register.h"
#include "tables/kn-masters/register.h"
#include "tables/kn-stock/register.h"
#include "tables/qx-masters/register.h"
#include "tables/second-edition-sales/register.h"
#include "tables/second-edition-stock/register.h"

namespace tables {

namespace {

// One row per table group, in the order of the folders.
constexpr Group kGroups[] = {
    {"accounts", register_accounts},       {"common", register_common},
    {"exchange", register_exchange},       {"kn_documents", register_kn_documents},
    {"kn_masters", register_kn_masters},   {"kn_stock", register_kn_stock},
    {"qx_masters", register_qx_masters},   {"second_edition_sales", register_second_edition_sales},
    {"second_edition_stock", register_second_edition_stock},
};

}  // namespace

// The span points into a constant array with static lifetime, so callers may keep it.
std::span<const Group> groups() { return kGroups; }

void register_classes() {
    static std::once_flag once;
    // Callers arriving during the first run wait until it has finished. Should a registration
    // throw, the flag stays unset and the next call starts again from the settings.
    std::call_once(once, [] {
        settings::register_library();
        for (const Group& g : kGroups) g.register_classes();
        // Classes of a folder that is not (yet) a group.
        declared_classes::register_tables();
    });
}

}  // namespace tables
