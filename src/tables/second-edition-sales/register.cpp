#include "tables/second-edition-sales/register.h"

#include "declared_classes/tables.h"

namespace tables {

void register_second_edition_sales() {
    declared_classes::register_tables_second_edition_sales();
}

}  // namespace tables
