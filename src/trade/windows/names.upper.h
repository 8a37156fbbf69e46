// Written by cmake/declared_classes.py from src/trade/windows: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows::upper {

inline const rt::Symbol& PRODUCTBROWSER() { return "PRODUCTBROWSER"_sym; }
inline const rt::Symbol& DIRIVOZIFORYOM() { return "DIRIVOZIFORYOM"_sym; }
inline const rt::Symbol& UPDATETAXCODE() { return "UPDATETAXCODE"_sym; }
inline const rt::Symbol& DIRIVOZI() { return "DIRIVOZI"_sym; }
inline const rt::Symbol& SALESRETURNBROWSER() { return "SALESRETURNBROWSER"_sym; }

}  // namespace names::trade_windows::upper
