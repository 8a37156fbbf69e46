// Written by cmake/declared_classes.py from src/trade/windows/productinfo: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows_productinfo::field {

inline const rt::Symbol& GPCD() { return "GPCD"_sym; }
inline const rt::Symbol& PDCD() { return "PDCD"_sym; }

}  // namespace names::trade_windows_productinfo::field
