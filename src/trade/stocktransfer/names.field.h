// Written by cmake/declared_classes.py from src/trade/stocktransfer: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_stocktransfer::field {

inline const rt::Symbol& CONVFACTOR() { return "CONVFACTOR"_sym; }
inline const rt::Symbol& CURQTY2() { return "CURQTY2"_sym; }

}  // namespace names::trade_stocktransfer::field
