// Written by cmake/declared_classes.py from src/shop: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::shop::value {

inline const rt::Symbol& FAST() { return "FAST"_sym; }

}  // namespace names::shop::value
