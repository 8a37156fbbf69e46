// Written by cmake/declared_classes.py from the class declarations of src/shop.
#pragma once

namespace declared_classes {

// Every class declared in the headers of src/shop.
void register_shop();
// The classes declared in the headers under src/shop/stock.
void register_shop_stock();

}  // namespace declared_classes
