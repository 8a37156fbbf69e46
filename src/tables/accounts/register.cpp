/*
 * Registers the declared accounts table classes first, and the account-name function after them.
 */
#include "tables/accounts/register.h"

#include "declared_classes/tables.h"
#include "tables/accounts/accountname.h"

namespace tables {

void register_accounts() {
    declared_classes::register_tables_accounts();
    register_account_name_function();
}

}  // namespace tables
