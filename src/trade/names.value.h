// Written by cmake/declared_classes.py from src/trade: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade::value {

inline const rt::Symbol& SALES() { return "SALES"_sym; }

}  // namespace names::trade::value
