// Written by cmake/declared_classes.py from src/trade/windows/productinfo: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows_productinfo::cls {

inline const rt::Symbol& QZPRODUCTINFO() { return "QZPRODUCTINFO"_sym; }
inline const rt::Symbol& ZPRODUCTINFO() { return "ZPRODUCTINFO"_sym; }

}  // namespace names::trade_windows_productinfo::cls
