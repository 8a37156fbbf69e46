// Written by cmake/declared_classes.py from src/trade/windows/labels: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows_labels::control {

inline const rt::Symbol& PBBARCODESETUP() { return "PBBARCODESETUP"_sym; }
inline const rt::Symbol& PBCOMPLIST() { return "PBCOMPLIST"_sym; }
inline const rt::Symbol& PBPRODLIST() { return "PBPRODLIST"_sym; }

}  // namespace names::trade_windows_labels::control
