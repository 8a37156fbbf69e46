// Written by cmake/declared_classes.py from src/shop/stock: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::shop_stock::cls {

inline const rt::Symbol& LOT() { return "LOT"_sym; }

}  // namespace names::shop_stock::cls
