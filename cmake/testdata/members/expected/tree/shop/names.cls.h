// Written by cmake/declared_classes.py from src/shop: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::shop::cls {

inline const rt::Symbol& DRAWER() { return "DRAWER"_sym; }
inline const rt::Symbol& RECEIPT() { return "RECEIPT"_sym; }
inline const rt::Symbol& SLOT() { return "SLOT"_sym; }
inline const rt::Symbol& TILL() { return "TILL"_sym; }

}  // namespace names::shop::cls
