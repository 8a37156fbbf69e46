// Written by cmake/declared_classes.py from src/trade/labels: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_labels::var {

inline const rt::Symbol& X() { return "X"_sym; }
inline const rt::Symbol& Y() { return "Y"_sym; }

}  // namespace names::trade_labels::var
