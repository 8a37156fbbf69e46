// Written by cmake/declared_classes.py from src/trade/labels: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_labels::cls {

inline const rt::Symbol& BARLABELDEVICE() { return "BARLABELDEVICE"_sym; }
inline const rt::Symbol& BATCHRECORD() { return "BATCHRECORD"_sym; }
inline const rt::Symbol& CBARLABELDEVICE() { return "CBARLABELDEVICE"_sym; }

}  // namespace names::trade_labels::cls
