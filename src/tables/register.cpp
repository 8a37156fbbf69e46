#include "tables/register.h"

#include <mutex>

#include "settings/register.h"
#include "tables/accounts/register.h"
#include "tables/exchange/register.h"

namespace tables {

namespace {

// One row per table group, in the order of the folders.
constexpr Group kGroups[] = {
    {"accounts", register_accounts},
    {"exchange", register_exchange},
};

}  // namespace

std::span<const Group> groups() { return kGroups; }

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        settings::register_library();
        for (const Group& g : kGroups) g.register_classes();
    });
}

}  // namespace tables
