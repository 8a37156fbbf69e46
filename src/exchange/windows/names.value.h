// Written by cmake/declared_classes.py from src/exchange/windows: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_windows::value {

inline const rt::Symbol& FOOTER() { return "FOOTER"_sym; }

}  // namespace names::exchange_windows::value
