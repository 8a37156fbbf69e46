#include "tables/accounts/register.h"

#include "declared_classes/tables.h"

namespace tables {

void register_accounts() {
    declared_classes::register_tables_accounts();
}

}  // namespace tables
