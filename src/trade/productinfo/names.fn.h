// Written by cmake/declared_classes.py from src/trade/productinfo: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_productinfo::fn {

inline const rt::Symbol& CALCOPQTY() { return "CALCOPQTY"_sym; }
inline const rt::Symbol& CALCKNQTY() { return "CALCKNQTY"_sym; }
inline const rt::Symbol& BALANCEVALIDATION_ONEPD() { return "BALANCEVALIDATION_ONEPD"_sym; }

}  // namespace names::trade_productinfo::fn
