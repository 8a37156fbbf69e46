// Written by cmake/declared_classes.py from src/trade/windows: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows::setting {

inline const rt::Symbol& LASTYEARFY() { return "LASTYEARFY"_sym; }

}  // namespace names::trade_windows::setting
