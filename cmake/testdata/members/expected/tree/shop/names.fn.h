// Written by cmake/declared_classes.py from src/shop: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::shop::fn {

inline const rt::Symbol& TILLTOTAL() { return "TILLTOTAL"_sym; }
inline const rt::Symbol& KICK() { return "KICK"_sym; }

}  // namespace names::shop::fn
