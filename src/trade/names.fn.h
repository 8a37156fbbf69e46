// Written by cmake/declared_classes.py from src/trade: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade::fn {

inline const rt::Symbol& GETTAXARRAY() { return "GETTAXARRAY"_sym; }
inline const rt::Symbol& RESKNCONST() { return "RESKNCONST"_sym; }
inline const rt::Symbol& SAVEKNCONST() { return "SAVEKNCONST"_sym; }
inline const rt::Symbol& ROUT() { return "ROUT"_sym; }
inline const rt::Symbol& RROUT() { return "RROUT"_sym; }

}  // namespace names::trade::fn
