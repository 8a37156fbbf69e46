// Written by cmake/declared_classes.py from src/exchange/windows: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_windows::upper {

inline const rt::Symbol& BALANCEVALIDATION() { return "BALANCEVALIDATION"_sym; }
inline const rt::Symbol& CCHANGESUCODEBROWSER() { return "CCHANGESUCODEBROWSER"_sym; }
inline const rt::Symbol& ECOMPANYNAMESLE() { return "ECOMPANYNAMESLE"_sym; }

}  // namespace names::exchange_windows::upper
