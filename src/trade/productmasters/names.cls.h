// Written by cmake/declared_classes.py from src/trade/productmasters: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_productmasters::cls {

inline const rt::Symbol& CUPDSERVER() { return "CUPDSERVER"_sym; }
inline const rt::Symbol& UPDSERVER() { return "UPDSERVER"_sym; }

}  // namespace names::trade_productmasters::cls
