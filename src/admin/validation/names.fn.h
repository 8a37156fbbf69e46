// Written by cmake/declared_classes.py from src/admin/validation: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_validation::fn {

inline const rt::Symbol& GETGLLINKVHR() { return "GETGLLINKVHR"_sym; }

}  // namespace names::admin_validation::fn
