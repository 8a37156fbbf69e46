// Written by cmake/declared_classes.py from src/util: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::util::fn {

inline const rt::Symbol& GETPCOMPANYARRAY() { return "GETPCOMPANYARRAY"_sym; }

}  // namespace names::util::fn
