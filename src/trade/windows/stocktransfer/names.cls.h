// Written by cmake/declared_classes.py from src/trade/windows/stocktransfer: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows_stocktransfer::cls {

inline const rt::Symbol& STOCKTRANSFERWIN() { return "STOCKTRANSFERWIN"_sym; }

}  // namespace names::trade_windows_stocktransfer::cls
