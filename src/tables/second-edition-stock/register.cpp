#include "tables/second-edition-stock/register.h"

#include "tables/second-edition-stock/cstock.h"

namespace tables {

void register_second_edition_stock() { C_STOCK::static_class(); }

}  // namespace tables
