// Written by cmake/declared_classes.py from src/trade/stocktransfer: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_stocktransfer::fn {

inline const rt::Symbol& GETSTOCKARRAY() { return "GETSTOCKARRAY"_sym; }
inline const rt::Symbol& GENAUTOTFR() { return "GENAUTOTFR"_sym; }

}  // namespace names::trade_stocktransfer::fn
