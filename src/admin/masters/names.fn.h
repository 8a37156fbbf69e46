// Written by cmake/declared_classes.py from src/admin/masters: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_masters::fn {

inline const rt::Symbol& ADDNEWPATIENT() { return "ADDNEWPATIENT"_sym; }

}  // namespace names::admin_masters::fn
