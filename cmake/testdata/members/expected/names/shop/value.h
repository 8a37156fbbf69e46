// Written by cmake/declared_classes.py from src/shop: Symbols passed as values (modes, options, menus, the names of status labels).
#pragma once

#include "platform/runtime/symbol.h"

namespace names::shop::value {

inline const rt::Symbol& FAST() { return "FAST"_sym; }

}  // namespace names::shop::value
