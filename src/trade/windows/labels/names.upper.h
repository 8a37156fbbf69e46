// Written by cmake/declared_classes.py from src/trade/windows/labels: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows_labels::upper {

inline const rt::Symbol& EBATCHARRPXSLE() { return "EBATCHARRPXSLE"_sym; }

}  // namespace names::trade_windows_labels::upper
