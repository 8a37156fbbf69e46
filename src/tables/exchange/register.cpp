#include "tables/exchange/register.h"

#include "declared_classes/tables.h"

namespace tables {

void register_exchange() {
    declared_classes::register_tables_exchange();
}

}  // namespace tables
