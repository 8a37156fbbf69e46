// Written by cmake/declared_classes.py from src/trade/productinfo: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_productinfo::cls {

inline const rt::Symbol& PDSUPARRSERVER() { return "PDSUPARRSERVER"_sym; }
inline const rt::Symbol& SCHEMEARRSERVER() { return "SCHEMEARRSERVER"_sym; }

}  // namespace names::trade_productinfo::cls
