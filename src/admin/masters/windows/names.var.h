// Written by cmake/declared_classes.py from src/admin/masters/windows: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_masters_windows::var {

inline const rt::Symbol& MCUARRAY() { return "MCUARRAY"_sym; }
inline const rt::Symbol& MSUARRAY() { return "MSUARRAY"_sym; }

}  // namespace names::admin_masters_windows::var
